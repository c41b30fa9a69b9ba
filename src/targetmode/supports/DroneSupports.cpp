/*
 * Sorts the movers of flying supports into a hover group and a travel group, and sets how far and
 * how fast they hover. OnCreate has to fill the groups before a recipe runs, because the recipe
 * and its actions work on these lists.
 */
#include "targetmode/supports/DroneSupports.h"

namespace corvenly {
namespace {

struct Hover {
    float speed, range;
};
constexpr Hover kGentleHover{10, 0.2f}, kFullHover{15, 0.8f};

void SetHover(const MoverList& movers, Hover hover) {
    for (const auto& mover : movers) {
        mover->speed = hover.speed;
        mover->maxOffset = hover.range;
    }
}

std::vector<PoleMove*> MoversOn(const GameObject& drone) {
    std::vector<PoleMove*> movers;
    // One drone carries several PoleMoves, one for each axis, so all its components are searched.
    for (const auto& component : drone.components())
        if (auto* mover = dynamic_cast<PoleMove*>(component.get())) movers.push_back(mover);
    return movers;
}

}  // namespace

void DroneFlockControl::FindMovers() {
    for (const GameObject* drone : object().children())
        for (PoleMove* mover : MoversOn(*drone))
            (mover->axis == eAxis::y ? moveVerticalList : moveRotateList).push_back(mover);
    groupA = moveVerticalList;
    groupB = moveRotateList;
}

void DroneFlockControl::ActionA() {
    SetHover(groupA, kFullHover);
    MachineControl::ActionA();
}

void QuadrotorPoleControl::OnCreate() {
    FindMovers();
    for (const auto& slot : diban) groupC.push_back(slot->parent()->parent()->Need<PoleRotate>());
}

void QuadrotorPoleControl::RunRecipe(int difficulty) {
    // The base recipe goes first, as isB is read after it. The cast below relies on FindMovers
    // putting nothing but PoleMoves in the list.
    MachineControl::RunRecipe(difficulty);
    // Drones that will not travel spread out to where their phases put them.
    if (!isB)
        for (const auto& mover : moveRotateList) static_cast<PoleMove&>(*mover).SmoothnessOnce();
}

void QuadrotorPoleControl::ActionC() {
    MachineControl::ActionC();
    // Switch C only picks the rotators' mode, so they are started here and stopped by the pause list.
    Play(groupC, true);
    extraPauseList.insert(extraPauseList.end(), groupC.begin(), groupC.end());
}

void QuadrotorPoleControl::LogicC(bool swing) {
    for (const auto& rotator : groupC) rotator->isSwing = swing;
}

void QuadrotorMutilPolesControl::OnCreate() {
    FindMovers();
    // The group is assigned and stopped in one go, so the axis stands still until something starts
    // it.
    Play(groupC = {axisRotate}, false);
}

void QuadrotorMultiPoleControl::OnCreate() {
    for (PoleMove* mover : MoversOn(object().child(0)))
        (mover->axis == eAxis::x ? moveX : mover->axis == eAxis::y ? moveY : moveZ) = mover;
    groupA = {moveY};
    groupB = {moveX, moveZ};
    groupC = {poleR};
}

void QuadrotorMultiPoleControl::RunRecipe(int difficulty) {
    // A quarter turn apart, the two sines make a round.
    moveX->pos = float(PoleTools::Range(0, 3));
    moveZ->pos = moveX->pos + 1;
    isA = true;
    // Level 0 has an empty recipe, so the hover is switched on by hand. The gentle values must be
    // set before the base recipe, or they would overwrite the full hover that ActionA sets.
    SetHover(groupA, kGentleHover);
    OwnDirections(groupA);
    MachineControl::RunRecipe(difficulty);
}

void QuadrotorMultiPoleControl::ActionA() {
    SetHover(groupA, kFullHover);
    MachineControl::ActionA();
}

}  // namespace corvenly
