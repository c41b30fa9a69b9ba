/*
 * Shows one weapon model at a time, with its level and its place among the owned weapons. The
 * arrows turn the saved selection into a position in the owned list, move it by one and save the
 * weapon found there. Positions hold only for the list that OwnedKnown builds, while models and
 * table rows go by weapon index.
 */
#include "menus/stages/WeaponPreview.h"

#include "engine/ui/Ui.h"
#include "framework/core/AudioManager.h"
#include "framework/data/DataManager.h"
#include "framework/save/SaveData.h"

namespace corvenly {
namespace {

constexpr std::array kPistols{3, 4, 8, 12, 16};
constexpr float kPistolScale = 1.6f;
constexpr float kFadeSeconds = 0.2f, kShortHold = 0.1f, kLongHold = 0.2f;

/// The owned weapons that the weapon table has, in the order of the record. A record of a build with more weapons
/// keeps the others.
std::vector<int> OwnedKnown() {
    std::vector<int> known;
    const int weapons = int(DataManager::Instance().list_WeaponData.size());
    // With a table of 8 weapons, a record of 0, 3 and 9 gives 0 and 3.
    for (int index : SaveData::Instance().List_WeaponGot)
        if (index < weapons) known.push_back(index);
    return known;
}

/// Of the selected weapon among the owned ones; -1 when it is not owned.
int SelectedPosition() {
    const std::vector<int> owned = OwnedKnown();
    const auto found = std::ranges::find(owned, SaveData::Instance().nowSelectWeapon);
    return found == owned.end() ? -1 : int(found - owned.begin());
}

void Flash(Text& text, float hold) {
    // Ends a fade still running from an earlier click, so that two do not pull at the same text.
    KillTweens(text.object());
    TweenFade(text, 1, kFadeSeconds).OnComplete([&text, hold] { TweenFade(text, 0, kFadeSeconds).SetDelay(hold); });
}

}  // namespace

void WeaponPreview::btn_LeftClick() {
    FlashTexts(kShortHold);
    SelectOwned(SelectedPosition() - 1);
}

void WeaponPreview::btn_RightClick() {
    FlashTexts(kLongHold);
    SelectOwned(SelectedPosition() + 1);
}

void WeaponPreview::SelectOwned(int position) {
    const std::vector<int> owned = OwnedKnown();
    // The arrows stop at both ends and do not wrap. If the selected weapon is not owned, its
    // position is -1: left asks for -2 and does nothing, right asks for 0 and selects the first
    // owned weapon.
    if (position < 0 || position >= std::ssize(owned)) return;
    SelectWeapon(owned[size_t(position)]);
    AudioManager::Instance().PlaySound(AudioType::切换);
}

void WeaponPreview::SelectWeapon(int index) {
    SaveData::Instance().nowSelectWeapon = index;
    ShowWeaponModelByIndex(index);
}

void WeaponPreview::SetCurrentWeaponTex() {
    FlashTexts(kLongHold);
    ShowWeaponModelByIndex(SaveData::Instance().nowSelectWeapon);
}

void WeaponPreview::ShowWeaponModelByIndex(int index) {
    ShowWeaponCount();
    const auto& cards = SaveData::Instance().AllGotcardsData;
    const auto card = cards.find(DataManager::Instance().list_WeaponData.at(size_t(index)).Name);
    // A weapon without a card leaves the level text as it was.
    if (card != cards.end()) text_WeaponLevel->SetText(std::to_string(card->second->CurrentCardLevel));

    for (size_t i = 0; i < list_WeaponModel.size(); ++i) {
        const bool shown = int(i) == index;
        list_WeaponModel[i]->SetActive(shown);
        // Sets a fixed scale, so showing the model again does not enlarge it further. Other models
        // keep their own.
        if (shown && std::ranges::count(kPistols, index)) list_WeaponModel[i]->SetLocalScale(kPistolScale);
    }
}

void WeaponPreview::AddWeapon(PList<int>&, const PListEventArgs<int>& item) {
    Log::Info("PList {} {} Add", item.Index, item.Item);
    ShowWeaponCount();
}

void WeaponPreview::ShowWeaponCount() {
    text_WeaponCount->SetText(fmt::format("My Gun {}/{}", SelectedPosition() + 1, OwnedKnown().size()));
}

void WeaponPreview::FlashTexts(float countDelay) {
    Flash(*text_WeaponCount, countDelay);
    Flash(*text_WeaponLevel, kShortHold);
    Flash(*text_WeaponLevelText, kShortHold);
}

}  // namespace corvenly
