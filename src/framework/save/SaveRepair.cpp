#include "framework/save/SaveRepair.h"

#include <fmt/core.h>

#include <algorithm>
#include <iterator>
#include <limits>
#include <ranges>
#include <set>

#include "framework/data/GameTables.h"
#include "framework/data/TargetKinds.h"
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

// Outer bounds of a layout; the level builder checks that it fits its supports. A level has at most five lines of at
// most eight slots, and a line's boards come on top of its targets.
constexpr int kMostLines = 8, kMostSlots = 64, kTopMotionLevel = 3;

// A record written by a build with longer tables keeps what this build does not know, up to these many more levels,
// weapons and trophies than its tables hold. What lies beyond them no play could have made.
constexpr int kSpareLevels = 1000, kSpareWeapons = 64, kSpareTrophies = 64;
// A weapon's name in a card map.
constexpr size_t kLongestWeaponName = 64;        // bytes
constexpr int kLongestRecharge = 7 * 24 * 3600;  // seconds
// The online-time log gains an interval a minute at most, and is emptied each time it is posted.
constexpr size_t kMostIntervals = 10'000;
// A reward waiting for its choice is a few thousand coins at most; boxes and their cards wait a few at a time.
constexpr int kMostReward = 1'000'000;
constexpr size_t kMostWaitingCards = 1000;
// The stage page has three box slots; a later build may have a few more. A box waits for a slot, or for the answer to
// whether to open it for an ad, one won level at a time.
constexpr size_t kMostBoxSlots = 16;
constexpr int kMostWaitingBoxes = int(kMostBoxSlots);

/// The notes of what was changed, and the numbers that the reader cut to fit, as the file has them, by member.
struct Notes : std::vector<std::string> {
    const std::map<std::string, std::string>* cut = nullptr;
    /// The members of `cut` that a note names already.
    std::set<std::string, std::less<>> named;

    /// A value as the file has it.
    template <class T>
    std::string AsFound(std::string_view member, const T& value) {
        if (cut)
            if (const auto found = cut->find(std::string(member)); found != cut->end()) {
                named.emplace(member);
                return found->second;
            }
        return fmt::format("{}", value);
    }
};

bool Within(int value, int lowest, int highest) {
    return value >= lowest && value <= highest;
}

template <class T>
void Limit(T& value, std::type_identity_t<T> lowest, std::type_identity_t<T> highest) {
    value = std::max(lowest, std::min(value, highest));
}

/// `Limit` for a value as the file has it, where no play could leave one outside the range: a change is noted.
template <class T>
void Limit(T& value, std::type_identity_t<T> lowest, std::type_identity_t<T> highest, std::string_view member,
           Notes& notes) {
    const T kept = std::max(lowest, std::min(value, highest));
    if (kept == value) return;
    notes.push_back(fmt::format("{} ({} is beyond the {} to {} that play makes, set to {})", member,
                                notes.AsFound(member, value), lowest, highest, kept));
    value = kept;
}

/// The same for a member with a setter.
void LimitProperty(SaveData& record, int (SaveData::*get)() const, void (SaveData::*set)(int), int lowest, int highest,
                   std::string_view member, Notes& notes) {
    int value = (record.*get)();
    Limit(value, lowest, highest, member, notes);
    (record.*set)(value);
}

int LastIndex(const auto& list) {
    return int(list.size()) - 1;
}

/// Cuts a list to `most` entries, with a note.
template <class List>
void Bound(List& list, size_t most, const char* member, Notes& notes) {
    if (list.size() <= most) return;
    notes.push_back(
        fmt::format("{} ({} entries beyond the {} that play can make, dropped)", member, list.size() - most, most));
    list.resize(most);
}

void RepairProfile(SaveData& record, Notes& notes) {
    // A player with every star stands above the whole list, at place 0.
    Limit(record.totalRank, kShortestRanking, kLongestRanking, "totalRank", notes);
    LimitProperty(record, &SaveData::nowRank, &SaveData::SetNowRank, 0, record.totalRank, "NowRank", notes);
    LimitProperty(record, &SaveData::country, &SaveData::SetCountry, 0, SaveData::kCountryCount - 1, "Country", notes);

    std::string name = record.playerName();
    std::erase_if(name, [](unsigned char c) { return c < ' '; });
    size_t length = std::min(name.size(), kLongestName);
    while (length > 0 && (name[length] & 0xC0) == 0x80) --length;  // not inside a UTF-8 character
    name.resize(length);
    if (name != record.playerName()) {
        notes.push_back(fmt::format("PlayerName ({} bytes with control characters or beyond the {} kept, cut to {})",
                                    record.playerName().size(), kLongestName, name.size()));
        record.SetPlayerName(std::move(name));
    }

    Limit(record.BgmVolume, 0, 1, "BgmVolume", notes);
    Limit(record.EffectVolume, 0, 1, "EffectVolume", notes);
    Limit(record.SensitivityVolume, 0, kMostSensitivity, "SensitivityVolume", notes);
    if (!Within(record.AllowUserConsent, -1, 2)) {
        notes.push_back(fmt::format("AllowUserConsent ({} is no answer, asked again)", record.AllowUserConsent));
        record.AllowUserConsent = 0;
    }

    if (record.DeepLinkUri.size() > SaveData::kLongestDeepLink) {
        notes.push_back(fmt::format("DeepLinkUri ({} bytes, beyond the {} of a link, dropped)",
                                    record.DeepLinkUri.size(), SaveData::kLongestDeepLink));
        record.DeepLinkUri.clear();
    }
}

void RepairOnlineTime(OnlineTimeLogdata& log, Notes& notes) {
    // The newest intervals are the ones still to be posted.
    if (log.time_log_list.size() > kMostIntervals) {
        notes.push_back(fmt::format("OnlineTimeLog ({} intervals beyond the {} that play can make, dropped)",
                                    log.time_log_list.size() - kMostIntervals, kMostIntervals));
        const auto cut = int(log.time_log_list.size() - kMostIntervals);
        log.time_log_list.erase(log.time_log_list.begin(), log.time_log_list.begin() + cut);
        log.online_time_log_index -= cut;
    }
    Limit(log.online_time_log_index, 0, LastIndex(log.time_log_list));
    Limit(log.OnlineTimeLogSendTime, 0, std::numeric_limits<int>::max(), "OnlineTimeLog.OnlineTimeLogSendTime", notes);
}

void RepairWallets(SaveData& record, Notes& notes) {
    LimitProperty(record, &SaveData::money, &SaveData::SetMoney, 0, kMostMoney, "Money", notes);
    Limit(record.CurrentMoney, 0, kMostMoney, "CurrentMoney", notes);
    Limit(record.addMoneyLevel, 0, kMostUpgrades, "addMoneyLevel", notes);
    Limit(record.addShizixingLevel, 0, kMostUpgrades, "addShizixingLevel", notes);
    Limit(record.addXiaoqiuLevel, 0, kMostUpgrades, "addXiaoqiuLevel", notes);
}

/// Rewards waiting for a choice are paid at the next start, so a wild one would pay out of all measure. Each is held to
/// what play can leave in it, when the game says so, and to what any record holds.
void RepairPending(PendingRewards& pending, const std::vector<WeaponData>& weapons, const WaitingRewardBounds* waiting,
                   Notes& notes) {
    const auto most = [waiting](int PendingRewards::*member, int bound) {
        return waiting ? std::min(waiting->most.*member, bound) : bound;
    };
    struct Amount {
        int PendingRewards::*member;
        const char* name;
        int bound;
    };
    const Amount amounts[] = {
        {&PendingRewards::LevelCoins, "Pending.LevelCoins", kMostReward},
        {&PendingRewards::LevelBoxes, "Pending.LevelBoxes", kMostWaitingBoxes},
        {&PendingRewards::WalletCash, "Pending.WalletCash", kMostReward},
        {&PendingRewards::WheelCoins, "Pending.WheelCoins", kMostReward},
        {&PendingRewards::RevenueCoins, "Pending.RevenueCoins", kMostReward},
        {&PendingRewards::RateCash, "Pending.RateCash", kMostReward},
        {&PendingRewards::AskedBoxes, "Pending.AskedBoxes", kMostWaitingBoxes},
    };
    for (const Amount& amount : amounts)
        Limit(pending.*amount.member, 0, most(amount.member, amount.bound), amount.name, notes);
    // Cards of a weapon that a longer table has stay waiting for a build that has it.
    const size_t before = pending.BoxCards.size();
    std::erase_if(pending.BoxCards, [&](int card) { return !Within(card, 0, LastIndex(weapons) + kSpareWeapons); });
    if (pending.BoxCards.size() != before)
        notes.push_back(
            fmt::format("Pending.BoxCards ({} cards of no weapon, dropped)", before - pending.BoxCards.size()));
    Bound(pending.BoxCards, waiting ? std::min(waiting->most.BoxCards.size(), kMostWaitingCards) : kMostWaitingCards,
          "Pending.BoxCards", notes);
}

/// Progress past the end of a shorter table is kept: the places that use it check it against the table.
void RepairProgress(SaveData& record, const std::vector<LevelData>& levels, Notes& notes) {
    const int mostLevels = int(levels.size()) + kSpareLevels;
    // Beyond any table, the completed level is no count of play: the last level with stars is, as far as it goes.
    if (!Within(record.completeLevel, 0, mostLevels - 1)) {
        const auto starred =
            std::ranges::find_if(record.list_LevelStarCount | std::views::reverse, [](int stars) { return stars > 0; });
        const int last = std::min(int(std::distance(starred, record.list_LevelStarCount.rend())) - 1, mostLevels - 1);
        notes.push_back(
            fmt::format("completeLevel ({} is beyond the {} levels that any table has, set to {}, the "
                        "last level with stars)",
                        notes.AsFound("completeLevel", record.completeLevel), mostLevels, std::max(last, 0)));
        record.completeLevel = std::max(last, 0);
    }
    Limit(record.lastTotalStar, 0, kMostStars * mostLevels, "lastTotalStar", notes);
    Bound(record.list_LevelStarCount, size_t(mostLevels), "list_LevelStarCount", notes);
    for (size_t i = 0; i < record.list_LevelStarCount.size(); ++i)
        Limit(record.list_LevelStarCount[i], 0, kMostStars, fmt::format("list_LevelStarCount[{}]", i), notes);
}

/// The two lists are read and padded in pairs.
void RepairTrophies(SaveData& record, const std::vector<TrophyData>& trophies, Notes& notes) {
    std::vector<bool>& won = record.List_TrophyGet.items();
    std::vector<int>& recharge = record.List_TrophyTime.items();
    const size_t most = trophies.size() + kSpareTrophies;
    Bound(won, most, "List_TrophyGet", notes);
    Bound(recharge, most, "List_TrophyTime", notes);
    const size_t count = std::max(won.size(), recharge.size());
    won.resize(count);
    recharge.resize(count);
    for (size_t i = 0; i < count; ++i)
        Limit(recharge[i], 0, i < trophies.size() ? trophies[i].Time : kLongestRecharge,
              fmt::format("List_TrophyTime[{}]", i), notes);
}

/// A card from the file is noted under `name` when a value is cut; a card made here is not.
void RepairCard(CardData& card, const WeaponData* weapon, const std::string& name, Notes* notes) {
    if (weapon && card.CurrentBulletNumber < 1) card.CurrentBulletNumber = weapon->Bullet;
    if (weapon && card.CurrentCardPower < 1) card.CurrentCardPower = weapon->Power;
    Notes unnoted;
    Notes& noted = notes ? *notes : unnoted;
    const auto member = [&name](const char* key) { return fmt::format("AllGotcardsData entry \"{}\".{}", name, key); };
    Limit(card.CurrentBulletNumber, 0, kMostShots, member("CurrentBulletNumber"), noted);
    Limit(card.CurrentCardNumber, 0, kMostOnCard, member("CurrentCardNumber"), noted);
    Limit(card.CurrentCardPower, 0, kMostOnCard, member("CurrentCardPower"), noted);
    Limit(card.CurrentCardLevel, notes ? 0 : 1, CardData::kTopLevel, member("CurrentCardLevel"), noted);
    if (card.CurrentCardLevel < 1) card.CurrentCardLevel = 1;
    Limit(card.CardSlider, 0, kMostOnCard, member("CardSlider"), noted);
}

/// Keeps the entries of the weapons in the table and, of the others, as many as a longer table could have, in key
/// order.
template <class T>
void BoundByWeapon(std::map<std::string, T>& map, const std::vector<WeaponData>& weapons, const char* member,
                   Notes& notes) {
    std::set<std::string_view> known;
    for (const WeaponData& weapon : weapons) known.insert(weapon.Name);
    size_t spare = kSpareWeapons, dropped = 0;
    std::erase_if(map, [&](const auto& entry) {
        const bool kept = known.contains(entry.first) || (entry.first.size() <= kLongestWeaponName && spare > 0);
        if (kept && !known.contains(entry.first)) --spare;
        dropped += kept ? 0 : 1;
        return !kept;
    });
    if (dropped > 0)
        notes.push_back(fmt::format("{} ({} entries of weapons beyond the {} that a table could add, dropped)", member,
                                    dropped, kSpareWeapons));
}

void RepairWeapons(SaveData& record, const std::vector<WeaponData>& weapons, Notes& notes) {
    std::set<int> owned;
    std::vector<int> listed;
    for (int index : record.List_WeaponGot)
        if (Within(index, 0, LastIndex(weapons) + kSpareWeapons) && owned.insert(index).second) listed.push_back(index);
    if (listed.size() != record.List_WeaponGot.items().size())
        notes.push_back(fmt::format("List_WeaponGot ({} entries of no weapon or twice the same, dropped)",
                                    record.List_WeaponGot.items().size() - listed.size()));
    record.List_WeaponGot.items() = listed;
    // Weapon 0 is a starter, which every player is granted.
    if (!owned.contains(record.nowSelectWeapon) || record.nowSelectWeapon > LastIndex(weapons)) {
        if (record.nowSelectWeapon != 0)
            notes.push_back(
                fmt::format("nowSelectWeapon ({} is no weapon owned here, set to 0)", record.nowSelectWeapon));
        record.nowSelectWeapon = 0;
    }

    BoundByWeapon(record.AllGotcardsData, weapons, "AllGotcardsData", notes);
    BoundByWeapon(record.AllGotcardsNumber, weapons, "AllGotcardsNumber", notes);
    BoundByWeapon(record.AllGotcardsLevel, weapons, "AllGotcardsLevel", notes);
    std::erase_if(record.AllGotcardsData, [](const auto& entry) { return !entry.second; });
    std::set<std::string> made;
    for (int index = 0; const WeaponData& weapon : weapons) {
        std::shared_ptr<CardData>& card = record.AllGotcardsData[weapon.Name];
        if (owned.contains(index++) && !card) card = std::make_shared<CardData>(), made.insert(weapon.Name);
        if (!card) record.AllGotcardsData.erase(weapon.Name);
    }
    const auto row = [&weapons](const std::string& name) -> const WeaponData* {
        const auto found = std::ranges::find(weapons, name, &WeaponData::Name);
        return found == weapons.end() ? nullptr : &*found;
    };
    for (auto& [name, card] : record.AllGotcardsData)
        RepairCard(*card, row(name), name, made.contains(name) ? nullptr : &notes);
}

bool IsPossibleLine(const std::pair<const int, LevelSaveInfo>& entry) {
    const auto& [line, info] = entry;
    return Within(line, 1, kMostLines) && Within(int(info.etype), 0, int(ECreateType::混合生成) - 1) &&
           Within(info.difficulty, 0, kTopMotionLevel) && Within(info.TargetNum, 0, kMostSlots) &&
           info.PoleActionList.size() <= kMostSlots && std::ranges::all_of(info.PoleActionList, slotcode::IsKnown);
}

/// A layout that no level could have is drawn anew when its level is played.
void RepairLayouts(SaveData& record, const std::vector<LevelData>& levels, Notes& notes) {
    const int lastLevel = LastIndex(levels) + kSpareLevels;
    std::vector<int> dropped;
    std::erase_if(record.SaveLevelDic, [&](const auto& entry) {
        const auto& [level, lines] = entry;
        // An empty one holds nothing and goes quietly.
        if (lines.empty()) return true;
        const bool possible = Within(level, 0, lastLevel) && std::ranges::all_of(lines, IsPossibleLine);
        if (!possible) dropped.push_back(level);
        return !possible;
    });
    if (dropped.empty()) return;
    constexpr size_t kNamed = 5;
    std::string levelsNamed;
    for (size_t i = 0; i < std::min(dropped.size(), kNamed); ++i) levelsNamed += fmt::format(" {}", dropped[i]);
    notes.push_back(fmt::format("SaveLevelDic (the layouts of {} levels that none could have, dropped:{}{})",
                                dropped.size(), levelsNamed, dropped.size() > kNamed ? " ..." : ""));
}

}  // namespace

std::vector<std::string> BringIntoRange(SaveData& record, const GameTables& tables, const WaitingRewardBounds* waiting,
                                        const std::map<std::string, std::string>& cut) {
    Notes notes;
    notes.cut = &cut;
    // No bullet flies at the start, even if one did when the file was written.
    record.isScore = true;
    RepairProfile(record, notes);
    RepairOnlineTime(record.OnlineTimeLog, notes);
    RepairWallets(record, notes);
    RepairPending(record.Pending, tables.list_WeaponData, waiting, notes);
    Bound(record.List_BoxSlot, kMostBoxSlots, "List_BoxSlot", notes);
    Bound(record.List_GiftDays, SaveData::kGiftDaysKept, "List_GiftDays", notes);
    RepairProgress(record, tables.list_LevelData, notes);
    RepairTrophies(record, tables.list_TrophyData, notes);
    RepairWeapons(record, tables.list_WeaponData, notes);
    RepairLayouts(record, tables.list_LevelData, notes);
    // A number that was cut to fit and needed no more is noted with the file's own value too.
    for (const auto& [member, found] : cut)
        if (!notes.named.contains(member))
            notes.push_back(fmt::format("{} ({} is beyond what it can hold, cut to fit)", member, found));
    return notes;
}

}  // namespace corvenly
