/*
 * Pairs the members of the save records with their keys in the file and hands them, in a fixed
 * order, to a callable that the caller supplies. The record's type picks the `Visit` overload, and
 * the callable decides whether a member is read or written. Nested records and lists are handed
 * over whole, so the callable has to descend into them itself. The `unknown` members of the nested
 * records are not visited and need their own handling.
 */
#pragma once

#include <type_traits>

#include "framework/save/SaveData.h"

namespace corvenly {

// Each record lists its members once, for both writing and reading.

/// The keys of each record, in the order of the file.
struct SaveMembers {
    // Dropping const lets one list serve both directions: a `const CardData` matches the same
    // overload as a `CardData`, and its members then arrive as const.
    template <class Record, class Type>
    static constexpr bool kIs = std::is_same_v<std::remove_const_t<Record>, Type>;

    template <class R>
    requires kIs<R, SaveData>
    static void Visit(R& r, auto member) {
        // The key ties a value in an existing file to its member: the member may be renamed, but a
        // changed key no longer finds the old value.
        member("AllowUserConsent", r.AllowUserConsent);
        member("OnlineTimeLog", r.OnlineTimeLog);
        member("list_LevelStarCount", r.list_LevelStarCount);
        member("nowSelectWeapon", r.nowSelectWeapon);
        member("completeLevel", r.completeLevel);
        member("totalRank", r.totalRank);
        member("lastTotalStar", r.lastTotalStar);
        member("gotDailyFreeGift", r.gotDailyFreeGift);
        member("isScore", r.isScore);
        member("TargetDistance", r.TargetDistance);
        // No member stands behind this key, so the callable must also accept a `nullptr`.
        member("origin", nullptr);
        member("MuteBgm", r.MuteBgm);
        member("MuteEffect", r.MuteEffect);
        member("BgmVolume", r.BgmVolume);
        member("EffectVolume", r.EffectVolume);
        member("CurrentMoney", r.CurrentMoney);
        member("addMoneyLevel", r.addMoneyLevel);
        member("addShizixingLevel", r.addShizixingLevel);
        member("addXiaoqiuLevel", r.addXiaoqiuLevel);
        member("SensitivityVolume", r.SensitivityVolume);
        member("ResolutionVolume", r.ResolutionVolume);
        member("language", r.language);
        // Goes to the field itself and not through `SetMoney`; `RepairWallets` later limits the
        // value to 0 to 1,000,000,000.
        member("Money", r.money_);
        member("PlayerName", r.playerName_);
        member("Country", r.country_);
        member("NowRank", r.nowRank_);
        member("DeepLinkUri", r.DeepLinkUri);
        // The two trophy lists may differ in length in a file: with 3 and 5 entries,
        // `RepairTrophies` pads the shorter to 5.
        member("List_TrophyGet", r.List_TrophyGet.items());
        member("List_TrophyTime", r.List_TrophyTime.items());
        member("List_WeaponGot", r.List_WeaponGot.items());
        member("SaveLevelDic", r.SaveLevelDic);
        member("AllGotcardsNumber", r.AllGotcardsNumber);
        member("AllGotcardsLevel", r.AllGotcardsLevel);
        member("AllGotcardsData", r.AllGotcardsData);
        member("Pending", r.Pending);
        member("RateRewardPaid", r.RateRewardPaid);
        member("List_BoxSlot", r.List_BoxSlot);
        member("List_GiftDays", r.List_GiftDays);
    }

    template <class R>
    requires kIs<R, PendingRewards>
    static void Visit(R& r, auto member) {
        member("LevelCoins", r.LevelCoins);
        member("LevelBoxes", r.LevelBoxes);
        member("WalletCash", r.WalletCash);
        member("WheelCoins", r.WheelCoins);
        member("RevenueCoins", r.RevenueCoins);
        member("BoxCards", r.BoxCards);
        member("RateCash", r.RateCash);
        member("AskedBoxes", r.AskedBoxes);
    }

    template <class R>
    requires kIs<R, BoxSlotRecord>
    static void Visit(R& r, auto member) {
        member("Filled", r.Filled);
        member("TimerEnd", r.TimerEnd);
    }

    template <class R>
    requires kIs<R, OnlineTimeLogdata>
    static void Visit(R& r, auto member) {
        member("OnlineTimeLogSendTime", r.OnlineTimeLogSendTime);
        member("online_time_log_index", r.online_time_log_index);
        member("time_log_list", r.time_log_list);
    }

    // An interval has no `unknown` member, so it has no place to keep a key that is not listed
    // here.
    template <class R>
    requires kIs<R, OnlineTimeLogdata::Interval>
    static void Visit(R& r, auto member) {
        member("start", r.start);
        member("end", r.end);
    }

    template <class R>
    requires kIs<R, CardData>
    static void Visit(R& r, auto member) {
        member("CurrentCardNumber", r.CurrentCardNumber);
        member("CurrentCardPower", r.CurrentCardPower);
        member("CurrentBulletNumber", r.CurrentBulletNumber);
        member("CurrentCardLevel", r.CurrentCardLevel);
        member("CardSlider", r.CardSlider);
        member("IsInRuningTimeChanged", r.IsInRuningTimeChanged);
        member("IsStartVersion", r.IsStartVersion);
        member("IsMAXLevel", r.IsMAXLevel);
    }

    template <class R>
    requires kIs<R, LevelSaveInfo>
    static void Visit(R& r, auto member) {
        member("difficulty", r.difficulty);
        member("TargetNum", r.TargetNum);
        // Arrives as an `ECreateType`, unchecked. For a value out of range, `IsPossibleLine` fails
        // and `RepairLayouts` drops the layout of the whole level.
        member("etype", r.etype);
        member("PoleActionList", r.PoleActionList);
    }
};

}  // namespace corvenly
