/*
 * Looks up cards and weapon rows by index; the save record holds cards by name, so `Saved` goes
 * through the row's name.
 */
#include "core/state/WeaponCards.h"

#include "core/state/GameManager.h"
#include "framework/data/DataManager.h"
#include "framework/save/SaveData.h"

namespace corvenly::WeaponCards {

const WeaponData& Row(int weaponIndex) {
    return DataManager::GetItemDataByIndex(DataManager::Instance().list_WeaponData, weaponIndex);
}

CardData* Saved(int weaponIndex) {
    const auto& cards = SaveData::Instance().AllGotcardsData;
    const auto found = cards.find(Row(weaponIndex).Name);
    return found == cards.end() ? nullptr : found->second.get();
}

bool Owned(int weaponIndex) {
    return SaveData::Instance().List_WeaponGot.Contains(weaponIndex);
}

CardData& AddOne(int weaponIndex) {
    CardData& card = GameManager::Instance().GrantWeapon(weaponIndex);
    // Counts the new card first, then divides as floats: the third card of 12 gives 0.25, where
    // integers would give 0.
    card.CardSlider = float(++card.CurrentCardNumber) / float(Row(weaponIndex).TotalCards);
    return card;
}

}  // namespace corvenly::WeaponCards
