#pragma once

#include "content/theme/Kit.h"

/// What the weapons page, the boxes and the offers are built from.
namespace corvenly {

namespace text {
inline constexpr TextId kPistol{"1450"};
inline constexpr TextId kShotgun{"1451"};
inline constexpr TextId kSubmachineGun{"1452"};
inline constexpr TextId kRifle{"1453"};
inline constexpr TextId kRewardBox{"1454"};
inline constexpr TextId kNoRoom{"1455"};
inline constexpr TextId kOpenBoxNow{"1456"};
inline constexpr TextId kFreeBox{"1457"};
inline constexpr TextId kCardsInside{"1458"};
inline constexpr TextId kAirdropTitle{"1459"};
inline constexpr TextId kWelcomeWeapon{"1460"};
inline constexpr TextId kTryWeapon{"1461"};
inline constexpr TextId kBorrowWeapon{"1462"};
inline constexpr TextId kSuperWeapon{"1463"};
inline constexpr TextId kKeepWeapon{"1464"};
inline constexpr TextId kMysteryWeapon{"1465"};
inline constexpr TextId kLookInside{"1466"};
inline constexpr TextId kNewWeapon{"1467"};
inline constexpr TextId kLevelShort{"1468"};
}  // namespace text

namespace boxart {
inline constexpr Art kChestClosed = "boxes/chest_closed";
inline constexpr Art kChestOpen = "boxes/chest_open";
inline constexpr Art kGiftClosed = "boxes/gift_closed";
inline constexpr Art kGiftOpen = "boxes/gift_open";
inline constexpr Art kStage = "boxes/stage";     ///< fills the screen behind a box that opens
inline constexpr Art kEmptySlot = "boxes/slot";  ///< white, to be tinted
}  // namespace boxart

/// Width over height of every weapon picture, the stage page's and those of the size table included.
inline constexpr float kWeaponPictureAspect = 28.0f / 13;

/// Gives `host` a `WeaponPicture`, and returns its picture, a child. If `host` is a picture itself, that becomes the
/// weapon's card face.
kit::Node AddWeaponPicture(const kit::Node& host, float width);

/// Bullets and power side by side: the amounts "Bullets" and "Power".
kit::Node AddWeaponStats(const kit::Node& parent, float width, float height);

/// A `Slider` with a card on its left end, which reads "Held" / "Needed".
kit::Node AddCardMeter(const kit::Node& parent, float width, float height);

}  // namespace corvenly
