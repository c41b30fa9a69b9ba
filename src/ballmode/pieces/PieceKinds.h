#pragma once

#include <vector>

#include "engine/scene/Ref.h"

namespace corvenly {

class GameObject;

/// What a piece of the ball arena is. The balls come first, from the smallest.
enum class BollEnum {
    QIU,          ///< small ball
    FANGKUAI,     ///< middle ball
    BLUE2,        ///< the ball between middle and big
    TUDING,       ///< big ball
    YUANTONG,     ///< huge ball
    FOOTBALL,     ///< the largest ball
    SHIZIXINGZY,  ///< cross bomb
    ZHAYAO,       ///< dynamite
    HEDAN,        ///< nuke
    SHUILEI,      ///< mine
    NONE,         ///< stones, gold stones, star balls and biscuits
    LOUDOW,       ///< funnel
    INTOLOUDOU,   ///< a ball that is growing out of the funnel
    YAOJIANGJI,   ///< slot machine
};

/// A piece's tier: its place in the merge chain, or its class of stone.
enum class ScaleEnum {
    SMALL,
    MIDDLE,
    BLUE2,
    BIG,
    HUGE,
    FOOTBALL,
    SHIZIXING,  ///< cross bomb
    ZHAYAO,     ///< dynamite
    SHUILEI,    ///< mine
    HEDAN,      ///< nuke
    XIAOQIU,    ///< star ball
    BINGGAN,    ///< biscuit
    GOLDSTONE,
    GOLDSTONESMALL,
    GOLDSTONEMIDDLE,
    GOLDSTONEBIG,
};

constexpr bool IsBall(BollEnum kind) {
    return kind <= BollEnum::FOOTBALL;
}
constexpr bool IsBomb(BollEnum kind) {
    return kind >= BollEnum::SHIZIXINGZY && kind <= BollEnum::SHUILEI;
}
constexpr bool IsPlainStone(ScaleEnum tier) {
    return tier == ScaleEnum::SMALL || tier == ScaleEnum::MIDDLE || tier == ScaleEnum::BIG;
}
constexpr bool IsGoldStone(ScaleEnum tier) {
    return tier >= ScaleEnum::GOLDSTONESMALL;
}

using PieceList = std::vector<Ref<GameObject>>;

/// The tags of the arena's objects.
namespace arenatag {
inline constexpr const char* kBall = "boll";           ///< whatever can merge, and the funnel
inline constexpr const char* kStone = "stone";         ///< the plain stones, which must all go for a win
inline constexpr const char* kOuterWall = "waiqiang";  ///< catches what has left the arena
inline constexpr const char* kBorder = "边框";         ///< the side walls, where a sliding fence turns back
}  // namespace arenatag

}  // namespace corvenly
