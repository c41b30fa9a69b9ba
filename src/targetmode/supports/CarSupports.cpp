/*
 * Runs supports that drive to and fro on cars and keeps their wheels in step. OnCreate collects
 * the parts and sets the timer; ApplyMotion then runs the motion groups before the wheel timer.
 * LogicA starts or stops cars and wheels and gives each wheel the opposite flag of its car.
 */
#include "targetmode/supports/CarSupports.h"

namespace corvenly {
namespace {

/// A car reaches an end of its way every half cycle of its sine.
WheelTimer TimerFor(const PoleMove& car) {
    // At twice the speed the wheels turn round twice as often; speed must not be 0.
    return WheelTimer::Every(PoleMove::kSmoothCycle / car.speed / 2);
}

}  // namespace

void WholeCarControl::Assemble(const MoverList& b, const MoverList& c) {
    car = object().Need<PoleMove>();
    timer_ = TimerFor(*car);
    Play(groupB = b, false);
    Play(groupC = c, false);
}

void WholeCarControl::ApplyMotion() {
    CarMove();
    PoleSwing();
    BranchRotate();
    timer_.ChangeLunTai(tyre);
}

void WholeCarControl::LogicA(bool drive) {
    car->isPlay = drive;
    car->reverseDirection = reverseDirection;
    Play(tyre, drive);
    SetDirection(tyre, !reverseDirection);
}

void PolytomyMovePole::OnCreate() {
    Assemble({mainAxis = Part<PoleRotate>("小圆盘")}, branchAxisList);
}

void CarSwingPoleControl::OnCreate() {
    groupA = {car1 = Part<PoleMove>("左侧车"), car2 = Part<PoleMove>("右侧车")};
    // Both discs share one name, as do both motors, so each is looked up below its own parent:
    // cars first, then discs, then motors.
    groupC = {pole1 = Part<PoleRotate>("小圆盘1", &car1->object()),
              pole2 = Part<PoleRotate>("小圆盘1", &car2->object())};
    groupB = {madaR1 = Part<PoleRotate>("小马达1", &pole1->object()),
              madaR2 = Part<PoleRotate>("小马达1", &pole2->object())};
    // The left car's speed times the wheels of both cars.
    timer_ = TimerFor(*car1);
}

void CarSwingPoleControl::SetLevelInfoType(ECreateType _eType) {
    levelInfo.etype = _eType;
    DropTwinSlots();
}

void CarSwingPoleControl::ApplyMotion() {
    MachineControl::ApplyMotion();
    timer_.ChangeLunTai(luntaiList);
}

void CarSwingPoleControl::LogicA(bool drive) {
    Play(groupA, drive);
    Play(luntaiList, drive);
    for (const auto& wheel : luntaiList) {
        const auto& car = wheel->object().parent()->name() == kChassisA ? car2 : car1;
        wheel->reverseDirection = !car->reverseDirection;
    }
}

}  // namespace corvenly
