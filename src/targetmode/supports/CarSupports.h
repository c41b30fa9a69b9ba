#pragma once

#include "targetmode/supports/MachineControl.h"

// Supports on cars that drive to and fro. A "luntai" is a wheel. The wheels turn round on a timer that counts on
// through a pause, and each pause sets them back to their first direction.
namespace corvenly {

/// The name of the chassis whose wheels belong to the right-hand car, or to carrier A of a thrower.
inline constexpr std::string_view kChassisA = "底盘车_A";

/// A support that is a car as a whole: its root carries the mover that group A runs.
class WholeCarControl : public MachineControl {
public:
    bool reverseDirection = false;
    Ref<PoleMove> car;
    MoverList tyre;

protected:
    WholeCarControl(ECreateType kind, Directions b, Directions c) : MachineControl(kind, {kKept, b, c}) {}

    /// Takes the parts of groups B and C, which wait for their motion level.
    void Assemble(const MoverList& b, const MoverList& c);

private:
    void ActionA() override { reverseDirection = RandomDirection(); }
    void LogicA(bool drive) override;
    void ApplyMotion() override;
    // The handlers.
    void CarMove() { FunctionA(); }
    void PoleSwing() { FunctionB(); }
    void BranchRotate() { FunctionC(); }

    WheelTimer timer_;
};

/// A car with two or more swinging poles and one or more moving ones.
class CarPoleControl : public WholeCarControl {
public:
    CarPoleControl() : WholeCarControl(ECreateType::只有车支架, kOpposite, kFirst) {}

    MoverList swingpole, movepole;

private:
    void OnCreate() override { Assemble(swingpole, movepole); }
};

/// A car with a turning crown, "小圆盘" (small disc), whose branches turn too.
class PolytomyMovePole : public WholeCarControl {
public:
    PolytomyMovePole() : WholeCarControl(ECreateType::只有多分枝移动支架, kOwn, kOwn) {}

    Ref<PoleRotate> mainAxis;
    MoverList branchAxisList;

private:
    void OnCreate() override;
};

/// A left and a right car, "左侧车" and "右侧车", each with a disc, "小圆盘1", that carries a motor, "小马达1".
class CarSwingPoleControl : public MachineControl {
public:
    CarSwingPoleControl() : MachineControl(ECreateType::只有车前后摇摆支架, {kOwn, kOpposite, kOwn}) {}

    Ref<PoleRotate> pole1, pole2;
    Ref<PoleMove> car1, car2;
    Ref<PoleRotate> madaR1, madaR2;
    MoverList luntaiList;

    /// Makes it the single form.
    void SetLevelInfoType(ECreateType _eType) override;

private:
    void OnCreate() override;
    void LogicA(bool drive) override;
    void ApplyMotion() override;

    WheelTimer timer_;
};

}  // namespace corvenly
