/*
 * Draws a weapon cell and handles its level-up and buy buttons. ReEnterWeaponPAanelRefreshdata is
 * the common redraw: it takes the numbers from the saved card, or from the weapon table when there
 * is none, then places the light and the owned state. Both actions change the record first, redraw
 * from it and then refresh the stage page's preview or selection. SetItemData must come before the
 * rest, since it sets the ID they look up.
 */
#include "menus/weapons/WeaponItem.h"

#include "core/state/GameManager.h"
#include "core/state/WeaponCards.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Ui.h"
#include "framework/core/AudioManager.h"
#include "framework/core/EventCenter.h"
#include "framework/data/DataManager.h"
#include "framework/save/SaveData.h"
#include "framework/services/LogServerManager.h"
#include "menus/hub/UIController.h"
#include "menus/stages/StagePanel.h"
#include "menus/weapons/WeaponPicture.h"

namespace corvenly {
namespace {

constexpr Color kLocked{0, 0, 1, 0.2f};
constexpr Color kGrey = Rgb(0xbdb9d4), kGreen = Rgb(0x74e834), kRed = Rgb(0xff5258);
constexpr float kSweepSeconds = 1;
constexpr const char* kNotEnoughMoney = "1047";

}  // namespace

void WeaponListItem::Init() {
    // Adds the click listeners, so it should run once for a row; a second call would make each
    // press act twice.
    for (const Ref<WeaponItem>& cell : mItemList) cell->Init();
}

void WeaponItem::Init() {
    levelUpBtn->onClick.Add(*this, [this] { btn_LevelUp(); });
    btn_Buy->onClick.Add(*this, [this] { btn_BuyClick(); });
}

void WeaponItem::OnEnable() {
    // Cards may have changed while the cell was hidden. A negative ID has no weapon to look up.
    if (ID >= 0) ReEnterWeaponPAanelRefreshdata();
}

// Drawing

void WeaponItem::SetItemData(const WeaponData& row, WeaponDisplay& display) {
    ID = row.Id;
    weaponName = row.Name;
    totalCards = row.TotalCards;
    rawImage_Gun->Show(display);
    text_Name->SetText(row.Name);
    text_TotalCards->SetText(std::to_string(row.TotalCards));
    text_Money->SetText(std::to_string(row.Money));
    // Comes last because the redraw compares the card count with totalCards and looks the card up
    // by ID.
    ReEnterWeaponPAanelRefreshdata();
}

void WeaponItem::ReEnterWeaponPAanelRefreshdata() {
    if (const CardData* card = WeaponCards::Saved(ID))
        SetItemDataByCardData(*card);
    else
        ShowLocked();
    // After the numbers, because the light's reach is read from the slider that ShowNumbers has
    // just set.
    MoveLight();
    RefreshData();
}

void WeaponItem::SetItemDataByCardData(const CardData& card) {
    ShowNumbers(card);
    const bool enough = card.CurrentCardNumber >= totalCards;
    // Tested first, so a card at the top level stays disabled however many cards are held.
    if (card.IsMAXLevel)
        ShowLevelUpButton("MAX", kRed, false);
    else
        ShowLevelUpButton("LEVEL UP", enough ? kGreen : kGrey, enough);
}

void WeaponItem::ShowLocked() {
    const WeaponData& row = WeaponCards::Row(ID);
    // Stands in for the missing card: no cards, level 1 and the table's power and bullets. It is
    // only drawn, not saved.
    ShowNumbers(CardData(0, row.Power, row.Bullet, 1, 0, false, false, false));
    ShowLevelUpButton("Lock", kLocked, false);
}

void WeaponItem::ShowNumbers(const CardData& card) {
    currentCardsText->SetText(std::to_string(card.CurrentCardNumber));
    text_Bullet->SetText(std::to_string(card.CurrentBulletNumber));
    text_Power->SetText(std::to_string(card.CurrentCardPower));
    text_Level->SetText(std::to_string(card.CurrentCardLevel));
    cardSlider->SetValue(card.CardSlider);
}

void WeaponItem::ShowLevelUpButton(const char* label, Color color, bool enabled) {
    levelUp_bg->object().At("Text").Need<Text>().SetText(label);
    levelUp_bg->color = color;
    levelUpBtn->interactable = enabled;
}

// Adds to the number on the label, so "3" and a count of 2 give "5". Only the label and the colour
// change; the record stays as it is, and the next redraw puts its number back. The label must
// already hold a number, or std::stoi throws.
void WeaponItem::ShowExtraCards(int count) {
    currentCardsText->SetText(std::to_string(std::stoi(currentCardsText->text()) + count));
    levelUp_bg->color = kGreen;
}

void WeaponItem::SetItemWeaponSizeData(const WeaponSizeData& row) {
    RectTransform& picture = rawImage_Gun->image->rectTransform();
    picture.SetSize({row.Xsize, row.Ysize});
    picture.object().SetLocalPosition({row.Pos_x, row.Pos_y, 0});
}

// Only stores the amounts; btn_LevelUp applies whichever were set last.
void WeaponItem::SetLevelUpEffect(const WeaponLevelUpData& row) {
    addedBullet = row.AddedBullet;
    addedPower = row.AddedPower;
    costCards = row.CostCards;
}

void WeaponItem::RefreshData() {
    const bool owned = WeaponCards::Owned(ID);
    object().Need<Image>().sprite = owned ? sprite_Got : sprite_NotGot;
    btn_Buy->object().SetActive(!owned);
}

void WeaponItem::MoveLight() {
    // The old sweep loops without end, so it has to be stopped before the light returns to the
    // left edge.
    tw.Kill();
    lightrec->SetAnchoredPosition({0, lightrec->anchoredPosition().y});
    // A slider at 0.4 in a parent 200 wide lets the light sweep to 80. At 0 the light is hidden.
    const float reach = cardSlider->value() * RectOf(*lightrec->object().parent()).width();
    lightrec->object().SetActive(reach > 0);
    if (reach > 0 && running()) tw = TweenAnchoredX(*lightrec, reach, kSweepSeconds).SetLoops(-1);
}

void WeaponItem::ShowLevelUpEFF() {
    // Stops first, so that a quick second level-up starts the effect again from the beginning.
    levelupEFF->Stop();
    levelupEFF->Play();
    rawImage_Gun->Twirl();
    AudioManager::Instance().PlaySound(AudioType::枪械升级);
}

// Levelling and buying

void WeaponItem::btn_LevelUp() {
    CardData* card = WeaponCards::Saved(ID);
    // Checks the record itself and does not rely on the button being disabled. The count is tested
    // against totalCards but costCards is taken off, so it stays at zero or above only while
    // costCards is no larger.
    if (!card || card->CurrentCardLevel >= CardData::kTopLevel || card->CurrentCardNumber < totalCards) return;

    card->CurrentBulletNumber += addedBullet;
    card->CurrentCardPower += addedPower;
    card->CurrentCardNumber -= costCards;
    // With 12 cards, a cost of 10 and a total of 10, 2 remain and the slider shows 0.2. With 25
    // cards, 15 remain and 1.5 is capped at 1.
    card->CardSlider = std::min(float(card->CurrentCardNumber) / float(totalCards), 1.0f);
    // Raises the level first, then compares the new level with the top one.
    card->IsMAXLevel = ++card->CurrentCardLevel == CardData::kTopLevel;
    GameManager::Instance().UpdataCardData(weaponName, card->CurrentCardNumber, card->CurrentBulletNumber,
                                           card->CurrentCardPower, card->CurrentCardLevel, card->CardSlider, false,
                                           true, false);

    ReEnterWeaponPAanelRefreshdata();
    if (card->IsMAXLevel) ShowLevelUpButton("Max", kRed, false);
    ShowLevelUpEFF();
    // The preview shows the selected weapon's level, which may be the one just raised.
    StagePanel::Find().ShowWeaponModelByIndex(SaveData::Instance().nowSelectWeapon);
}

void WeaponItem::btn_BuyClick() {
    if (WeaponCards::Owned(ID)) return;
    // A wallet equal to the price is enough and ends at 0.
    if (SaveData::Instance().money() < WeaponCards::Row(ID).Money)
        EventCenter::Broadcast(EventTypeEnum::ShowTips, DataManager::Instance().GetLocalText(kNotEnoughMoney));
    else
        Buy();
    UIController::Instance().Enter(false);
}

// Does not check the price or ownership; btn_BuyClick has done both.
void WeaponItem::Buy() {
    SaveData& save = SaveData::Instance();
    const int price = WeaponCards::Row(ID).Money;
    save.SetMoney(save.money() - price);
    GameManager::Instance().GrantWeapon(ID);
    // The preview's arrows step through this list in its stored order, so sorting places the new
    // weapon by its index and not at the end.
    std::ranges::sort(save.List_WeaponGot.items());
    // Follows the grant, because the preview looks the weapon up among the owned ones to show its
    // position.
    StagePanel::Find().SelectWeapon(ID);
    ReEnterWeaponPAanelRefreshdata();
    ShowLevelUpEFF();
    LogServerManager::Instance().LogMoneyChange(price, "购买" + weaponName);  // "buy"
    LogServerManager::Instance().LogItemChange(weaponName, "商店购买");       // "shop purchase"
}

}  // namespace corvenly
