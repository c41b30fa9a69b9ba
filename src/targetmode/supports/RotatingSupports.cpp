/*
 * Sets up the turning supports and adapts the shared switches to what each one moves. `OnCreate`
 * gathers the parts into groups or slot lists, the recipe then sets switches and directions, and
 * the frame's handlers apply them. Sliding slots are not group movers, so their supports start
 * them through delayed routines. Where a switch means something other than "this group runs", the
 * methods that set, compare and first apply it have to agree.
 */
#include "targetmode/supports/RotatingSupports.h"

namespace corvenly {

void RotatePoleControl::OnCreate() {
    m_trans = PartObject("生成点");
    poleBaJiao = Part<PoleRotate>("八角圆环");
    for (const auto& slot : dibanList) diban.push_back(slot->object());
}

void RotatePoleControl::OnDisable() {
    // Shows the slots again that `AppearTargetType` may have hidden. `m_trans` is empty if the
    // support was never set up.
    if (m_trans)
        for (GameObject* slot : m_trans->children()) slot->SetActive(true);
    StopAllRoutines();
}

void RotatePoleControl::InitPos() {
    levelInfo.PoleActionList = PoleTools::AppearTargetType(line, diban, true);
}

// Level 3 runs "AC": `Run` has just set `isC`, and this turns that into `isB` without `isC`, so
// all slots slide. Level 2 runs "AB", which ends with both set, so about half slide.
void RotatePoleControl::ActionC() {
    isB = true;
    isC = false;
}

void RotatePoleControl::ApplyMotion() {
    poleBaJiao->isPlay = isA;
    // Both comparisons must run when slots slide, so that both last values are updated. This one
    // is made ahead, and that of `isC` stands first in its condition; if it were skipped, the next
    // frame could see a change again and draw the sliding slots twice.
    bool changed = Changed(isB, lastB);
    if (!isB)
        for (const auto& slot : dibanList) slot->diban.ismove = false;
    else if (Changed(isC, lastC) || changed)
        isC ? SimpleMove() : AllMove();
}

void RotatePoleControl::SimpleMove() {
    for (const auto& slot : dibanList) {
        if (!slot->object().activeInHierarchy()) continue;
        if (PoleTools::Range(0, 1) == 1)
            SendOff(*slot);
        else
            slot->diban.ismove = false;
    }
}

void RotatePoleControl::AllMove() {
    for (const auto& slot : dibanList) SendOff(*slot);
}

void RotatePoleControl::SendOff(DiBanControl& slot) {
    slot.diban.ismove = true;
    StartRoutine(WaitToStartMove(slot));
}

void CombinationPoleControl::OnCreate() {
    groupA = {mainPoleM};
    groupC = rotatePoleList;
    for (const auto& slot : dibanControl) {
        slot->diban.ismove = true;
        slot->SetEnabled(false);
    }
}

// Replaces the group's start and stop, as the slots are kept in `dibanControl` and `groupB` stays
// empty.
void CombinationPoleControl::LogicB(bool slide) {
    for (const auto& slot : dibanControl) {
        if (slide)
            StartRoutine(WaitToStartMove(*slot));
        else
            slot->StopMove();
    }
}

void FixedDiscPoleControl::OnCreate() {
    if (!madaM) madaM = Part<PoleMove>("马达");
    groupA = {poleMove = Part<PoleMove>("圆形柱子")};
    groupB = {poleRotate = Part<PoleRotate>("八角圆环")};
    groupC = {madaM};
    for (GameObject* slot : PartObject("生成点").children()) diban.push_back(slot);
}

void FixedDiscPoleControl::ApplyMotion() {
    PoleDiscRotate();
    FunctionA();
    PoleSwingMove();
}

void CrossbarsControl::RunRecipe(int difficulty) {
    // Holding level is work too, so the crossbars play at every motion level.
    isC = true;
    // Must come before the recipe: at level 3 `ActionC` replaces this type with the turning one,
    // and a later call here would undo that.
    SetCrossbarType(ERotateType::DiBan);
    MachineControl::RunRecipe(difficulty);
}

void CrossbarsControl::ActionC() {
    SetCrossbarType(turningType_);
    MachineControl::ActionC();
}

void CrossbarsControl::SetCrossbarType(ERotateType type) {
    for (const auto& crossbar : groupC) static_cast<PoleRotate&>(*crossbar).type = type;
}

void PoleRoateMultiControl::OnCreate() {
    if (!poleMain) poleMain = Part<PoleRotate>("小马达1");
    // The crossbars are looked up below the carrier, so bars of the same name elsewhere in the
    // support are not taken.
    const GameObject* carrier = &poleMain->object();
    groupA = {poleM = Part<PoleMove>("小马达1")};
    groupB = {poleMain};
    groupC = {poleL = Part<PoleRotate>("左横杆", carrier), poleR = Part<PoleRotate>("右横杆", carrier)};
}

void DiscRoateMultiControl::OnCreate() {
    const GameObject& disc = PartObject("小马达1");
    groupA = {poleL = disc.Need<PoleMove>()};
    groupB = {yuanPan1 = disc.Need<PoleRotate>()};
    groupC = {poleL1 = Part<PoleRotate>("左横杆", &disc), poleR1 = Part<PoleRotate>("右横杆", &disc)};
}

void DisksRoatePoleControl::OnCreate() {
    // The groups hold what gets a direction: the rotators.
    auto rotators = [](MoverList movers) {
        std::erase_if(movers, [](const auto& mover) { return !dynamic_cast<PoleRotate*>(&*mover); });
        return movers;
    };
    // `rotators` filters a copy, so `A` and `B` keep their other movers, which `ApplyMotion` still
    // starts and stops.
    groupA = rotators(A);
    groupB = groupC = rotators(B);
    groupC.insert(groupC.end(), groupA.begin(), groupA.end());
}

void DisksRoatePoleControl::ActionC() {
    constexpr float kSpeedUp = 1.3f;
    for (const MoverList* movers : {&B, &A})
        for (const auto& mover : *movers) mover->speed *= kSpeedUp;
    MachineControl::ActionC();
}

void DisksRoatePoleControl::ApplyMotion() {
    // Level 3 sets only `isC`, which has to start both sets. `lastA` and `lastB` therefore hold
    // the combined values, not the bare switches.
    Apply(isB || isC, lastB, B);
    Apply(isA || isC, lastA, A);
}

// Uses the same combined values as `ApplyMotion`. At level 3 the base version would set `lastA` to
// true because `isA` is false; that equals the combined value, so `A` would never be started.
void DisksRoatePoleControl::FakeInit() {
    lastA = !(isA || isC);
    lastB = !(isB || isC);
}

}  // namespace corvenly
