#pragma once

#include <array>

#include "framework/core/NamedEnum.h"

namespace corvenly {

// clang-format off
/// What there is to shoot at; a stored layout keeps its `slotcode`.
NAMED_ENUM(ETargetType,
    Default = -1,
    保龄球瓶,  // 0: bowling pin
    靶子,  // 1: target disc
    迷雾箱子,  // 2: fog box
    汽油桶,  // 3: petrol drum
    路障,  // 4: road cone
    回收箱,  // 5: recycling bin
    信箱,  // 6: mailbox
    梨,  // 7: pear
    南瓜炸弹,  // 8: pumpkin bomb
    酒瓶1,  // 9: bottle
    酒瓶2,  // 10: bottle
    酒瓶3,  // 11: bottle
    苹果,  // 12: apple
    菠萝,  // 13: pineapple
    哈密瓜,  // 14: melon
    棒球帽,  // 15: baseball cap
    子弹补给,  // 16: bullet supply
    可乐,  // 17: cola can
    大可乐,  // 18: big cola
    小恐龙,  // 19: toy dinosaur
    小熊公仔,  // 20: teddy bear
    小粉熊,  // 21: pink bear
    摇奖机,  // 22: prize machine
    玩具车,  // 23: toy car
    皮球,  // 24: rubber ball
    稻草人,  // 25: scarecrow
    篮球,  // 26: basketball
    苍蝇公仔,  // 27: fly doll
    蜘蛛公仔,  // 28: spider doll
    西瓜,  // 29: watermelon
    足球,  // 30: football
    酒坛,  // 31: wine jar
    闹钟,  // 32: alarm clock
    青蛙公仔,  // 33: frog doll
    面包机,  // 34: toaster
    飞盘箱子  // 35: frisbee box
);

/// The shield boards.
NAMED_ENUM(EDamBoardType,
    Default = -1,
    宽铁板,  // 0: wide iron plate
    旋转板,  // 1: rotating board
    穿透铁板,  // 2: pierceable iron plate
    木板,  // 3: wooden board
    水泥板,  // 4: cement slab
    竖铁板,  // 5: upright iron plate
    圆铁,  // 6: round iron plate
    原型水泥板  // 7: round cement slab
);
// clang-format on

inline constexpr int kTargetKinds = EnumEnd<ETargetType>();
inline constexpr int kBoardKinds = EnumEnd<EDamBoardType>();

/// Whether a table of kinds has one row for each, in the order of the enumeration: each row names its `kind`, so that
/// a kind that was added without its row fails a `static_assert`.
template <class Row, size_t rows>
constexpr bool OneRowForEachKind(const std::array<Row, rows>& table, int kinds) {
    for (size_t i = 0; i < rows; ++i)
        if (int(table[i].kind) != int(i)) return false;
    return int(rows) == kinds;
}

/// The codes of a stored layout. A save keeps the layout of every level it has seen, so a code means the same kind
/// whatever is added later: the first 36 target kinds keep their numbers, the boards follow them, and target kinds
/// added after those take the codes past the trophy's.
namespace slotcode {

inline constexpr int kHidden = -1;
inline constexpr int kFirstBoard = 36;
inline constexpr int kTrophy = 100;
inline constexpr int kLaterTargets = kTrophy + 1;  ///< the code of target kind 36
static_assert(kTargetKinds >= kFirstBoard && kFirstBoard + kBoardKinds <= kTrophy, "a kind would take another's code");

constexpr int Of(ETargetType kind) {
    return int(kind) < kFirstBoard ? int(kind) : kLaterTargets + int(kind) - kFirstBoard;
}
constexpr int Of(EDamBoardType kind) {
    return kFirstBoard + int(kind);
}
constexpr bool IsTarget(int code) {
    return (code >= 0 && code < kFirstBoard) || (code >= kLaterTargets && code < Of(ETargetType(kTargetKinds)));
}
constexpr bool IsBoard(int code) {
    return code >= kFirstBoard && code < Of(EDamBoardType(kBoardKinds));
}
/// Of a code that `IsTarget`.
constexpr ETargetType TargetOf(int code) {
    return ETargetType(code < kFirstBoard ? code : code - kLaterTargets + kFirstBoard);
}
/// Of a code that `IsBoard`.
constexpr EDamBoardType BoardOf(int code) {
    return EDamBoardType(code - kFirstBoard);
}
/// Whether a stored layout may hold the code.
constexpr bool IsKnown(int code) {
    return code == kHidden || code == kTrophy || IsTarget(code) || IsBoard(code);
}

}  // namespace slotcode
}  // namespace corvenly
