/*
 * Throws targets from carriers or fixed points, and runs cars with ejectors on them. For the
 * throwers, MainFunction picks the targets and sets up the carriers, and Step then works through
 * the schedule. In the carried ones isTargetMove is a hold between throws: Throw sets it, and Wait
 * or the next carrier step lifts it. CastOnTrigger instead looks for the board below it.
 */
#include "targetmode/supports/CastSupports.h"

#include "engine/physics3d/Physics.h"
#include "engine/scene/Time.h"
#include "targetmode/supports/CarSupports.h"

namespace corvenly {

void ThrowerControl::OnCreate() {
    for (const MoverList* set : {&targetList1, &targetList2})
        for (const auto& target : *set) target->object().SetActive(false);
}

void ThrowerControl::MainFunction() {
    // Level 2 still uses the first set, level 3 the second; the set not chosen stays hidden from
    // OnCreate on.
    targetList = motionLevel() < 3 ? targetList1 : targetList2;
    for (const auto& target : targetList) diban.push_back(SlotOf(target->object()));
}

void ThrowerControl::FixedUpdate() {
    if (!isPlay) return;
    if (IsPause()) nowTime += Time::fixedStep();
    Step();
}

void CarriedThrowerControl::MainFunction() {
    ThrowerControl::MainFunction();
    // Init has to come before SetMoveDirection, which divides the course by pauseNum + 1.
    for (const auto& carrier : {A, B}) carrier->Init(carMoveTime, carPauseTime, pauseNum);
    int level = motionLevel();
    isCarMove = isLunZiRotate = level > 0;
    if (!isCarMove) return;

    A->SetMoveDirection(*AStart, *AEnd);
    B->SetMoveDirection(*BStart, level == 1 ? *BEnd1 : *BEnd2);
    // The first carrier step flips every wheel, so these are the opposite of the flags for the
    // first drive.
    for (const auto& wheel : luntaiList)
        wheel->reverseDirection = level > 1 && wheel->object().parent()->name() != kChassisA;
}

void CarriedThrowerControl::Start() {
    // Spaces the throws so that the last one fills the rest of the pause: a pause of 5, throws of
    // 2 and 4 targets give a gap of 1, with throws at 0, 1, 2 and 3 and the last ending at 5.
    // Needs the targetList from MainFunction and at least two targets.
    targetPauseTime = (carPauseTime - targetMoveTime) / (float(targetList.size()) - 1);
}

void CarriedThrowerControl::Step() {
    Apply(isLunZiRotate, lastLunZiRotate, luntaiList);
    // With 2 to move and 5 to pause, carrier steps start just after 0, 7 and 14.
    if (nowTime > (carMoveTime + carPauseTime) * float(nowNum)) StartCarrierStep();
    if (nowNum == 0) return;
    if (!isTargetMove && nowTime > restBegins() + targetPauseTime * float(castNum)) Throw();
    isLunZiRotate = isCarMove && nowTime <= restBegins();
}

void CarriedThrowerControl::StartCarrierStep() {
    if (isCarMove) {
        A->Move();
        B->Move();
        // Tested before nowNum grows: with pauseNum at 3 the wheels flip on steps 1, 4 and 7,
        // while the carriers change direction at the end of calls 3 and 6, for the step that
        // follows. pauseNum must not be 0.
        if (nowNum % pauseNum == 0)
            for (const auto& wheel : luntaiList) wheel->reverseDirection = !wheel->reverseDirection;
    } else {
        // The last throw is timed to end about when a new cycle begins, so its target is put away
        // here.
        targetList.back()->object().SetActive(false);
    }
    isTargetMove = false;
    if (++nowNum % pauseNum == 0) {
        A->ChangeDirection();
        B->ChangeDirection();
    }
}

void CarriedThrowerControl::Throw() {
    isTargetMove = true;
    if (castNum < int(targetList.size())) {
        PoleRotateAndMoveControl& target = *targetList[castNum];
        Rewind(target);
        target.object().SetActive(true);
        target.isPlay = true;
        // One fixed step early, so that the hold can be off when the next throw falls due.
        CallLater(targetPauseTime - Time::fixedStep(), [this] { Wait(); });
        CallLater(targetMoveTime - Time::fixedStep(), [this] { InitTarget(); });
    }
    ++castNum;
}

void CarriedThrowerControl::Wait() {
    // After the last throw of a burst, the carriers' next step lifts the hold.
    isTargetMove = castNum == int(targetList.size());
    // castNum already counts the throw just made: with 4 targets it is 4 after the last one, so
    // the hold stays and the next burst begins at target 0.
    if (isTargetMove) castNum = 0;
}

void CarriedThrowerControl::InitTarget() {
    // Throws overlap when they last longer than the gap, so initNum trails castNum. They all last
    // equally long and therefore end in the order they began.
    targetList[initNum]->object().SetActive(false);
    initNum = (initNum + 1) % int(targetList.size());
}

void MoveCastPoleControl::MainFunction() {
    CarriedThrowerControl::MainFunction();
    for (const auto& target : targetList) {
        bool back = target->object().parent()->name() == "生成点A";
        dynamic_cast<MoveY&>(*target).SetMoveDirection(*(back ? targetEnd : targetStart),
                                                       *(back ? targetStart : targetEnd));
    }
}

void MoveVerticalCastPoleControl::Rewind(PoleRotateAndMoveControl& target) {
    dynamic_cast<PoleMove&>(target).InitPos();
}

void VerticalCastPoleControl::MainFunction() {
    ThrowerControl::MainFunction();
    // With carMoveTime at 2 the first waits are 0, 2 and 4, which staggers the targets.
    for (size_t i = 0; i < targetList.size(); ++i) waittingTime.push_back(carMoveTime * float(i));
}

void VerticalCastPoleControl::Step() {
    for (size_t i = 0; i < targetList.size(); ++i) {
        auto& target = dynamic_cast<PoleMove&>(*targetList[i]);
        GameObject& thrown = target.object();
        // The order of the tests matters: the wait runs down only while the target is hidden, so
        // carMoveTime counts from its disappearance and not from its throw.
        if (thrown.activeSelf() || (waittingTime[i] -= Time::fixedStep()) > 0) continue;
        waittingTime[i] = carMoveTime;
        thrown.SetPosition(PartObject(thrown.name() == "Left靶子" ? "Left" : "Right").position());
        target.InitPos1();
        target.isPlay = true;
        thrown.SetActive(true);
    }
}

void CastOnTrigger::OnEnable() {
    CallLater(1, [this] { Wait(); });
}

void CastOnTrigger::Update() {
    constexpr float kReach = 0.18f;
    if (!isPlay) return;
    if (!Physics::Raycast(object().position(), -kUp, kReach, MaskOf({"BaseBoard"}))) return;
    // The callback runs while the object is still active; clearing isPlay then stops further calls
    // until it is set again.
    if (tempFunction) tempFunction();
    isPlay = false;
    object().SetActive(false);
}

void MoveEjectorPoleControl::OnCreate() {
    left_ = Part<PoleRun>("LeftCar");
    right_ = Part<PoleRun>("RightCar");
    timer_.carMoveTime = PoleMove::kSmoothCycle / left_->speed / 2;
    groupA = leftWheels;
    groupA.insert(groupA.end(), rightWheels.begin(), rightWheels.end());
    for (const auto& ejector : ejectors) {
        Ref<GameObject> slot = ejector->object().child(0);
        diban.push_back(slot);
        // The slot is hidden when a pause begins and comes back only after the next move has
        // started, so it is not shown during the jump back to the start.
        ejector->waitting = [slot] { slot->SetActive(false); };
        ejector->waitted = [slot] { slot->SetActive(true); };
    }
}

void MoveEjectorPoleControl::RunRecipe(int difficulty) {
    isA = difficulty > 0;
    if (difficulty >= 2) {
        left_->reverseDirection = RandomDirection();
        // At 2 both cars go the same way, above 2 opposite ways: at 3 with left true, true != true
        // makes right false.
        right_->reverseDirection = left_->reverseDirection != (difficulty > 2);
    }
    SetDirection(leftWheels, !left_->reverseDirection);
    SetDirection(rightWheels, !right_->reverseDirection);
}

void MoveEjectorPoleControl::ApplyMotion() {
    left_->isPlay = right_->isPlay = isA;
    PoleControl::ApplyMotion();
    timer_.ChangeLunTai(groupA);
}

}  // namespace corvenly
