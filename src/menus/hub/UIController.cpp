/*
 * Sets up the hubs and runs what is due on a return to the menu: restoring the upgrade shop,
 * asking for a rating and, in the hub with five pages, opening the ranking. `OnCreate` records
 * which page is open, which the tab switching relies on later. The second hubs turn to the
 * singleton for shared work such as the rating prompt and the shop's parts.
 */
#include "menus/hub/UIController.h"

#include "core/results/Unclaimed.h"
#include "core/state/GameManager.h"
#include "engine/ui/Text.h"
#include "framework/core/AudioManager.h"
#include "framework/core/EventCenter.h"
#include "framework/save/SaveData.h"
#include "framework/ui/AddMoneyTween.h"
#include "framework/ui/UIManager.h"
#include "menus/ranking/Ranking.h"

namespace corvenly {
namespace {

constexpr int kRateAtLevel = 20, kPlaneRateAtLevel = 5, kPacedRateFromLevel = 10;
constexpr int kStarsForRanking = 20;
constexpr int kAirdropWeapon = 1;

}  // namespace

void UIController::OnCreate() {
    // `list_HomePanel` must hold at least one page; the first counts as the open one.
    LastOpen = list_HomePanel.front();
    EventCenter::AddListener(EventTypeEnum::ShowTips, this, &MenuHub::ShowTips);
    if (startBulletText) startBulletText->SetText(std::to_string(GameManager::Instance().startBulletNum));
}

void UIController::Start() {
    // Before the shop reads the upgrade wallet.
    Unclaimed::SettleAtStart();
    // Also in a scene without the upgrade shop: the rate prompt pays into this wallet.
    SetUpShop(*this);
}

void UIController::Enter(bool /*isplayDoubleReward*/) {
    RestoreUpgradeShop();
    AskForRatingAt(kRateAtLevel);
}

void UIController::AddMoneyNum(int gotmoneystate, int count) {
    ShowWalletBurst(count).SetStart(gotmoneystate);
}

void UIController::PayIntoWallet(int gotmoneystate) {
    // One `reward` feeds both the flying words and the wallet, so the number shown is the number
    // paid.
    const int reward = AddMoneyTween::RewardOf(gotmoneystate).value();
    AddMoneyNum(gotmoneystate, reward);
    SetWallet(GameManager::Instance().Currentmoney() + reward);
}

void UIControllerLittleBoll::OnCreate() {
    // Names the page and mark that are visible at the start, so that the first tap on another tab
    // hides them.
    LastOpen = homePage(UIPanelType::StagePanel);
    currentSlect_BG = select_Stage;
    BindMainButtons();
}

void UIControllerLittleBoll::Start() {
    // The header follows the save record by itself, and the singleton relays the toasts.
    AudioManager::Instance().ChangeBgm(AudioType::主界面BGM);
    Enter();
    if (!SaveData::Instance().List_WeaponGot.Contains(kAirdropWeapon)) AirdropMove();
}

void UIControllerLittleBoll::Enter() {
    GameManager& game = GameManager::Instance();
    const SaveData& save = SaveData::Instance();
    UIManager& panels = UIManager::Instance();
    // Odd levels from 10 on qualify: 11 and 13 do, 10 and 12 do not. `HaveShowRate` is set before
    // the prompt, so later returns skip it.
    if (!game.HaveShowRate && save.completeLevel >= kPacedRateFromLevel && save.completeLevel % 2 == 1 &&
        panels.GetUI(UIPanelType::SuccessPanel)) {
        game.HaveShowRate = true;
        UIController::Instance().ShowRate();
    }

    // With 40 stars at the last look, 60 open the panel. `RankPanel` stores `lastTotalStar` when
    // its climb completes; until then a return to the menu pushes the panel again.
    if (Ranking::PlayerStars() - save.lastTotalStar >= kStarsForRanking) panels.PushPanel(UIPanelType::RankPanel);
}

void UIControllerFlyPlane::Enter() {
    // Must come first: it refreshes `currentMoneyForButton`, which the next line displays.
    RestoreUpgradeShop();
    ShowCurrentMoney(GameManager::Instance().currentMoneyForButton);
    AskForRatingAt(kPlaneRateAtLevel);
}

}  // namespace corvenly
