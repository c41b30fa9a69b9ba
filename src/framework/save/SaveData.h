#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/PList.h"
#include "framework/data/SystemLanguage.h"
#include "framework/save/DateTime.h"
#include "framework/save/SaveRecords.h"

namespace corvenly {

/// Everything that is kept of a player. Changes stay in memory until `SaveManager::Save`. A new member is also listed
/// in `SaveJson.cpp`, and given its range in `SaveRepair.cpp`.
class SaveData : public PropertyNotifier {
public:
    /// The flags a player can choose from.
    static constexpr int kCountryCount = 24;
    /// The longest `DeepLinkUri` a record keeps, in bytes: a link of a few kilobytes at most.
    static constexpr size_t kLongestDeepLink = 8 * 1024;

    /// The run's one record, read from the save file on first use. A run without a data folder has a new record.
    static SaveData& Instance();
    /// A new player's record, with a drawn name and rank.
    static SaveData GetDefaultSaveData();

    // These raise `PropertyChanged` with "Money", "PlayerName", "Country" and "NowRank" when the value changes.
    int money() const { return money_; }  ///< the coin wallet
    void SetMoney(int value) { SetProperty(money_, value, "Money"); }
    const std::string& playerName() const { return playerName_; }
    void SetPlayerName(std::string value) { SetProperty(playerName_, std::move(value), "PlayerName"); }
    int country() const { return country_; }  ///< flag index
    void SetCountry(int value) { SetProperty(country_, value, "Country"); }
    int nowRank() const { return nowRank_; }
    void SetNowRank(int value) { SetProperty(nowRank_, value, "NowRank"); }

    int AllowUserConsent = 0;  ///< 0 never asked, 1 yes, -1 no, 2 does not apply
    OnlineTimeLogdata OnlineTimeLog;
    std::vector<int> list_LevelStarCount;  ///< by level position
    int nowSelectWeapon = 0;
    int completeLevel = 0;  ///< position of the last completed level
    int totalRank = 0;      ///< entries of the ranking list
    int lastTotalStar = 0;  ///< when the ranking was last refreshed
    DateTime gotDailyFreeGift;
    /// The latest days on which the daily gift was claimed, as local days since 1970, the last claim last.
    std::vector<int> List_GiftDays;
    static constexpr size_t kGiftDaysKept = 31;
    bool isScore = false;  ///< false while a bullet flies; true after every start
    float TargetDistance = 0;

    bool MuteBgm = false;
    bool MuteEffect = false;
    // Members that a file lacks keep these, a new record's values.
    float BgmVolume = 1;
    float EffectVolume = 1;
    float CurrentMoney = 0;       ///< the upgrade wallet
    int addMoneyLevel = 0;        ///< upgrade: money for each stone
    int addShizixingLevel = 0;    ///< upgrade: chance of a cross piece (shizixing)
    int addXiaoqiuLevel = 0;      ///< upgrade: starting shots (xiaoqiu, small ball)
    float SensitivityVolume = 1;  ///< times the aiming drag; at 0 the gun would not turn
    int ResolutionVolume = 0;
    SystemLanguage language{};
    std::string DeepLinkUri;
    PendingRewards Pending;
    bool RateRewardPaid = false;  ///< the rate prompt pays once in a record's life

    PList<bool> List_TrophyGet;
    PList<int> List_TrophyTime;  ///< seconds until each trophy is recharged
    PList<int> List_WeaponGot;   ///< indices of the owned weapons
    /// Stored target-mode layouts, by level and then by line.
    std::map<int, std::map<int, LevelSaveInfo>> SaveLevelDic;
    std::map<std::string, int> AllGotcardsNumber;
    std::map<std::string, int> AllGotcardsLevel;
    /// By the weapon's `Name`; never null. The game state and the weapon rig share these cards.
    std::map<std::string, std::shared_ptr<CardData>> AllGotcardsData;
    /// The box slots in slot order; a record from before they were kept has none, and so three free slots.
    std::vector<BoxSlotRecord> List_BoxSlot;
    UnknownMembers unknown;

private:
    friend struct SaveMembers;

    int money_ = 0;
    std::string playerName_;
    int country_ = 0;
    int nowRank_ = 0;
};

}  // namespace corvenly
