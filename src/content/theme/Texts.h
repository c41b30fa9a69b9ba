/*
 * Names rows of the language table so that screens refer to a label by constant and not by a bare
 * id. A `TextId` handed to a kit maker turns into `Words` marked as localised, and `Label` then
 * passes the id on as a key instead of showing it. Nothing here checks that a row exists; the
 * constants carry ids only.
 */
#pragma once

namespace corvenly {

/// A row of `resources/Datas/LanguageData.csv`.
struct TextId {
    // Explicit, so a bare string never becomes a row id by accident: `Label("Label", "0")` shows
    // the text 0, while a row has to be named as a `TextId`.
    explicit constexpr TextId(const char* rowId) : id(rowId) {}
    // Only the pointer is kept, so the string must outlive the `TextId`; the literals below last
    // for the whole program.
    const char* id;
};

}  // namespace corvenly

/// The labels that every screen shares: ids 1000 to 1199. Each area declares its own ids in a header of its own, in
/// this namespace, and appends their rows to the table in all eight languages. A cell cannot hold an ASCII comma.
namespace corvenly::text {

// Ids are text, not numbers, and go on as keys unchanged. Two constants with the same id would
// show the same row.
inline constexpr TextId kPlay{"1000"};
inline constexpr TextId kYes{"1001"};
inline constexpr TextId kNo{"1002"};
inline constexpr TextId kOk{"1003"};
inline constexpr TextId kCancel{"1004"};
inline constexpr TextId kClose{"1005"};
inline constexpr TextId kBack{"1006"};
inline constexpr TextId kCollect{"1007"};
inline constexpr TextId kDouble{"1008"};
inline constexpr TextId kFree{"1009"};
inline constexpr TextId kLevel{"1010"};
inline constexpr TextId kNoThanks{"1011"};
inline constexpr TextId kContinue{"1012"};
inline constexpr TextId kStart{"1013"};
inline constexpr TextId kRetry{"1014"};
inline constexpr TextId kGiveUp{"1015"};
inline constexpr TextId kRevive{"1016"};
inline constexpr TextId kBuy{"1017"};
inline constexpr TextId kUpgrade{"1018"};
inline constexpr TextId kOpen{"1019"};
inline constexpr TextId kUnlock{"1020"};
inline constexpr TextId kLocked{"1021"};
inline constexpr TextId kEquip{"1022"};
inline constexpr TextId kEquipped{"1023"};
inline constexpr TextId kMax{"1024"};
inline constexpr TextId kNew{"1025"};
inline constexpr TextId kShop{"1026"};
inline constexpr TextId kTrophies{"1027"};
inline constexpr TextId kStages{"1028"};
inline constexpr TextId kWeapons{"1029"};
inline constexpr TextId kSettings{"1030"};
inline constexpr TextId kRanking{"1031"};
inline constexpr TextId kProfile{"1032"};
inline constexpr TextId kMusic{"1033"};
inline constexpr TextId kSound{"1034"};
inline constexpr TextId kLanguage{"1035"};
inline constexpr TextId kCoins{"1036"};
inline constexpr TextId kCards{"1037"};
inline constexpr TextId kBullets{"1038"};
inline constexpr TextId kPower{"1039"};
inline constexpr TextId kScore{"1040"};
inline constexpr TextId kReward{"1041"};
inline constexpr TextId kVictory{"1042"};
inline constexpr TextId kNoNetwork{"1043"};
inline constexpr TextId kAdNotReady{"1044"};
inline constexpr TextId kFailed{"1045"};
inline constexpr TextId kLevelComplete{"1046"};
inline constexpr TextId kNotEnoughCoins{"1047"};
inline constexpr TextId kOnlineRevenue{"1048"};
inline constexpr TextId kTapToContinue{"1049"};
inline constexpr TextId kTapToStart{"1050"};
inline constexpr TextId kWatchVideo{"1051"};
inline constexpr TextId kLater{"1052"};
inline constexpr TextId kLoading{"1053"};
inline constexpr TextId kSpin{"1054"};
inline constexpr TextId kCongratulations{"1055"};
inline constexpr TextId kHome{"1056"};
// The ids run without a gap from 1000 to this one, in the order of the declarations, which makes a
// duplicate easy to spot when a label is added.
inline constexpr TextId kGet{"1057"};

}  // namespace corvenly::text
