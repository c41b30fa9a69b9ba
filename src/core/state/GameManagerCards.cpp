/*
 * Creates, grants and refreshes weapon cards in two maps by weapon name: the saved
 * `AllGotcardsData` and the runtime `allCardRTData`. `InitAllCardData` fills the runtime map,
 * sharing the saved card where there is one, and has to run before the update methods find
 * anything there. Only `InitBeginWeapon` writes the record; the other methods leave that to their
 * callers.
 */
#include "core/state/GameManager.h"
#include "framework/data/DataManager.h"
#include "framework/data/Records.h"
#include "framework/save/SaveData.h"
#include "framework/save/SaveManager.h"

namespace corvenly {

static_assert(GameManager::cardName.size() == kWeaponCount, "the weapon tables are checked against the card names");

namespace {

constexpr int kStarterWeapons = 4;

std::shared_ptr<CardData> FirstCard(const WeaponData& row, bool isStartVersion) {
    return std::make_shared<CardData>(0, row.Power, row.Bullet, 1, 0.0f, isStartVersion, false, false);
}

std::shared_ptr<CardData> SavedCard(const std::string& name) {
    const auto& cards = SaveData::Instance().AllGotcardsData;
    const auto found = cards.find(name);
    return found == cards.end() ? nullptr : found->second;
}

const WeaponData& RowNamed(const std::string& name) {
    for (const WeaponData& row : DataManager::Instance().list_WeaponData)
        if (row.Name == name) return row;
    throw std::out_of_range("no weapon is named " + name);
}

}  // namespace

CardData& GameManager::GrantWeapon(int weaponIndex) {
    // `at` throws for an index outside the table, before anything in the record is touched.
    const WeaponData& row = DataManager::Instance().list_WeaponData.at(weaponIndex);
    SaveData& save = SaveData::Instance();
    // The card comes first: whoever hears of the new weapon may show it.
    std::shared_ptr<CardData>& card = save.AllGotcardsData[row.Name];
    // `[]` has just made an empty entry for a new weapon, so it is filled here; an existing card
    // keeps its progress.
    if (!card) card = FirstCard(row, false);
    if (!save.List_WeaponGot.Contains(weaponIndex)) save.List_WeaponGot.Add(weaponIndex);
    return *card;
}

void GameManager::InitBeginWeapon() {
    // Granting again changes nothing for a weapon already owned with a card, so this can be
    // repeated.
    for (int index = 0; index < kStarterWeapons; ++index) GrantWeapon(index);
    SaveManager::Save();
}

void GameManager::InitAllCardData() {
    for (const WeaponData& row : DataManager::Instance().list_WeaponData) {
        const auto saved = SavedCard(row.Name);
        // The pointer is shared, so a change to a saved card shows in both maps. The placeholder
        // for a weapon without a card stays out of the save record.
        allCardRTData[row.Name] = saved ? saved : FirstCard(row, true);
    }
}

void GameManager::UpdataCardData(const std::string& name, int cardNumber, int bullets, int cardPower, int cardLevel,
                                 float cardSlider, bool isStartVersion, bool isInRuningTimeChanged, bool) {
    const auto found = allCardRTData.find(name);
    if (found == allCardRTData.end()) return;
    CardData& card = *found->second;
    // What a newer build keeps in the card stays with it.
    UnknownMembers unknown = std::move(card.unknown);
    // Assigns into the existing object, so whoever shares the pointer, the save record included,
    // sees the new values. The maximum-level flag is carried over from the card.
    card = CardData(cardNumber, cardPower, bullets, cardLevel, cardSlider, isStartVersion, isInRuningTimeChanged,
                    card.IsMAXLevel);
    card.unknown = std::move(unknown);
}

void GameManager::OpenBoxUpdateCardData(const std::map<std::string, int>& cardName2Number,
                                        const std::function<void()>&) {
    for (const auto& [name, count] : cardName2Number) {
        const auto saved = SavedCard(name);
        // Throws for a name that has no runtime card.
        std::shared_ptr<CardData>& card = allCardRTData.at(name);
        const int bullets = count + (saved ? saved->CurrentCardNumber : 0);
        const float slider = float(count) / float(RowNamed(name).TotalCards);
        // A new object takes the entry's place, so a saved card that was shared here keeps its own
        // values.
        card = std::make_shared<CardData>(count, card->CurrentCardPower, bullets, card->CurrentCardLevel, slider, false,
                                          true, saved && saved->IsMAXLevel);
    }
}

}  // namespace corvenly
