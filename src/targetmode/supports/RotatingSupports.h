#pragma once

#include "targetmode/supports/DiBanControl.h"
#include "targetmode/supports/MachineControl.h"

// Supports that carry their targets round on rings, discs and crossbars.
namespace corvenly {

using SliderList = std::vector<Ref<DiBanControl>>;

/// A turning ring, "八角圆环" (octagon), whose slots slide along its spokes: half of them at motion level 2, all at
/// level 3. A pause lets each slot finish its stroke, and its end draws the sliding slots and their delays again.
class RotatePoleControl : public MachineControl {
public:
    RotatePoleControl() : MachineControl(ECreateType::只有旋转支架, {kKept, kKept, kKept, {"", "A", "AB", "AC"}}) {}

    Ref<GameObject> m_trans;     ///< "生成点" (spawn point), the parent of the slots
    Ref<PoleRotate> poleBaJiao;  ///< the ring; "bajiao" is octagon
    SliderList dibanList;

private:
    void OnCreate() override;
    void OnDisable() override;
    void InitPos() override;
    // `isB` says that slots slide, and `isC` that only half of them do.
    void ActionB() override { isC = true; }
    void ActionC() override;
    void ApplyMotion() override;
    void SimpleMove();
    void AllMove();
    void SendOff(DiBanControl& slot);
    static Routine WaitToStartMove(DiBanControl& slot) { return StartAfterDelay(slot, kLongDelays); }
};

/// A sliding pole with turning bars, along which the slots slide. A delay that ends in a pause still starts its slot.
class CombinationPoleControl : public MachineControl {
public:
    CombinationPoleControl()
        : MachineControl(ECreateType::只有原地组合支架, {kOwn, kKept, kOwn, {"", "B", "AB", "ABC"}}) {}

    Ref<PoleMove> mainPoleM;
    MoverList rotatePoleList;
    SliderList dibanControl;

private:
    void OnCreate() override;
    void LogicB(bool slide) override;
    static Routine WaitToStartMove(DiBanControl& slot) { return StartAfterDelay(slot, kShortDelays); }
};

/// A sliding column, "圆形柱子", on which a motor, "马达", climbs with a turning ring. The slots are the children of
/// "生成点".
class FixedDiscPoleControl : public MachineControl {
public:
    FixedDiscPoleControl() : MachineControl(ECreateType::只有固定圆盘支架, {kOwn, kOwn, kOwn}) {}

    Ref<PoleMove> poleMove;
    Ref<PoleRotate> poleRotate;
    Ref<PoleMove> madaM;  ///< looked up unless the template sets it

private:
    void OnCreate() override;
    void ApplyMotion() override;
    void PoleSwingMove() { FunctionC(); }
};

/// A sliding, turning carrier with a left and a right crossbar, "左横杆" and "右横杆". The crossbars stay level until
/// motion level 3 lets them turn.
class CrossbarsControl : public MachineControl {
protected:
    CrossbarsControl(ECreateType kind, Directions crossbars, ERotateType turningType)
        : MachineControl(kind, {kOwn, kOwn, crossbars}), turningType_(turningType) {}

private:
    void RunRecipe(int difficulty) override;
    void ActionC() override;
    void SetCrossbarType(ERotateType type);

    ERotateType turningType_;
};

class PoleRoateMultiControl : public CrossbarsControl {
public:
    PoleRoateMultiControl() : CrossbarsControl(ECreateType::只有长杆多旋转支架, kShared, ERotateType::LunTai) {}

    Ref<PoleRotate> poleMain;  ///< the motor's own rotator unless the template sets it
    Ref<PoleRotate> poleL, poleR;
    Ref<PoleMove> poleM;

private:
    void OnCreate() override;
};

class DiscRoateMultiControl : public CrossbarsControl {
public:
    DiscRoateMultiControl() : CrossbarsControl(ECreateType::只有圆盘多旋转支架, kOwn, ERotateType::Default) {}

    Ref<PoleRotate> yuanPan1, poleL1, poleR1;
    Ref<PoleMove> poleL;

private:
    void OnCreate() override;
};

/// Two sets of movers: `A` runs at motion level 1, `B` at level 2, and both, faster, at level 3.
class DisksRoatePoleControl : public MachineControl {
public:
    DisksRoatePoleControl()
        : MachineControl(ECreateType::只有左右圆盘旋转支架, {kOwn, kOwn, kOwn, {"", "A", "B", "C"}}) {}

    MoverList A, B;

private:
    void OnCreate() override;
    void ActionC() override;
    void FakeInit() override;
    void ApplyMotion() override;
};

}  // namespace corvenly
