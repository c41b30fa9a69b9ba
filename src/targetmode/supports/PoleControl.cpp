/*
 * Runs a support from set-up to its frames. `Init` hands the virtual steps to `PoleTools`, whose
 * motion step sets the group switches; after that each frame compares every switch with the value
 * last applied and touches the movers only on a change. A pause uses the same path: it saves and
 * clears the switches, and the handlers then stop the groups. Movers outside the groups have no
 * switch, so a pause sets them directly.
 */
#include "targetmode/supports/PoleControl.h"

#include "core/state/GameManager.h"
#include "engine/fracture/Fracturer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Time.h"
#include "framework/core/SceneNodeHelper.h"
#include "targetmode/levels/TargetManager.h"

namespace corvenly {

void PoleControl::Init() {
    PoleTools::TargetLoadLogic(line, levelInfo, diban, board,
                               {.ExtraMain = [this] { ExtraMain(); },
                                .ExtraIsSaved = [this] { ExtraIsSaved(); },
                                .ExtraNotSaved = [this] { ExtraNotSaved(); },
                                .InitPos = [this] { InitPos(); },
                                .SetTargetAction = [this](int difficulty) { SetTargetAction(difficulty); },
                                .FakeInit = [this] { FakeInit(); }});
}

void PoleControl::GetAllMetalPole() {
    for (MeshRenderer* renderer : object().GetAllInChildren<MeshRenderer>()) {
        if (renderer->tag() != "MetalPole" && renderer->tag() != "BaseBoard") continue;
        renderer->object().GetOrAdd<Explodable>();
        allExplodable.push_back(renderer->object());
    }
}

bool PoleControl::IsPause() {
    const bool paused = GameManager::Instance().isPause;
    // `Changed` updates `lastPause`, so `Pause` runs once per pause. A second run would save the
    // cleared switches over the good ones, and the groups would stay still afterwards.
    if (Changed(paused, lastPause)) paused ? Pause() : ReStart();
    return !paused;
}

void PoleControl::Pause() {
    InitTemp();
    isA = isB = isC = false;
    extraPauseStateList.clear();
    // The old state is kept for each mover, so one that stood still before the pause stays still
    // after it.
    for (const auto& mover : extraPauseList) extraPauseStateList.push_back(std::exchange(mover->isPlay, false));
}

void PoleControl::ReStart() {
    isA = tempA;
    isB = tempB;
    isC = tempC;
    for (size_t i = 0; i < extraPauseStateList.size(); ++i) extraPauseList.at(i)->isPlay = extraPauseStateList[i];
}

void PoleControl::InitTemp() {
    tempA = isA;
    tempB = isB;
    tempC = isC;
}

void PoleControl::InitPos() {
    levelInfo.PoleActionList = PoleTools::AppearTargetType(line, diban, false);
}

void PoleControl::SetTargetAction(int difficulty) {
    RunRecipe(difficulty);
    InitTemp();
    isStart = true;
}

// At level 1 `isA` is true and `lastA` becomes false, while `isB` is false and `lastB` becomes
// true. The first frame therefore starts A and also stops B, whatever `isPlay` its movers came
// with. This must follow the recipe, which sets the switches.
void PoleControl::FakeInit() {
    lastA = !isA;
    lastB = !isB;
    lastC = !isC;
}

void PoleControl::RunRecipe(int difficulty) {
    if (difficulty >= 1) Run(Group::A);
    if (difficulty >= 2) Run(Group::B);
    if (difficulty >= 3) Run(Group::C);
}

// The switch is set before the action, so an action may still change it, as
// `RotatePoleControl::ActionC` does.
void PoleControl::Run(Group group) {
    switch (group) {
        case Group::A:
            isA = true;
            return ActionA();
        case Group::B:
            isB = true;
            return ActionB();
        case Group::C:
            isC = true;
            return ActionC();
    }
}

void PoleControl::Update() {
    if (!isStart) return;
    // The frame goes on even when paused, because `ApplyMotion` is what carries the cleared
    // switches to the movers.
    IsPause();
    ApplyMotion();
}

void PoleControl::ApplyMotion() {
    FunctionB();
    FunctionA();
    FunctionC();
}

void PoleControl::FunctionA() {
    if (Changed(isA, lastA)) LogicA(isA);
}

void PoleControl::FunctionB() {
    if (Changed(isB, lastB)) LogicB(isB);
}

void PoleControl::FunctionC() {
    if (Changed(isC, lastC)) LogicC(isC);
}

void PoleControl::Apply(bool now, bool& last, const MoverList& movers) {
    if (Changed(now, last)) Play(movers, now);
}

void PoleControl::Play(const MoverList& movers, bool play) {
    for (const auto& mover : movers) mover->isPlay = play;
}

void PoleControl::SetDirection(const MoverList& movers, bool reverse) {
    for (const auto& mover : movers) mover->reverseDirection = reverse;
}

void PoleControl::OwnDirections(const MoverList& movers) {
    for (const auto& mover : movers) mover->reverseDirection = RandomDirection();
}

void PoleControl::OppositeDirections(PoleRotateAndMoveControl& first, PoleRotateAndMoveControl& second) {
    first.reverseDirection = RandomDirection();
    second.reverseDirection = !first.reverseDirection;
}

GameObject& PoleControl::PartObject(std::string_view partName, const GameObject* under) const {
    GameObject* part = SceneNodeHelper::FindTheChildNode(under ? *under : object(), partName);
    if (!part) throw std::logic_error(fmt::format("{} has no part {}", name(), partName));
    return *part;
}

int PoleControl::motionLevel() const {
    return TargetManager::Instance().levelInfo.levelDicValue.at(line);
}

void WheelTimer::ChangeLunTai(const MoverList& wheels) {
    time += Time::delta();
    if (time < carMoveTime) return;
    // Subtracting keeps the overshoot, so the turns don't drift: with a way of 2 seconds, a time
    // of 2.1 leaves 0.1 for the next stretch.
    time -= carMoveTime;
    for (const auto& wheel : wheels) wheel->reverseDirection = !wheel->reverseDirection;
}

}  // namespace corvenly
