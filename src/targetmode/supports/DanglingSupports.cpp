/*
 * Builds a row of hanging places along a bar, fills each with a target rig or a shield board, and
 * runs the movers in groups A, B and C. The dots are made first; then the board numbers are read
 * back from stored codes or drawn afresh, and CreateGameObjects walks the dots in order. That walk
 * fills tempAmountList, board and diban together, and InitPos relies on their shared order to
 * record the codes. The subclasses decide which movers form a group and at which motion level it
 * runs.
 */
#include "targetmode/supports/DanglingSupports.h"

#include "framework/core/AssetManager.h"
#include "targetmode/levels/LineKinds.h"
#include "targetmode/levels/TargetManager.h"
#include "targetmode/supports/DiBanControl.h"

namespace corvenly {
namespace {

/// A level whose motion levels add up to this much gets fewer boards.
constexpr int kBusyLevel = 10;

GameObject& Hang(std::string_view name, GameObject& point) {
    return Instantiate(AssetManager::LoadAssetsFormResource<Template>(ModelPath(name)), &point);
}

}  // namespace

bool DanglingSupport::carriesTrophy() const {
    return isEndLine && TargetManager::Instance().TrophyID != 0;
}

void DanglingSupport::InitPos() {
    // Each iterator moves on only when its own kind of place turns up, so places target, board,
    // target store the first target code, the first board code, then the second target code.
    // Neither is checked against its end: there must be a code for each place.
    const std::vector<int> targets = PoleTools::AppearTargetType(line, diban, false);
    const std::vector<int> boards = PoleTools::AppearBoardType(line, board);
    auto nextTarget = targets.begin(), nextBoard = boards.begin();
    for (Place place : tempAmountList)
        levelInfo.PoleActionList.push_back(place == kBoard ? *nextBoard++ : *nextTarget++);
}

Rigidbody& DanglingSupport::Hinge(GameObject& point, Rigidbody& anchor) {
    point.GetOrAdd<HingeJoint>().connectedBody = anchor;
    auto& body = point.Need<Rigidbody>();
    body.drag = 2;
    body.angularDrag = 1;
    return body;
}

void BuiltDanglingSupport::OnCreate() {
    poleMove = Part<PoleMove>("圆形柱子");
    pole = poleMove->object();
    groupA = {poleMove};
}

void BuiltDanglingSupport::MainFunction() {
    MainFunction2();
    ExtraNotSaved2();
}

void BuiltDanglingSupport::MainFunction2() {
    SetDanglingPolePostion();
    InitTemp();
    isStart = true;
}

void BuiltDanglingSupport::ExtraIsSaved() {
    const std::vector<int>& codes = levelInfo.PoleActionList;
    for (size_t i = 0; i < codes.size() && mayHaveBoards(); ++i)
        if (slotcode::IsBoard(codes[i])) boradList.push_back(int(i) + 1);
    CreateGameObjects();
}

void BuiltDanglingSupport::ExtraNotSaved2() {
    BoardLogic();
    CreateGameObjects();
}

int BuiltDanglingSupport::slotCount() const {
    return int(TargetManager::Instance().levelInfo.currentDataDic.at(line).size());
}

void BuiltDanglingSupport::SetDanglingPolePostion() {
    const int count = slotCount();
    const Vec3 from = pole->children().front()->position(), to = pole->children().back()->position();
    for (int number = 1; number <= count; ++number) {
        GameObject& point = pole->AddChild(fmt::format("dot{}", number));
        // A new child lands last and is moved to just before the end piece. If the bar starts with
        // only its two end pieces, dot n is therefore child n, which the later lookups by number
        // need. With 4 slots the dots lie at 1/5, 2/5, 3/5 and 4/5 of the way.
        point.SetSiblingIndex(pole->childCount() - 2);
        point.SetPosition(Lerp(from, to, float(number) / float(count + 1)));
    }
    maxOffset = std::abs(from.x - pole->child(1).position().x) / 2;
}

void BuiltDanglingSupport::CreateBoardt() {
    int motion = 0;
    for (const auto& [number, level] : TargetManager::Instance().levelInfo.levelDicValue) motion += level;
    int candidates = motion >= kBusyLevel ? 3 : 5;
    if (carriesTrophy()) candidates = std::min(candidates, slotCount());
    // A number above slotCount() matches no place later on, so drawing the spare one simply means
    // one board fewer.
    boradList = PoleTools::AddRandomValue(candidates, slotCount() + spareCandidates_);
}

void BuiltDanglingSupport::BoardLogic() {
    if (!mayHaveBoards()) return;
    CreateBoardt();
    const int size = int(boradList.size());
    // One or two candidates give no boards at all. With candidates 1, 2, 4, 5, 6 and struck
    // numbers 1 and 3, only 1 goes, since 3 was not among them, and four boards remain.
    if (size <= 2) return boradList.clear();
    // The two numbers drawn are struck out as slot numbers, not as positions in the list.
    for (int struck : PoleTools::AddRandomValue(2, size)) std::erase(boradList, struck);
}

void BuiltDanglingSupport::CreateGameObjects() {
    for (int number = 1; number <= slotCount(); ++number) {
        const bool isBoard = std::ranges::count(boradList, number) > 0;
        tempAmountList.push_back(isBoard ? kBoard : kTarget);
        isBoard ? HangBoard(pole->child(number)) : HangTarget(pole->child(number));
    }
}

void BuiltDanglingSupport::HangBoard(GameObject& point) {
    auto& anchor = pole->GetOrAdd<Rigidbody>();
    // A kinematic body is not moved by forces, so the heavy boards cannot drag the bar away from
    // where its mover puts it.
    anchor.isKinematic = true;
    anchor.useGravity = false;
    Hinge(point, anchor).mass = 100;
    board.push_back(Hang("悬挂挡板", point));
}

void BuiltDanglingSupport::HangTarget(GameObject& point) {
    GameObject& rig = Hang(rig_, point);
    auto& rotator = rig.GetOrAdd<PoleRotate>();
    SetUpRig(rotator);
    rigRotators.push_back(rotator);
    diban.push_back(PartObject("吊挂底板", &rig));
}

void BuiltDanglingSupport::SetUpRig(PoleRotate& rotator) {
    rotator.reverseDirection = RandomDirection();
}

void BuiltDanglingSupport::SlideTargets() {
    // The first and last child are the bar's end pieces and are left out. Dots 2 apart give a
    // maxOffset of 1, and each slide gets 0.5.
    for (int number = 1; number < pole->childCount() - 1; ++number) {
        auto* slide = pole->child(number).GetInChildren<PoleMove>();
        if (!slide) continue;
        slide->maxOffset = maxOffset / 2;
        slide->reverseDirection = RandomDirection();
    }
    groupB = poleMovers();
}

void BuiltDanglingSupport::SwingTargets() {
    // The rigs do not exist yet in OnCreate, so the group is filled here, before it is given its
    // direction.
    groupC = rigRotators;
    SharedDirection(groupC);
}

MoverList BuiltDanglingSupport::poleMovers() const {
    const std::vector<PoleMove*> movers = pole->GetAllInChildren<PoleMove>();
    return {movers.begin(), movers.end()};
}

void BuiltDanglingSupport::ApplyMotion() {
    TargetMove();
    FunctionA();
    TargetSwing();
}

void DanglingPoleControl::SetTargetAction(int difficulty) {
    PoleControl::SetTargetAction(difficulty);
    isStart = difficulty != 0;
}

// Group B holds the bar's own mover too, so at level 1 the bar starts to slide after the first pause.
void DanglingPoleControl::RunRecipe(int difficulty) {
    if (difficulty >= 1) Run(Group::B);
    if (difficulty >= 2) Run(Group::A);
    if (difficulty >= 3) Run(Group::C);
}

void SwingDanglingPoleControl::OnCreate() {
    BuiltDanglingSupport::OnCreate();
    poleRotate = Part<PoleRotate>("前后摇摆");
    // Must follow the base OnCreate, which sets pole to the round bar; the dots are then made
    // under this part instead.
    pole = PartObject("上下移动");
    groupC = {poleRotate};
}

void SwingDanglingPoleControl::SetUpRig(PoleRotate& rotator) {
    rotator.axis = eAxis::x;
    // Copying speed, reach and wait time keeps the rig in step with the support's own swing, and
    // joining groupC puts both under the same switch.
    rotator.speed = poleRotate->speed;
    rotator.maxOffset = poleRotate->maxOffset;
    rotator.waitTime = poleRotate->waitTime;
    rotator.pos = 0;
    rotator.isSwing = rotator.isPlay = false;
    rotator.isRepeat = rotator.isCenter = rotator.isSmoothness = true;
    rotator.reverseDirection = !poleRotate->reverseDirection;
    groupC.push_back(rotator);
}

void SwingDanglingPoleControl::RunRecipe(int difficulty) {
    if (difficulty >= 1) Run(Group::C);
    if (difficulty >= 2) Run(Group::A);
    if (difficulty >= 3) Run(Group::B);
}

void DanglingMovePoleControl::OnCreate() {
    BuiltDanglingSupport::OnCreate();
    carMove = object().Need<PoleMove>();
    // Worked out once, so later changes to the carriage's offset or speed do not reach the timer.
    // An offset of 2 at speed 5 gives 4.
    wheelTimer = WheelTimer::Every(carMove->maxOffset * 10 / carMove->speed);
    groupA = luntaiList;
    groupA.push_back(carMove);
    groupB = {poleMove};
}

void DanglingMovePoleControl::MainFunction() {
    MainFunction2();
    CreateGameObjects();
}

void DanglingMovePoleControl::ActionA() {
    carMove->reverseDirection = RandomDirection();
    SetDirection(luntaiList, !carMove->reverseDirection);
}

void DanglingMovePoleControl::ApplyMotion() {
    BuiltDanglingSupport::ApplyMotion();
    wheelTimer.ChangeLunTai(luntaiList);
}

}  // namespace corvenly
