#pragma once

#include "framework/data/Records.h"
#include "framework/save/SaveRecords.h"

/// The player's cards, by weapon index.
namespace corvenly::WeaponCards {

/// Throws for an index outside the weapon table.
const WeaponData& Row(int weaponIndex);
/// Null while the player has no card of that weapon.
CardData* Saved(int weaponIndex);
bool Owned(int weaponIndex);
/// Gives one more card, and with the first one the weapon.
CardData& AddOne(int weaponIndex);

}  // namespace corvenly::WeaponCards
