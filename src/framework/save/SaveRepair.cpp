#include "framework/save/SaveRepair.h"

#include <algorithm>
#include <set>

#include "framework/data/GameTables.h"
#include "framework/save/SaveData.h"

namespace corvenly {
namespace {

// Far beyond what play reaches, and far below where a sum overflows.
constexpr int kMostMoney = 1'000'000'000;
constexpr int kMostUpgrades = 10'000;
constexpr int kMostOnCard = 1'000'000;
// A full load is a few dozen shots, and a battle shows a picture for each: a wild load would stall it.
constexpr int kMostShots = 1000;
constexpr size_t kLongestName = 256;  // bytes
constexpr float kMostSensitivity = 10;

// What a new record can draw.
constexpr int kShortestRanking = 150'005, kLongestRanking = 200'004;
constexpr int kMostStars = 3;

// Outer bounds of a layout; the level builder checks that it fits its supports.
constexpr int kMostLines = 32, kMostSlots = 256, kTopMotionLevel = 3;
constexpr int kHiddenSlot = -1, kLastBoardSlot = 43, kTrophySlot = 100;

bool Within(int value, int lowest, int highest) {
    return value >= lowest && value <= highest;
}

template <class T>
void Limit(T& value, std::type_identity_t<T> lowest, std::type_identity_t<T> highest) {
    value = std::max(lowest, std::min(value, highest));
}

int LastIndex(const auto& list) {
    return int(list.size()) - 1;
}

void RepairProfile(SaveData& record) {
    Limit(record.totalRank, kShortestRanking, kLongestRanking);
    record.SetNowRank(std::clamp(record.nowRank(), 1, record.totalRank));
    record.SetCountry(std::clamp(record.country(), 0, SaveData::kCountryCount - 1));

    std::string name = record.playerName();
    std::erase_if(name, [](unsigned char c) { return c < ' '; });
    size_t length = std::min(name.size(), kLongestName);
    while (length > 0 && (name[length] & 0xC0) == 0x80) --length;  // not inside a UTF-8 character
    record.SetPlayerName(name.substr(0, length));

    Limit(record.BgmVolume, 0, 1);
    Limit(record.EffectVolume, 0, 1);
    Limit(record.SensitivityVolume, 0, kMostSensitivity);
    if (!Within(record.AllowUserConsent, -1, 2)) record.AllowUserConsent = 0;
}

void RepairOnlineTime(OnlineTimeLogdata& log) {
    Limit(log.online_time_log_index, 0, LastIndex(log.time_log_list));
    log.OnlineTimeLogSendTime = std::max(0, log.OnlineTimeLogSendTime);
}

void RepairWallets(SaveData& record) {
    record.SetMoney(std::clamp(record.money(), 0, kMostMoney));
    Limit(record.CurrentMoney, 0, kMostMoney);
    for (int* level : {&record.addMoneyLevel, &record.addShizixingLevel, &record.addXiaoqiuLevel})
        Limit(*level, 0, kMostUpgrades);
}

void RepairProgress(SaveData& record, const std::vector<LevelData>& levels) {
    Limit(record.completeLevel, 0, LastIndex(levels));
    Limit(record.lastTotalStar, 0, kMostStars * int(levels.size()));
    if (record.list_LevelStarCount.size() > levels.size()) record.list_LevelStarCount.resize(levels.size());
    for (int& stars : record.list_LevelStarCount) Limit(stars, 0, kMostStars);
}

/// The two lists are read and padded in pairs.
void RepairTrophies(SaveData& record, const std::vector<TrophyData>& trophies) {
    std::vector<bool>& won = record.List_TrophyGet.items();
    std::vector<int>& recharge = record.List_TrophyTime.items();
    const size_t count = std::min(trophies.size(), std::max(won.size(), recharge.size()));
    won.resize(count);
    recharge.resize(count);
    for (size_t i = 0; i < count; ++i) Limit(recharge[i], 0, trophies[i].Time);
}

void RepairCard(CardData& card, const WeaponData& weapon) {
    if (card.CurrentBulletNumber < 1) card.CurrentBulletNumber = weapon.Bullet;
    if (card.CurrentCardPower < 1) card.CurrentCardPower = weapon.Power;
    Limit(card.CurrentBulletNumber, 0, kMostShots);
    for (int* amount : {&card.CurrentCardNumber, &card.CurrentCardPower}) Limit(*amount, 0, kMostOnCard);
    Limit(card.CurrentCardLevel, 1, CardData::kTopLevel);
    Limit(card.CardSlider, 0, kMostOnCard);
}

void RepairWeapons(SaveData& record, const std::vector<WeaponData>& weapons) {
    std::set<int> owned;
    std::vector<int> listed;
    for (int index : record.List_WeaponGot)
        if (Within(index, 0, LastIndex(weapons)) && owned.insert(index).second) listed.push_back(index);
    record.List_WeaponGot.items() = listed;
    // Weapon 0 is a starter, which every player is granted.
    if (!owned.contains(record.nowSelectWeapon)) record.nowSelectWeapon = 0;

    auto stored = std::exchange(record.AllGotcardsData, {});
    for (int index = 0; const WeaponData& weapon : weapons) {
        std::shared_ptr<CardData> card = stored[weapon.Name];
        if (owned.contains(index++) && !card) card = std::make_shared<CardData>();
        if (!card) continue;
        RepairCard(*card, weapon);
        record.AllGotcardsData[weapon.Name] = card;
    }
}

bool IsSlotCode(int code) {
    return Within(code, kHiddenSlot, kLastBoardSlot) || code == kTrophySlot;
}

bool IsPossibleLine(const std::pair<const int, LevelSaveInfo>& entry) {
    const auto& [line, info] = entry;
    return Within(line, 1, kMostLines) && Within(int(info.etype), 0, int(ECreateType::混合生成) - 1) &&
           Within(info.difficulty, 0, kTopMotionLevel) && Within(info.TargetNum, 0, kMostSlots) &&
           info.PoleActionList.size() <= kMostSlots && std::ranges::all_of(info.PoleActionList, IsSlotCode);
}

void RepairLayouts(SaveData& record, const std::vector<LevelData>& levels) {
    std::erase_if(record.SaveLevelDic, [&](const auto& entry) {
        const auto& [level, lines] = entry;
        return !Within(level, 0, LastIndex(levels)) || lines.empty() || !std::ranges::all_of(lines, IsPossibleLine);
    });
}

}  // namespace

void BringIntoRange(SaveData& record, const GameTables& tables) {
    // No bullet flies at the start, even if one did when the file was written.
    record.isScore = true;
    RepairProfile(record);
    RepairOnlineTime(record.OnlineTimeLog);
    RepairWallets(record);
    RepairProgress(record, tables.list_LevelData);
    RepairTrophies(record, tables.list_TrophyData);
    RepairWeapons(record, tables.list_WeaponData);
    RepairLayouts(record, tables.list_LevelData);
}

}  // namespace corvenly
