#pragma once

namespace corvenly {

class GameObject;
struct TargetMenus;

/// The weapons page, and the 22 models and cameras behind every weapon picture.
void BuildWeaponPage(const TargetMenus& menus);
/// The stage page's three box slots, the box that flies to them and the hub's `unlock_bg`.
void BuildBoxShelf(const TargetMenus& menus);

/// `RewardBoxPanel`.
void RegisterRewardBox();
/// The two panels that offer a box and the five that offer a weapon.
void RegisterOffers();
/// The `WeaponDisplay` of every weapon, for the hub's `WeaponContent`. The weapons page adds them itself.
GameObject& AddWeaponDisplays(GameObject& studio);

}  // namespace corvenly
