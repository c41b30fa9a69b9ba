/*
 * Switches the hub's pages when a tab is tapped and pushes the panels that lie over them. Pages go
 * through `MenuBtnOpen`, which swaps the old one out by way of `LastOpen`, while the ranking,
 * player, revenue and airdrop buttons push onto the `UIManager` and leave the open page alone.
 * `LastOpen` and `currentSlect_BG` must match what the scene shows at the start, or the first
 * switch leaves the old page or mark visible.
 */
#include "engine/ui/Button.h"
#include "framework/core/AudioManager.h"
#include "framework/ui/UIEventListener.h"
#include "framework/ui/UIManager.h"
#include "menus/hub/MenuHub.h"
#include "menus/rewards/BoxSlots.h"
#include "menus/settings/ShopPanel.h"
#include "menus/stages/StagePanel.h"
#include "menus/weapons/WeaponPanel.h"

namespace corvenly {
namespace {

// A scene may lack some of the buttons; an unset one is skipped.
void Bind(const Ref<Button>& button, MenuHub* hub, void (MenuHub::*handler)()) {
    if (button) UIEventListener::GET(button).OnClick.AddOnce(hub, handler);
}

void Hide(const Ref<GameObject>& object) {
    if (object) object->SetActive(false);
}

}  // namespace

void MenuHub::BindMainButtons() {
    Bind(btn_Shop, this, &MenuHub::btn_ShopClick);
    Bind(btn_Stage, this, &MenuHub::btn_StageClick);
    Bind(btn_Weapon, this, &MenuHub::btn_WeaponClick);
    Bind(btn_Rank, this, &MenuHub::btn_RankClick);
    Bind(btn_PlayerInfo, this, &MenuHub::btn_PlayerInfoClick);
    Bind(btn_OnlineRevenue, this, &MenuHub::btn_OnlineRevenueClick);
    Bind(btn_Airdrop, this, &MenuHub::btn_AirdropClick);
}

void MenuHub::BindOtherTabs() {
    Bind(btn_Trophy, this, &MenuHub::btn_TrophyClick);
    Bind(btn_Setting, this, &MenuHub::btn_SettingClick);
}

void MenuHub::btn_ShopClick() {
    anim_MenuBtnClick(btn_Shop);
    Hide(redpoint2);
    if (auto* shop = GetPanel<ShopPanel>(UIPanelType::ShopPanel)) shop->SetCardCost();
    MenuBtnOpen(homePage(UIPanelType::ShopPanel));
    if (auto* weapons = GetPanel<WeaponPanel>(UIPanelType::WeaponPanel)) weapons->SaveCurrentWeaponItem();
    Highlight(select_Shop);
}

// Leaves the highlight on the tab that had it, as the settings button does.
void MenuHub::btn_TrophyClick() {
    anim_MenuBtnClick(btn_Trophy);
    MenuBtnOpen(homePage(UIPanelType::TrophyPanel));
}

void MenuHub::btn_StageClick() {
    Highlight(select_Stage);
    anim_MenuBtnClick(btn_Stage);
    // Saved on the way to another page, since the weapon page may be the one about to close.
    if (auto* weapons = GetPanel<WeaponPanel>(UIPanelType::WeaponPanel)) weapons->SaveCurrentWeaponItem();
    MenuBtnOpen(homePage(UIPanelType::StagePanel));
    // Comes after the page is opened, so that the timers resume on an active page.
    if (auto* stages = GetPanel<StagePanel>(UIPanelType::StagePanel)) stages->boxSlots->ResumeTimer();
}

void MenuHub::btn_WeaponClick() {
    anim_MenuBtnClick(btn_Weapon);
    Hide(redpoint1);
    Highlight(select_Weapon);
    if (auto* weapons = GetPanel<WeaponPanel>(UIPanelType::WeaponPanel)) weapons->RefreashPanel();
    MenuBtnOpen(homePage(UIPanelType::WeaponPanel));
}

void MenuHub::btn_SettingClick() {
    anim_MenuBtnClick(btn_Setting);
    MenuBtnOpen(homePage(UIPanelType::SettingPanel));
}

void MenuHub::btn_RankClick() {
    UIManager::Instance().PushPanel(UIPanelType::RankPanel);
}

void MenuHub::btn_PlayerInfoClick() {
    UIManager::Instance().PushPanel(UIPanelType::PlayerInfoPanel);
}

void MenuHub::btn_OnlineRevenueClick() {
    UIManager::Instance().PushPanel(UIPanelType::OnlineRevenuePanel);
}

void MenuHub::btn_AirdropClick() {
    UIManager::Instance().PushPanel(UIPanelType::RookiePanel);
}

void MenuHub::anim_MenuBtnClick(const Ref<Button>&) {
    AudioManager::Instance().PlaySound(AudioType::按钮点击);
}

// `panel` must be set, as it is used without a check. A tap on the tab of the open page finds
// `LastOpen` equal to `panel`, which must then stay visible.
void MenuHub::MenuBtnOpen(const Ref<GameObject>& panel) {
    panel->SetActive(true);
    if (LastOpen != panel) Hide(LastOpen);
    LastOpen = panel;
}

// The old mark is hidden first, so a second tap on the same tab still ends with it shown. An unset
// `tab` just clears the mark.
void MenuHub::Highlight(const Ref<GameObject>& tab) {
    Hide(currentSlect_BG);
    currentSlect_BG = tab;
    if (tab) tab->SetActive(true);
}

void MenuHub::AirdropMove() {
    if (!btn_Airdrop) return;
    GameObject& airdrop = btn_Airdrop->object();
    airdrop.SetActive(true);
    // Both tweens run back and forth without end, the tilt taking 2 seconds each way and the drift
    // 8. Of `tr_AirdropPos` only the x counts, so the height stays as it is.
    TweenRotate(airdrop, {0, 0, 10}, 2).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    TweenLocalMoveX(airdrop, tr_AirdropPos->localPosition().x, 8).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
}

}  // namespace corvenly
