#pragma once

#include "targetmode/movers/TweenMovers.h"
#include "targetmode/supports/PoleControl.h"

// Supports that throw their targets. Only `MoveCastPoleControl` belongs to a line kind.
namespace corvenly {

/// Base of the throwers. Motion levels 0 to 2 throw the first set of targets, level 3 the second.
class ThrowerControl : public PoleControl {
public:
    bool isPlay = false;
    float carMoveTime = 0;  ///< seconds for a carrier's step, or between two throws where there is no carrier
    float nowTime = 0;      ///< stands still while the game is paused
    MoverList targetList1, targetList2;  ///< the movers of two to four thrown objects each
    MoverList targetList;                ///< the set in use

protected:
    using PoleControl::PoleControl;

    /// Chooses the set and takes its slots.
    virtual void MainFunction();
    virtual GameObject& SlotOf(const GameObject& thrown) const { return thrown.child(0); }
    /// The physics step, while it plays.
    virtual void Step() = 0;

private:
    void OnCreate() override;
    void ExtraMain() override { MainFunction(); }
    void SetTargetAction(int) override { isPlay = true; }
    void FixedUpdate() override;
};

/// Two carriers that drive in steps, and a burst of throws in each rest between two steps. A pause of the game holds
/// back the next step and the next throw; what is already under way goes on.
class CarriedThrowerControl : public ThrowerControl {
public:
    bool isCarMove = false;
    Ref<GameObject> AStart, AEnd;
    Ref<GameObject> BStart, BEnd1, BEnd2;  ///< B drives to `BEnd1` at motion level 1 and to `BEnd2` above it
    Ref<IntermittentMove> A, B;
    float carPauseTime = 0;
    int pauseNum = 1;           ///< steps before the carriers turn back
    int nowNum = 0;             ///< steps started
    float targetMoveTime = 0;   ///< of one flight; less than `carPauseTime`
    bool isTargetMove = false;  ///< the next throw is held back
    float targetPauseTime = 0;  ///< between two throws of a burst; must come out below `targetMoveTime`
    MoverList luntaiList;       ///< the wheels
    bool isLunZiRotate = false, lastLunZiRotate = false;  ///< the wheels ("lunzi") turn; the value last applied
    int castNum = 0;                                      ///< the next target to throw
    int initNum = 0;                                      ///< the next target to hide

protected:
    using ThrowerControl::ThrowerControl;

    void MainFunction() override;
    /// Puts a target back where its flight begins.
    virtual void Rewind(PoleRotateAndMoveControl& target) = 0;

private:
    void Start() override;
    void Step() override;
    void StartCarrierStep();
    void Throw();
    void Wait();
    void InitTarget();
    /// When the carriers' current step ends and their rest begins.
    float restBegins() const { return carMoveTime + (carMoveTime + carPauseTime) * float(nowNum - 1); }
};

/// Throws across the line. Its targets are `MoveY`s with the slot two levels below; those under "生成点A" (spawn point
/// A) fly the other way.
class MoveCastPoleControl : public CarriedThrowerControl {
public:
    MoveCastPoleControl() : CarriedThrowerControl(ECreateType::只有移动投射支架) {}

    Ref<GameObject> targetStart, targetEnd;

private:
    void MainFunction() override;
    GameObject& SlotOf(const GameObject& thrown) const override { return thrown.child(0).child(0); }
    void Rewind(PoleRotateAndMoveControl& target) override { dynamic_cast<MoveY&>(target).InitPos(); }
};

/// Throws straight up from the carriers. Its targets are `PoleMove`s.
class MoveVerticalCastPoleControl : public CarriedThrowerControl {
private:
    void Rewind(PoleRotateAndMoveControl& target) override;
};

/// Throws straight up from its children "Left" and "Right". Its targets are `PoleMove`s with a `CastOnTrigger`; those
/// named "Left靶子" (left target) leave from the left.
class VerticalCastPoleControl : public ThrowerControl {
public:
    std::vector<float> waittingTime;  ///< for each hidden target, the seconds until its throw

private:
    void MainFunction() override;
    void Step() override;
};

/// Hides a thrown object when it comes down on a base board, a second after the throw at the earliest.
class CastOnTrigger : public Component {
public:
    bool isPlay = false;
    std::function<void()> tempFunction;  ///< runs on landing

private:
    void OnEnable() override;
    void Wait() { isPlay = true; }
    void Update() override;
};

/// Two carriers, "LeftCar" and "RightCar", with ejectors that hide their slot, child 0, between two shots.
class MoveEjectorPoleControl : public PoleControl {
public:
    std::vector<Ref<PoleTweenMove>> ejectors;
    MoverList leftWheels, rightWheels;

private:
    void OnCreate() override;
    void RunRecipe(int difficulty) override;
    void ApplyMotion() override;

    Ref<PoleRun> left_, right_;
    WheelTimer timer_;
};

/// The settings of a pair of shooting carriers; it has no behaviour.
class MoveShootControl : public PoleControl {
public:
    enum class EEventType {
        同向运动,          ///< moving the same way
        异向运动,          ///< moving opposite ways
        异向运动交替射击,  ///< moving opposite ways and shooting in turn
    };

    Ref<TempPoleRun> polerunL, polerunR;
    Ref<TempPoleTweenMove> targetHMoveL, targetHMoveR, targetVMoveL, targetVMoveR;
    float movetime = 0, pausetime = 0, interval = 0;
    int carMoveNum = 0;
    EEventType etype{};
    bool carPause = false, targetPlay = false;
};

}  // namespace corvenly
