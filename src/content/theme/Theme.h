#pragma once

#include <array>
#include <string_view>

#include "engine/scene/Math.h"

/// The look that all screens share. Lengths are canvas units of the 1080x1920 screen.
namespace corvenly {

/// A sprite's name: its path under `resources/sprites/`, without the extension.
using Art = std::string_view;

/// The paints that buttons, tiles, ribbons and bars come in. Green goes on, yellow is for videos and prizes, blue is
/// neutral, red closes, grey is unavailable. Ribbons and bars do not come in cream.
enum class Hue { Green, Yellow, Blue, Red, Purple, Pink, Grey, Cream };

namespace palette {
inline constexpr Color kInk = Rgb(0x33195c);    ///< every outline
inline constexpr Color kBody = Rgb(0x5b3a86);   ///< running text on paper
inline constexpr Color kMuted = Rgb(0x96704f);  ///< side notes on paper
inline constexpr Color kPaper = Rgb(0xfff4dd);
inline constexpr Color kDim = Rgb(0x1c0d3d, 0.74f);  ///< behind a pop-up
inline constexpr Color kGold = Rgb(0xffdd45);
inline constexpr Color kGreen = Rgb(0x7be33c);
inline constexpr Color kBlue = Rgb(0x35aaff);
inline constexpr Color kRed = Rgb(0xff5a5f);
inline constexpr Color kPurple = Rgb(0xa066ff);
inline constexpr Color kPink = Rgb(0xfa56a6);
}  // namespace palette

/// Type sizes.
namespace font {
inline constexpr float kHuge = 120;
inline constexpr float kTitle = 72;
inline constexpr float kButton = 60;
inline constexpr float kBody = 46;
inline constexpr float kSmall = 36;
}  // namespace font

/// Corner radii, for art that has to match the kit's. Outlines are 6 wide, in ink.
namespace radius {
inline constexpr float kCard = 68;
inline constexpr float kButton = 39;
inline constexpr float kTile = 31;
}  // namespace radius

/// Surfaces and ornaments. Those down to `kBubble` are nine-sliced and take any size.
namespace art {
inline constexpr Art kCard = "ui/card";  ///< paper in a blue frame; keep 50 clear of its sides and 70 of its foot
inline constexpr Art kWell = "ui/well";  ///< a hollow in paper
inline constexpr Art kWellDark = "ui/well_dark";  ///< a translucent hollow for colour and scenery
inline constexpr Art kPill = "ui/pill";           ///< dark, behind counters
inline constexpr Art kPlate = "ui/plate";         ///< plain white and rounded, to be tinted
inline constexpr Art kField = "ui/field";
inline constexpr Art kTrack = "ui/track";
inline constexpr Art kSelection = "ui/selection";  ///< a golden frame around the chosen tile
inline constexpr Art kHeader = "ui/header";
inline constexpr Art kTab = "ui/tab";
inline constexpr Art kTabSelected = "ui/tab_selected";
inline constexpr Art kToast = "ui/toast";
inline constexpr Art kBubble = "ui/bubble";
inline constexpr Art kDisc = "ui/disc";          ///< white, to be tinted
inline constexpr Art kRing = "ui/ring";          ///< white, to be tinted
inline constexpr Art kAwning = "ui/awning";      ///< 960x166
inline constexpr Art kCanopy = "ui/canopy";      ///< 1116x166: an awning across the whole screen
inline constexpr Art kBunting = "ui/bunting";    ///< 1080x150
inline constexpr Art kBackdrop = "ui/backdrop";  ///< the fairground, 1080x1920
inline constexpr Art kRays = "fx/rays";          ///< white like the rest below, to be tinted
inline constexpr Art kGlow = "fx/glow";
inline constexpr Art kSparkle = "fx/sparkle";
}  // namespace art

/// Square outlined icons.
namespace icon {
inline constexpr Art kAd = "icons/ad";
inline constexpr Art kAirdrop = "icons/airdrop";
inline constexpr Art kArrowDown = "icons/arrow_down";
inline constexpr Art kArrowLeft = "icons/arrow_left";
inline constexpr Art kArrowRight = "icons/arrow_right";
inline constexpr Art kBack = "icons/back";
inline constexpr Art kBullet = "icons/bullet";
inline constexpr Art kCard = "icons/card";
inline constexpr Art kCash = "icons/cash";
inline constexpr Art kCheck = "icons/check";
inline constexpr Art kClock = "icons/clock";
inline constexpr Art kClose = "icons/close";
inline constexpr Art kCoin = "icons/coin";
inline constexpr Art kCoinPile = "icons/coin_pile";
inline constexpr Art kCrown = "icons/crown";
inline constexpr Art kGear = "icons/gear";
inline constexpr Art kGift = "icons/gift";
inline constexpr Art kGlobe = "icons/globe";
inline constexpr Art kHand = "icons/hand";
inline constexpr Art kHeart = "icons/heart";
inline constexpr Art kLock = "icons/lock";
inline constexpr Art kMedal = "icons/medal";
inline constexpr Art kMedalBronze = "icons/medal_bronze";
inline constexpr Art kMedalSilver = "icons/medal_silver";
inline constexpr Art kMusic = "icons/music";
inline constexpr Art kPencil = "icons/pencil";
inline constexpr Art kPlay = "icons/play";
inline constexpr Art kPlus = "icons/plus";
inline constexpr Art kPower = "icons/power";
inline constexpr Art kProfile = "icons/profile";
inline constexpr Art kRank = "icons/rank";
inline constexpr Art kRedDot = "icons/red_dot";
inline constexpr Art kRefresh = "icons/refresh";
inline constexpr Art kShield = "icons/shield";
inline constexpr Art kShop = "icons/shop";
inline constexpr Art kSound = "icons/sound";
inline constexpr Art kSpinner = "icons/spinner";
inline constexpr Art kStar = "icons/star";
inline constexpr Art kStarOff = "icons/star_off";
inline constexpr Art kTarget = "icons/target";
inline constexpr Art kTrophy = "icons/trophy";
inline constexpr Art kUpgrade = "icons/upgrade";
inline constexpr Art kVibrate = "icons/vibrate";
inline constexpr Art kWeapon = "icons/weapon";
inline constexpr Art kWheel = "icons/wheel";

/// The arrows that mean back or forward, which a mirrored screen turns round. Every other picture keeps its way.
inline constexpr std::array kAlongReading{kArrowLeft, kArrowRight, kBack};
}  // namespace icon

}  // namespace corvenly
