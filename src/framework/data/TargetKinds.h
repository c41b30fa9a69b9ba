#pragma once

#include "framework/core/NamedEnum.h"

namespace corvenly {

// clang-format off
/// What there is to shoot at; the save file keeps the number.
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

/// The codes of a stored layout: a target's is its kind, a board's is `kFirstBoard` plus its kind.
namespace slotcode {

inline constexpr int kHidden = -1;
inline constexpr int kFirstBoard = 36;
inline constexpr int kBoardKinds = 8;
inline constexpr int kTrophy = 100;

constexpr bool IsTarget(int code) {
    return code >= 0 && code < kFirstBoard;
}
constexpr bool IsBoard(int code) {
    return code >= kFirstBoard && code < kFirstBoard + kBoardKinds;
}

}  // namespace slotcode
}  // namespace corvenly
