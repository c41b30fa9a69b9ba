/*
 * Fills the slots and boards of a support, either by replaying the codes stored for its line or by
 * drawing new ones. The drawing functions turn each choice into a code and place the object from
 * that code, so a replay rebuilds the same kinds. `TargetLoadLogic` chooses between the two ways
 * and writes a new line back to the save data. Placing also adds to the totals of the level's
 * `TargetManager`, so it is not free of side effects.
 */
#include "targetmode/supports/PoleTools.h"

#include "engine/physics3d/Rigidbody.h"
#include "framework/save/SaveData.h"
#include "targetmode/levels/TargetManager.h"
#include "targetmode/supports/SupportInfo.h"

namespace corvenly {
namespace {

/// Of a support that shows only its planned number of targets, so many slots may be hidden.
constexpr int kHideableSlots = 4;

bool Contains(const std::vector<int>& numbers, int number) {
    return std::ranges::find(numbers, number) != numbers.end();
}

void PlaceTarget(GameObject& slot, int code) {
    const ETargetType kind = slotcode::TargetOf(code);
    GameObject& holder = slot.child(0);
    auto& info = holder.Need<TargetInfo>();
    info.type = kind;
    info.targetHP = PoleTools::GetTargetHP(kind);
    // The holder's children stand in the order of `ETargetType`, so the child whose index equals
    // the kind is the one shown.
    for (int i = 0; i < holder.childCount(); ++i) holder.child(i).SetActive(i == int(kind));

    TargetManager& level = TargetManager::Instance();
    // The totals grow with each call, so a slot must be filled only once per loading of the level.
    level.levelInfo.grade += PoleTools::GetTargetGrade(kind);
    ++level.targetAmount;
}

void PlaceTrophy(GameObject& slot, Vec3 localPosition) {
    slot.child(0).SetActive(false);
    GameObject& trophy = TargetManager::Instance().CreateTrophy();
    trophy.SetParent(&slot);
    trophy.SetLocalPosition(localPosition);
}

void PlaceBoard(GameObject& board, int code) {
    const EDamBoardType kind = slotcode::BoardOf(code);
    const Ref<DamBoardInfo> info = board.GetInChildren<DamBoardInfo>();
    info->type = kind;
    info->boardHP = PoleTools::GetTargetHP(kind);
    const std::string name = EnumName(kind);
    // The looks are matched by name, so each child must be named exactly like its enumerator; a
    // kind without such a child shows nothing.
    for (GameObject* look : info->object().children()) look->SetActive(look->name() == name);
    if (auto* body = info->object().GetInParent<Rigidbody>()) body->mass = float(PoleTools::GetBoardMass(kind));
}

ETargetType DrawAnyKind() {
    return ETargetType(Random::Range(0, PoleTools::randomMax));
}

/// Any kind but the bullet supply.
ETargetType DrawTargetKind() {
    ETargetType kind;
    do {
        kind = DrawAnyKind();
    } while (kind == ETargetType::子弹补给);
    return kind;
}

// Trophy numbers count from 1 and the list from 0, so number 1 is entry 0 and number 0 means no
// record.
bool HasTrophyRecord(int trophyId) {
    return trophyId >= 1 && trophyId <= SaveData::Instance().List_TrophyGet.size();
}

bool TrophyIsToBeWon(int trophyId) {
    return HasTrophyRecord(trophyId) && !SaveData::Instance().List_TrophyGet[trophyId - 1];
}

void CheckFit(const std::vector<int>& codes, size_t slots, size_t boards) {
    // The total alone is not enough: five target codes match four slots and one board in number,
    // yet leave the board without a code.
    const auto boardCodes = size_t(std::ranges::count_if(codes, slotcode::IsBoard));
    if (boardCodes != boards || codes.size() != slots + boards)
        throw LayoutMisfit(fmt::format("{} codes for {} slots and {} boards", codes.size(), slots, boards));
}

void RunIfGiven(const std::function<void()>& step) {
    if (step) step();
}

}  // namespace

int PoleTools::Range(int _min, int _max) {
    // `Random::Range` leaves out its upper end, hence the 1: `Range(0, 1)` gives 0 or 1.
    return Random::Range(_min, _max + 1);
}

std::vector<int> PoleTools::AddRandomValue(int _num, int _max) {
    // The -1 matches no slot number, so callers can search the result without a special case. The
    // check also keeps the loop below from running forever, as it would when looking for five
    // distinct numbers among four.
    if (_num <= 0 || _num > _max) return {-1};
    std::vector<int> drawn;
    while (int(drawn.size()) < _num) {
        const int number = Range(1, _max);
        if (!Contains(drawn, number)) drawn.push_back(number);
    }
    return drawn;
}

void PoleTools::TargetLoadLogic(int line, LevelSaveInfo& _levelInfo, const ObjectList& diban, const ObjectList& board,
                                const LoadSteps& steps) {
    TargetManager& level = TargetManager::Instance();
    // This is a reference into the save data, so the assignment at the end of the new-line branch
    // is what stores the layout.
    LevelSaveInfo& stored = SaveData::Instance().SaveLevelDic[level.Level][line];

    // Runs before anything reads the lists, so a support can still fill or shorten them here.
    RunIfGiven(steps.ExtraMain);
    if (!stored.PoleActionList.empty()) {
        _levelInfo = stored;
        RunIfGiven(steps.ExtraIsSaved);
        // Checked before the replay, so a misfit throws before any slot is filled or counted.
        CheckFit(stored.PoleActionList, diban.size(), board.size());
        LoadSceneByData(stored.PoleActionList, diban, board);
        steps.SetTargetAction(stored.difficulty);
    } else {
        RunIfGiven(steps.ExtraNotSaved);
        steps.InitPos();
        _levelInfo.difficulty = level.levelInfo.levelDicValue.at(line);
        _levelInfo.TargetNum = stored.TargetNum;
        steps.SetTargetAction(_levelInfo.difficulty);
        // What a newer build keeps in the layout stays with it.
        UnknownMembers unknown = std::move(stored.unknown);
        stored = _levelInfo;
        stored.unknown = std::move(unknown);
    }
    // Comes after `SetTargetAction` in both branches, because it derives the last applied values
    // from the switches set there.
    steps.FakeInit();

    if (int(level.targetLineNum.size()) < line) level.targetLineNum.resize(size_t(line));
    level.targetLineNum[size_t(line - 1)] = int(diban.size() + board.size());
}

std::vector<int> PoleTools::AppearTargetType(int line, const ObjectList& _dibanList, bool _targetNumChange) {
    TargetManager& level = TargetManager::Instance();
    const int count = int(_dibanList.size());
    Log::Info("第{}行有{}个靶子", line, count);
    Log::Error(" TargetManager.Instance.EndLine__{}", level.endLine);

    // With -1 no index matches, so lines other than the end line never get the trophy.
    const int trophySlot = line == level.endLine && count > 0 ? Random::Range(0, count) : -1;
    const int planned = int(level.levelInfo.currentDataDic[line].size());
    // A plan of 3 targets hides one of the first four slots, and a plan of 1 hides three. A plan
    // of 4 or more asks for none or fewer, which gives just -1 and hides nothing.
    const std::vector<int> hidden = AddRandomValue(kHideableSlots - planned, kHideableSlots);

    std::vector<int> codes;
    for (const Ref<GameObject>& slot : _dibanList) {
        const int index = int(codes.size());
        // Tested before hiding, so the trophy's slot stays shown even if its number was drawn as
        // hidden. Once the trophy is owned, the slot is treated like the others.
        if (index == trophySlot && TrophyIsToBeWon(level.TrophyID)) {
            codes.push_back(slotcode::kTrophy);
            PlaceTrophy(*slot, slot->child(0).localPosition());
            ++level.targetAmount;
        } else if (_targetNumChange && Contains(hidden, index + 1)) {
            codes.push_back(slotcode::kHidden);
            slot->SetActive(false);
        } else {
            codes.push_back(slotcode::Of(DrawTargetKind()));
            PlaceTarget(*slot, codes.back());
        }
    }
    return codes;
}

std::vector<int> PoleTools::AppearBoardType(int /*_line*/, const ObjectList& _boardList) {
    std::vector<int> codes;
    for (const Ref<GameObject>& board : _boardList) {
        codes.push_back(slotcode::Of(EDamBoardType(Random::Range(0, boardMax))));
        PlaceBoard(*board, codes.back());
    }
    return codes;
}

void PoleTools::LoadSceneByData(const std::vector<int>& _saveData, const ObjectList& _dibanList,
                                const ObjectList& _boardList) {
    // Slots and boards advance separately, so their codes may be mixed in the list; only the order
    // within each sort matters.
    auto nextSlot = _dibanList.begin();
    auto nextBoard = _boardList.begin();
    for (int code : _saveData) {
        if (slotcode::IsBoard(code)) {
            if (nextBoard != _boardList.end()) PlaceBoard(**nextBoard++, code);
            continue;
        }
        // Goes on instead of stopping, since codes for boards may still follow.
        if (nextSlot == _dibanList.end()) continue;
        GameObject& slot = **nextSlot++;
        if (code == slotcode::kTrophy) {
            PlaceTrophy(slot, {});
        } else if (code < 0) {
            slot.SetActive(false);
        } else {
            PlaceTarget(slot, code);
        }
    }
}

void PoleTools::OnTrophyBroken() {
    const TargetManager& level = TargetManager::Instance();
    if (!HasTrophyRecord(level.TrophyID)) return Log::Error("Level {} has no trophy to win", level.Level);

    SaveData& save = SaveData::Instance();
    save.List_TrophyGet[level.TrophyID - 1] = true;
    auto& lines = save.SaveLevelDic[level.Level];
    const auto endLine = lines.find(level.endLine);
    if (endLine == lines.end()) return;
    // Without this a replay of the stored line would bring the trophy back. Only the stored code
    // changes, not the scene. The new kind may be the bullet supply, which a first draw excludes.
    for (int& code : endLine->second.PoleActionList)
        if (code == slotcode::kTrophy) code = slotcode::Of(DrawAnyKind());
}

}  // namespace corvenly
