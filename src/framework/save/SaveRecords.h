#pragma once

#include <string>
#include <utility>
#include <vector>

#include "framework/save/ECreateType.h"

// The records inside the save record.
namespace corvenly {

/// The members of a record that this build does not know, each as the file has it, written back after the known ones
/// unchanged: what a newer build keeps outlives a start of this one.
struct UnknownMembers {
    /// The key with its quotes and the value, each as JSON text.
    std::vector<std::pair<std::string, std::string>> items;
};

/// One weapon's card progress.
struct CardData {
    static constexpr int kTopLevel = 5;

    CardData() = default;
    CardData(int number, int power, int bullets, int level, float slider, bool isStartVersion,
             bool isInRuningTimeChanged, bool isMAXLevel)
        : CurrentCardNumber(number),
          CurrentCardPower(power),
          CurrentBulletNumber(bullets),
          CurrentCardLevel(level),
          CardSlider(slider),
          IsInRuningTimeChanged(isInRuningTimeChanged),
          IsStartVersion(isStartVersion),
          IsMAXLevel(isMAXLevel) {}

    int CurrentCardNumber = 0;  ///< cards collected
    int CurrentCardPower = 0;
    int CurrentBulletNumber = 0;
    int CurrentCardLevel = 0;            ///< 1 for a new card
    float CardSlider = 0;                ///< progress of the card bar
    bool IsInRuningTimeChanged = false;  ///< changed in this run and not yet shown on the weapon page
    bool IsStartVersion = false;
    bool IsMAXLevel = false;
    UnknownMembers unknown;
};

/// The stored layout of one target-mode line.
struct LevelSaveInfo {
    int difficulty = 0;  ///< motion level, 0 to 3
    int TargetNum = 0;   ///< target slots
    ECreateType etype{};
    /// Slot codes: -1 hidden, 0 to 35 a target kind, 36 + b a shield board, 100 the trophy.
    std::vector<int> PoleActionList;
    UnknownMembers unknown;
};

/// One of the target mode's box slots. A won box waits in a filled slot until the player opens it.
struct BoxSlotRecord {
    bool Filled = false;
    int TimerEnd = 0;  ///< UTC Unix seconds at which the slot's timer runs out
    UnknownMembers unknown;
};

/// The online-time log. Times are UTC Unix seconds.
struct OnlineTimeLogdata {
    struct Interval {
        int start = 0;
        int end = 0;
    };

    int OnlineTimeLogSendTime = 0;  ///< of the last post
    int online_time_log_index = 0;  ///< position of the running interval
    std::vector<Interval> time_log_list;
    UnknownMembers unknown;
};

/// What the player has won and been shown but not yet collected. Each part is written to the file when it is decided
/// and cleared when the player collects it; whatever is left at the next start is paid in its plain form.
struct PendingRewards {
    int LevelCoins = 0;         ///< a won target level's single reward
    int LevelBoxes = 0;         ///< reward boxes won with target levels and not yet given a slot
    int WalletCash = 0;         ///< a won ball level's single reward, for the upgrade wallet
    int WheelCoins = 0;         ///< the prize of a reward wheel that was spun
    int RevenueCoins = 0;       ///< online earnings on show in their panel
    std::vector<int> BoxCards;  ///< weapon indices of the cards of an opened box that are still to be drawn
    int RateCash = 0;           ///< the thanks for rating the game, for the upgrade wallet, until its Get
    int AskedBoxes = 0;         ///< boxes won with every slot full, while the player is asked to open them for an ad
    UnknownMembers unknown;
};

}  // namespace corvenly
