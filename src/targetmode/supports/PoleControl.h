#pragma once

#include <string_view>
#include <vector>

#include "framework/core/AudioType.h"
#include "targetmode/movers/PoleMove.h"
#include "targetmode/movers/PoleRotate.h"
#include "targetmode/supports/PoleTools.h"

namespace corvenly {

using MoverList = std::vector<Ref<PoleRotateAndMoveControl>>;

/// Base of every support ("pole"). It fills the slots and runs the scheme that the moving supports share: the line's
/// motion level switches on up to three groups of movers, A, B and C, and a pause switches them off until it ends.
///
/// A plain support names its groups when it is created and draws their directions in its actions:
///
///     class SeesawControl : public PoleControl {
///     public:
///         SeesawControl() : PoleControl(ECreateType::只有摇摆支架) {}
///     private:
///         void OnCreate() override { groupA = {Part<PoleMove>("小马达1")}; groupB = {Part<PoleRotate>("小圆盘1")}; }
///         void ActionA() override { SharedDirection(groupA); }
///         void ActionB() override { OwnDirections(groupB); }
///     };
///
/// For another recipe override `RunRecipe`, for another way to start and stop a group its `Logic`, and for other work
/// in a frame `ApplyMotion`. Its template goes under the name that `levels/LineKinds.cpp` gives its kind; that is all
/// it takes to join the draw.
class PoleControl : public Component {
public:
    int line = 0;            ///< from 1
    bool isEndLine = false;  ///< the line that may carry the trophy
    int hp = 100;            ///< spent by bullets once the line is cleared
    bool isStart = false;    ///< set up and moving
    // For each group: it runs; the value last applied to its movers; the value kept across a pause.
    bool isA = false, lastA = false, tempA = false;
    bool isB = false, lastB = false, tempB = false;
    bool isC = false, lastC = false, tempC = false;
    bool lastPause = false;
    AudioType audioType{};     ///< `击中木制物体` makes it shatter with the sound of wood
    MoverList extraPauseList;  ///< movers outside the groups that a pause stops too
    LevelSaveInfo levelInfo;
    ObjectList allExplodable;
    ObjectList diban;  ///< the slots, in the order of their codes
    ObjectList board;  ///< the shield boards

    void SetLevel(int _level) { line = _level; }
    /// For a class that serves several kinds; called before `Init`.
    virtual void SetLevelInfoType(ECreateType _eType) { levelInfo.etype = _eType; }
    /// Fills the slots and applies the motion level.
    void Init();
    /// Collects the shown parts tagged "MetalPole" or "BaseBoard" into `allExplodable`.
    void GetAllMetalPole();

    /// Follows the game's pause flag with `Pause` and `ReStart`. True while the game is *not* paused.
    bool IsPause();
    void Pause();
    void ReStart();
    void InitTemp();

protected:
    enum class Group { A, B, C };

    explicit PoleControl(ECreateType kind = {}) { levelInfo.etype = kind; }

    // The steps of `Init`, in the order of `PoleTools::LoadSteps`.
    virtual void ExtraMain() {}
    virtual void ExtraIsSaved() {}
    virtual void ExtraNotSaved() {}
    /// Draws a target for every slot.
    virtual void InitPos();
    /// `RunRecipe`, `InitTemp`, and starts the support.
    virtual void SetTargetAction(int difficulty);
    /// Makes the first frame apply every group, switched on or not.
    virtual void FakeInit();

    /// Level 1 runs A, level 2 also B, and higher levels also C.
    virtual void RunRecipe(int difficulty);
    /// Sets the group's switch, then calls its action.
    void Run(Group group);
    virtual void ActionA() {}
    virtual void ActionB() {}
    virtual void ActionC() {}

    /// Each frame once started, after the pause check: applies the changed switches to groups B, A and C.
    virtual void ApplyMotion();
    // The handlers: each hands its group's switch, if that has changed, to the group's logic.
    void FunctionA();
    void FunctionB();
    void FunctionC();
    // Each starts or stops its group.
    virtual void LogicA(bool play) { Play(groupA, play); }
    virtual void LogicB(bool play) { Play(groupB, play); }
    virtual void LogicC(bool play) { Play(groupC, play); }
    /// Whether a switch differs from its last applied value, which then takes it.
    static bool Changed(bool now, bool& last) { return std::exchange(last, now) != now; }
    static void Apply(bool now, bool& last, const MoverList& movers);
    static void Play(const MoverList& movers, bool play);

    static bool RandomDirection() { return PoleTools::Range(0, 1) == 0; }
    static void SetDirection(const MoverList& movers, bool reverse);
    static void SharedDirection(const MoverList& movers) { SetDirection(movers, RandomDirection()); }
    static void OwnDirections(const MoverList& movers);
    /// A random direction for one and the other way for the other.
    static void OppositeDirections(PoleRotateAndMoveControl& first, PoleRotateAndMoveControl& second);

    /// The object of that name anywhere below the support, or below `under`. Throws when there is none.
    GameObject& PartObject(std::string_view name, const GameObject* under = nullptr) const;
    template <class T>
    T& Part(std::string_view name, const GameObject* under = nullptr) const {
        return PartObject(name, under).Need<T>();
    }
    /// The motion level that the level builder holds for this line, planned or stored.
    int motionLevel() const;

    MoverList groupA, groupB, groupC;

private:
    void Update() override;

    std::vector<bool> extraPauseStateList;
};

/// Turns a carriage's wheels round each time it reaches an end of its way. It counts on through a pause.
struct WheelTimer {
    float carMoveTime = 0;  ///< seconds from one end to the other
    float time = 0;

    /// For a carriage that starts in the middle of its way.
    static WheelTimer Every(float carMoveTime) { return {carMoveTime, carMoveTime / 2}; }
    /// Once a frame. A "luntai" is a wheel.
    void ChangeLunTai(const MoverList& wheels);
};

}  // namespace corvenly
