#pragma once

#include <stdexcept>
#include <string>

#include "framework/core/NamedEnum.h"

// The rows of the packaged tables. A member's name is its column's name; a new member is also listed in
// `GameTables.cpp`.
namespace corvenly {

/// Pistol, shotgun, submachine gun, scoped rifle.
NAMED_ENUM(WeaponType, Pistol, ShotGun, SMG, SR);

struct DataModel {
    /// No record offers this; rows are copied as plain values.
    template <class T>
    T Copy() const {
        throw std::logic_error("DataModel::Copy is not implemented");
    }
};

// Limits of the game that the packaged tables are checked against at start.
inline constexpr int kLevelScenes = 6;    ///< environments, by build index from 1
inline constexpr int kMostLines = 5;      ///< lines of supports that a level can hold
inline constexpr int kWeaponCount = 22;   ///< rows of each weapon table, one for each weapon index
inline constexpr int kFenceLayouts = 11;  ///< the ball arena's fence layouts, from 1

/// Bounds on the amounts in the tables, far past any play: a slip in a table, such as a few zeros too many, stops the
/// start with the cell's place instead of taking the memory of the machine or paying a win without play.
namespace bound {
inline constexpr int kShots = 999;                ///< bullets of a weapon or an upgrade, shots of a ball level
inline constexpr int kPower = 9'999;              ///< a weapon's power, or what an upgrade adds to it
inline constexpr int kCoins = 10'000'000;         ///< a price or a payment
inline constexpr int kCards = 999;                ///< to fill a card bar or to pay for an upgrade
inline constexpr int kRechargeSeconds = 604'800;  ///< a week
inline constexpr int kBudget = 1'000;             ///< a level's difficulty, which buys motion
inline constexpr int kBulletFactor = 10;          ///< a level's bullet multiplier
inline constexpr int kPieces = 100;               ///< of one kind at the start of a ball level
inline constexpr int kCanvasUnits = 1'920;        ///< the height of the canvas
}  // namespace bound

/// A target-mode level.
struct LevelData : DataModel {
    int Id = 0;
    int Difficult = 0;  ///< the budget that the lines' motion levels share
    int LineMax = 0;
    int LineMin = 0;
    int Scene = 0;        ///< build index of the environment
    int BulletCount = 0;  ///< bullet multiplier
    int TrophyLevel = 0;  ///< the level's trophy, from 1; 0 for none
};

/// A ball-mode level. Counts are truncated where they are used; tiers run from 1, the smallest.
struct BallLevelData : DataModel {
    int Id = 0;
    float Ball1 = 0, Ball2 = 0, Ball3 = 0, Ball4 = 0;
    float Stone1 = 0, Goldstone1 = 0;
    float Stone2 = 0, Goldstone2 = 0;
    float Stone3 = 0, Goldstone3 = 0;
    float Bulletnum = 0;   ///< shots at the start
    float ZhalanType = 0;  ///< fence layout; below 1 for none
    float Binggan = 0;     ///< biscuits
    float Goldtsone = 0;   ///< has no effect
    int Haveloudou = 0;    ///< 1 when the level may have a funnel
    int Yaojiangji = 0;    ///< lottery machines
};

struct WeaponData : DataModel {
    int Id = 0;
    std::string Name;  ///< the key of the weapon's card
    int Bullet = 0;
    int Power = 0;
    int Money = 0;  ///< price in coins
    WeaponType Type{};
    int TotalCards = 0;  ///< cards that fill the card bar
};

/// A weapon's upgrade step.
struct WeaponLevelUpData : DataModel {
    int Id = 0;
    std::string Name;
    int Money = 0;
    WeaponType Type{};
    int CostCards = 0;
    int AddedBullet = 0;
    int AddedPower = 0;
};

/// The layout of a weapon's picture in the weapon list, in canvas units.
struct WeaponSizeData : DataModel {
    int Id = 0;
    int ChangeSize = 0;
    float Pos_x = 0, Pos_y = 0;
    int Xsize = 0, Ysize = 0;
    std::string Name;
};

struct TrophyData : DataModel {
    int Id = 0;     ///< equals the row's position
    int Time = 0;   ///< seconds to recharge
    int Money = 0;  ///< coins it pays
};

/// One text in every language.
struct LanguageData : DataModel {
    std::string Id;
    std::string English, Germany, Korean, Chinese, Japanese, Arabic, Portugal, Russian;
};

}  // namespace corvenly
