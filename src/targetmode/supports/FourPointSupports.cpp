/*
 * Turns some of four ready-made hanging points into boards by swapping which child is active.
 * Prepare marks each place as a target, then stored codes or a fresh draw mark the boards, and
 * ShowBoards applies the marks and keeps diban and board in step with them.
 */
#include "targetmode/supports/FourPointSupports.h"

#include "targetmode/supports/DiBanControl.h"

namespace corvenly {
namespace {

GameObject& SlotUnder(const GameObject& point) {
    return point.child(0).child(1).child(0);
}

}  // namespace

void FourPointSupport::Prepare(PoleRotateAndMoveControl& mainMover) {
    for (const Ref<GameObject>& point : dotList) diban.push_back(SlotUnder(*point));
    tempAmountList.assign(dotList.size(), kTarget);
    groupA = {mainMover};
}

void FourPointSupport::ExtraIsSaved() {
    const std::vector<int>& codes = levelInfo.PoleActionList;
    // Surplus codes are ignored, and places without a code stay targets.
    for (size_t i = 0; i < std::min(codes.size(), dotList.size()); ++i)
        if (slotcode::IsBoard(codes[i])) tempAmountList[i] = kBoard;
    ShowBoards();
}

void FourPointSupport::InitPos() {
    if (mayHaveBoards()) {
        // The first place, index 0, always keeps its target.
        for (int index : PoleTools::AddRandomValue(motionLevel() - (carriesTrophy() ? 1 : 0), 3))
            if (index >= 0) tempAmountList.at(size_t(index)) = kBoard;
    }
    // Has to come before the base InitPos, which draws its codes from the final diban and board
    // lists.
    ShowBoards();
    DanglingSupport::InitPos();
}

void FourPointSupport::ShowBoards() {
    for (size_t i = 0; i < dotList.size(); ++i) {
        if (tempAmountList[i] != kBoard) continue;
        GameObject& point = *dotList[i];
        point.child(0).SetActive(false);
        point.child(1).SetActive(true);
        board.push_back(point.child(1));
        // A covered slot must leave diban, or it would still be given a target code and be turned
        // by LogicB.
        std::erase(diban, Ref<GameObject>(SlotUnder(point)));
        if (pole) Hinge(point, *pole);
    }
}

void FourPointSupport::LogicB(bool turn) {
    MoverList rotators;
    for (const Ref<GameObject>& slot : diban) rotators.push_back(slot->GetInParent<PoleRotate>());
    Play(rotators, turn);
    OwnDirections(rotators);
}

Routine FourPointSupport::WaitToStartMove(Ref<DiBanControl> plate) {
    return StartAfterDelay(plate, kShortDelays);
}

}  // namespace corvenly
