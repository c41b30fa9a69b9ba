/*
 * Builds a level in fixed steps: read its table row, clear the last build, draw motion and kinds
 * by line, overlay a stored layout, size the slots, then create the supports. The steps hand data
 * on through levelInfo and the save record, where lines count from 1 while the vectors are indexed
 * by line - 1. LayoutMisfit condemns a stored layout and leads to one new draw; UnbuildableLevel
 * leaves the level empty.
 */
#include "targetmode/levels/TargetManager.h"

#include "core/state/GameManager.h"
#include "framework/core/AssetManager.h"
#include "framework/core/GameObjectPool.h"
#include "framework/data/DataManager.h"
#include "framework/save/SaveData.h"
#include "framework/save/SaveManager.h"
#include "targetmode/levels/LineKinds.h"
#include "targetmode/levels/LinePlan.h"
#include "targetmode/supports/PoleControl.h"
#include "targetmode/weapons/ParticleManager.h"

namespace corvenly {
namespace {

constexpr ECreateType kMixed = ECreateType::混合生成;
// Windows include both ends, so in mixed mode a level above this finds no eligible kind and
// PlanLines refuses it.
constexpr int kLastMixedLevel = 10000;
constexpr int kFewestSlots = 2;
constexpr float kBreakDelay = 0.5f;

class UnbuildableLevel : public std::runtime_error {
    using runtime_error::runtime_error;
};

/// Mixed generation and each support kind; a fixed group cannot fill a level alone.
bool CreatesLines(ECreateType mode) {
    return mode == kMixed || (mode >= ECreateType::只有悬挂支架 && mode < ECreateType::只有木栅栏组合靶子);
}

int MostSlots(ECreateType kind) {
    const LineKind* row = FindLineKind(kind);
    return row && row->trait == LineKind::kNarrow ? 4 : 8;
}

std::map<int, LevelSaveInfo>& StoredLines(int level) {
    // Asking for a level that has no entry creates an empty one, so ApplyStoredLayout tests for
    // lines and not for the entry.
    return SaveData::Instance().SaveLevelDic[level];
}

/// The trophy rule reads these lists, and a level may be built before the trophy page has seen them.
void PadTrophyLists() {
    SaveData& save = SaveData::Instance();
    const int trophies = int(DataManager::Instance().list_TrophyData.size());
    while (save.List_TrophyGet.size() < trophies) save.List_TrophyGet.Add(false);
    while (save.List_TrophyTime.size() < trophies) save.List_TrophyTime.Add(0);
}

/// What can be told without the support; whether the codes match its slots shows when it is set up.
void CheckStoredLine(const LevelSaveInfo& record, ECreateType kind, bool mayCarryTrophy) {
    if (record.difficulty < 0 || record.difficulty > kTopMotionLevel) throw LayoutMisfit("no such motion level");
    if (record.TargetNum < 0 || record.TargetNum > MostSlots(kind)) throw LayoutMisfit("no room for its slots");
    int trophiesLeft = mayCarryTrophy ? 1 : 0;
    for (int code : record.PoleActionList) {
        // The count drops only when the code is a trophy, because && stops before it otherwise. A
        // line that may carry one passes the first trophy and throws on the second; other lines
        // throw on the first.
        const bool known = code == slotcode::kHidden || slotcode::IsTarget(code) || slotcode::IsBoard(code) ||
                           (code == slotcode::kTrophy && trophiesLeft-- > 0);
        if (!known) throw LayoutMisfit(fmt::format("stray slot code {}", code));
    }
}

}  // namespace

void TargetManager::OnCreate() {
    object().GetOrAdd<ParticleManager>();
}

void TargetManager::LoadLevel(int level, ECreateType _eCreateType) {
    Level = level;
    eCreateType = _eCreateType;
    PadTrophyLists();
    try {
        try {
            Build();
        } catch (const LayoutMisfit& misfit) {
            Log::Error("The stored layout of level {} does not fit ({}); drawing a new one", level, misfit.what());
            // Without stored lines the second Build takes the drawing path, and its Clear removes
            // whatever the first one had already put up.
            StoredLines(level).clear();
            Build();
        }
    } catch (const UnbuildableLevel& failure) {
        Log::Error("Level {} cannot be built: {}", level, failure.what());
        Clear();
        TrophyID = 0;
    }
}

void TargetManager::Clear() {
    // A pending WaitToBroken would otherwise wake in the next level and lower a counter there, or
    // throw on an index that is gone.
    StopAllRoutines();
    for (const Ref<GameObject>& anchor : polePosList) {
        // Walks a copy, since SetParent takes each support out of the anchor's own list.
        for (GameObject* support : std::vector(anchor->children())) {
            // Out of the way at once: it is destroyed only at the end of the frame.
            support->SetActive(false);
            support->SetParent(&object());
            Destroy(*support);
        }
    }
    for (const Ref<GameObject>& stand : standList)
        if (stand) stand->SetActive(false);
    levelInfo = {};
    levelTrophyDic.clear();
    targetLineNum.clear();
    targetAmount = targetNowNum = endLine = 0;
    isSaved = false;
}

void TargetManager::Build() {
    const std::vector<LevelData>& rows = DataManager::Instance().list_LevelData;
    if (size_t(Level) >= rows.size()) throw UnbuildableLevel("it is not in the level table");
    const LevelData& row = rows[size_t(Level)];
    levelCoefficient = row.Difficult;
    linemax = row.LineMax;
    linemin = row.LineMin;
    TrophyID = row.TrophyLevel;
    Log::Info("TrophyID{}", TrophyID);

    Clear();
    levelInfo.levelCoefficient = levelCoefficient;
    levelInfo.eCreateType = eCreateType;
    SetLevel(linemax);
    FakeInit();
    if (eCreateType == kMixed) {
        appearLevelDic.clear();
        for (const LineKind& kind : LineKinds())
            appearLevelDic.push_back({kind.kind, kind.firstLevel, kLastMixedLevel});
    }

    // Runs for a stored level too; ApplyStoredLayout then replaces the motion levels and, in mixed
    // mode, the kinds of the stored lines.
    PlanLines();
    ApplyStoredLayout();
    // Catches drawn lines only: a stored line beyond the anchors has already thrown LayoutMisfit,
    // which leads to a redraw instead of an empty level.
    if (endLine > int(polePosList.size())) throw UnbuildableLevel(fmt::format("line {} has no anchor", endLine));
    PlanSlots();
    CreateLines();
    targetNowNum = targetAmount;
}

void TargetManager::PlanLines() {
    if (linemax < linemin) std::swap(linemax, linemin);
    // A single line is widened by the one below: 3 to 3 becomes 2 to 3. For 0 to 0 linemin becomes
    // -1, and the next check returns without drawing.
    if (linemax == linemin) linemin = linemax - 1;
    if (levelCoefficient < 1 || linemin < 0) return;

    const std::vector<int> draws = MotionBudget(levelCoefficient, linemin, linemax).DrawAll();
    std::string drawn;
    for (int draw : draws) drawn += fmt::format("{}_", draw);
    Log::Error("各层难度 ：{}", drawn);

    std::vector<ECreateType> eligible;
    if (eCreateType == kMixed) {
        for (const LevelWindow& window : appearLevelDic)
            if (window.first <= Level && Level <= window.last) eligible.push_back(window.kind);
        if (eligible.empty()) throw UnbuildableLevel("no kind of support may appear on it");
        levelInfo.levelMixedList.assign(draws.size(), ECreateType::Null);
    }
    for (size_t i = 0; i < draws.size(); ++i) {
        if (draws[i] == kEmptyLine) continue;
        endLine = int(i) + 1;
        levelInfo.levelDicValue[endLine] = draws[i] - 1;
        if (!eligible.empty()) levelInfo.levelMixedList[i] = eligible[size_t(Random::Range(0, int(eligible.size())))];
        Log::Info("第{}行_难度系数{}", endLine, draws[i] - 1);
    }
}

void TargetManager::ApplyStoredLayout() {
    const std::map<int, LevelSaveInfo>& lines = StoredLines(Level);
    isSaved = !lines.empty();
    if (!isSaved) return;

    endLine = lines.rbegin()->first;
    // The map is sorted by line number, so checking its first and last keys covers the lines
    // between them.
    if (lines.begin()->first < 1 || endLine > int(polePosList.size())) throw LayoutMisfit("no such line");
    levelInfo.levelDicValue.clear();
    std::vector<ECreateType>& kinds = levelInfo.levelMixedList;
    for (const auto& [line, record] : lines) {
        levelInfo.levelDicValue[line] = record.difficulty;
        if (eCreateType == kMixed) {
            if (!FindLineKind(record.etype)) throw LayoutMisfit("no such kind");
            if (int(kinds.size()) < line) kinds.resize(size_t(line), ECreateType::Null);
            kinds[size_t(line - 1)] = record.etype;
        }
        // Comes after the kind is stored, because KindOfLine reads it from that list in mixed
        // mode.
        CheckStoredLine(record, KindOfLine(line), line == endLine && TrophyID != 0);
    }
}

void TargetManager::PlanSlots() {
    // A budget of 20 gives 11 slots in all, so three lines get 3 each and the remainder is
    // dropped. A budget of 4 gives 3, and the single slot for each of three lines is raised to 2.
    // A replay keeps its stored counts.
    const int allSlots = std::clamp(levelCoefficient / 2 + 1, 1, 64);
    for (const auto& [line, motion] : levelInfo.levelDicValue) {
        // Creates the record on a first build, which is what makes the next build of this level a
        // replay.
        LevelSaveInfo& record = StoredLines(Level)[line];
        const int share = allSlots / int(levelInfo.levelDicValue.size());
        if (!isSaved) record.TargetNum = std::clamp(share, kFewestSlots, MostSlots(KindOfLine(line)));
        std::map<int, DanglingTarget>& slots = levelInfo.currentDataDic[line];
        for (int number = 1; number <= record.TargetNum; ++number) slots.try_emplace(number);
    }
}

void TargetManager::CreateLines() {
    if (!CreatesLines(eCreateType)) return Log::Error("不进行生成");
    for (const auto& [line, motion] : levelInfo.levelDicValue) CreateLine(KindOfLine(line), line);
    if (isSaved && levelInfo.grade == 0) throw LayoutMisfit("nothing on it scores");
}

ECreateType TargetManager::KindOfLine(int line) const {
    return eCreateType == kMixed ? levelInfo.levelMixedList.at(size_t(line - 1)) : eCreateType;
}

void TargetManager::CreateLine(ECreateType kind, int line) {
    const LineKind* row = FindLineKind(kind);
    if (!row) return;
    PoleControl& support = CreatePole(line, row->templateName);
    if (row->trait == LineKind::kSetsKind) support.SetLevelInfoType(kind);
    SetUp(support);
}

PoleControl& TargetManager::CreatePole(int line, std::string_view name) {
    Log::Error("{}", name);
    const Template source = AssetManager::LoadAssetsFormResource<Template>(ModelPath(name));
    if (!source) throw UnbuildableLevel(fmt::format("there is no template {}", name));

    const auto index = size_t(line - 1);
    if (index < standList.size() && standList[index]) standList[index]->SetActive(true);
    GameObject& anchor = *polePosList.at(index);
    auto& support = Instantiate(source, anchor.position(), anchor.rotation(), &anchor).Need<PoleControl>();
    support.line = line;
    support.isEndLine = line == endLine;
    return support;
}

void TargetManager::SetUp(PoleControl& support) {
    support.Init();
    support.GetAllMetalPole();
}

GameObject& TargetManager::CreateTrophy() const {
    GameObject& trophy = Instantiate(AssetManager::LoadAssetsFormResource<Template>(ModelPath("奖杯")));
    // Children count from 0 and trophies from 1: TrophyID 2 shows child 1 and hides the rest, and
    // 0 hides them all.
    for (int i = 0; i < trophy.childCount(); ++i) trophy.child(i).SetActive(i + 1 == TrophyID);
    return trophy;
}

void TargetManager::StartWaitToBroken(int line) {
    StartRoutine(WaitToBroken(line));
}

Routine TargetManager::WaitToBroken(int line) {
    co_await Seconds(kBreakDelay);
    --targetLineNum.at(size_t(line));
}

void TargetManager::OpenCurrentLevel(int _level, ECreateType type) {
    LoadLevel(_level < 0 ? Level : _level, type);
}

void TargetManager::RemakeCurrentLevel(int _level, ECreateType type) {
    // Erasing comes first, or the build would replay the old layout. The first save records the
    // erasure before the build starts; the second keeps the new draw.
    SaveData::Instance().SaveLevelDic.erase(_level < 0 ? Level : _level);
    SaveManager::Save();
    OpenCurrentLevel(_level, type);
    SaveManager::Save();
}

void TargetManager::ClearAllLevel() {
    SaveData::Instance().SaveLevelDic.clear();
    SaveManager::Save();
}

GameObject& TargetManager::CreateObject(std::string_view path, Vec3 position, Quat rotation, bool temp) {
    const Template source = AssetManager::LoadAssetsFormResource<Template>(path);
    if (!temp) return Instantiate(source, position, rotation);
    GameObject& pooled = GameObjectPool::Instance().CreateObject(source, position, rotation);
    pooled.SetParent(&GameManager::Instance().object().At("ParticlePool"));
    return pooled;
}

}  // namespace corvenly
