/*
 * Moves money into and out of the save record, shows gains with pooled coin bursts, and switches
 * the parts of the upgrade shop on and off. The main money is changed here directly, whereas the
 * wallet and bullet displays leave the amounts themselves to their callers. A burst is taken from
 * the pool, given its coin count and then started, in that order.
 */
#include "core/ModeLink.h"
#include "core/state/GameManager.h"
#include "engine/ui/Ui.h"
#include "framework/core/AudioManager.h"
#include "framework/core/GameObjectPool.h"
#include "framework/core/TransformExtensions.h"
#include "framework/save/SaveData.h"
#include "framework/ui/AddMoneyTween.h"
#include "framework/ui/FlyWords.h"
#include "framework/ui/TipsPanel.h"
#include "menus/hub/UIController.h"

namespace corvenly {
namespace {

constexpr int kWalletBurstCoins = 10;
constexpr int kCountsNothing = -1;  // a burst's state in which the coins only fly
constexpr float kRise = 120, kRiseSeconds = 1.5f;

}  // namespace

GameObject& MenuHub::TakeBurst(const Template& burst) {
    GameObject& object = GameObjectPool::Instance().CreateObject(burst, *tr_AddMoneyPanel);
    // A pooled object may still have the placement of its last use, so it is reset before it
    // shows. A caller that moves the burst must do so after this call.
    TransformExtensions::InitTransformLocal(object);
    object.SetActive(true);
    return object;
}

// `count` sets how many coins fly and has no bearing on the sum: `AddMoney(50, false, 8)` sends 8
// coins and adds 50.
void MenuHub::AddMoney(int money, bool isBreak, int count) {
    AudioManager::Instance().PlaySound(AudioType::获得钱);
    if (isBreak) {
        text_AddMoneyTween->object().SetActive(true);
        text_AddMoneyTween->SetText(fmt::format("+ {}", money));
        StartRoutine(AddMoneyTWEN());
    }

    auto& burst = TakeBurst(item_AddMoneyTween).Need<AddMoneyTween>();
    burst.itemCount = count;
    if (const GameObject* pressed = SelectedObject()) burst.object().SetPosition(pressed->position());
    burst.SetStart(kCountsNothing);

    SaveData& save = SaveData::Instance();
    save.SetMoney(save.money() + money);
}

Routine MenuHub::AddMoneyTWEN() {
    GameObject& text = text_AddMoneyTween->object();
    TweenLocalMove(text, {0, kRise, 0}, kRiseSeconds);
    co_await Seconds(kRiseSeconds);
    KillTweens(text);
    text.SetActive(false);
    text_AddMoneyTween->SetText("");
    text.SetPosition(Vec3(0));
}

bool MenuHub::CostMoney(int cost) {
    SaveData& save = SaveData::Instance();
    // A price equal to the money held is accepted: with 50, a cost of 50 leaves 0, and a cost of
    // 51 is refused with the record untouched.
    if (save.money() < cost) {
        TipsPanel::tipsStr() = "Your money is not enough";
        return false;
    }
    save.SetMoney(save.money() - cost);
    return true;
}

// The burst is returned with its coin count set but not started, which leaves the choice of state
// to the caller, as in `UIController::AddMoneyNum`.
AddMoneyTween& MenuHub::ShowWalletBurst(int count) {
    auto& burst = TakeBurst(item_AddWalletTween ? item_AddWalletTween : item_AddMoneyTween).Need<AddMoneyTween>();
    burst.itemCount = kWalletBurstCoins;
    moneyflywords->SetWord(std::to_string(count));
    return burst;
}

void MenuHub::AddBulletNumber(int count) {
    ModeLink::Instance().SizeShotBurst(TakeBurst(item_AddBulletTween), count);
    bulletflywords->SetWord(std::to_string(count));
}

void MenuHub::ShowCurrentMoney(int amount) {
    if (currentMoneyText) currentMoneyText->SetText(std::to_string(amount));
}

void MenuHub::ShowUpgradeShop(bool shown) {
    for (const Ref<GameObject>& part : {addmoneyPanel, addShizixingPanel, addXiaoqiuNumPanel, currentMoneyObj})
        if (part) part->SetActive(shown);
}

void MenuHub::RestoreUpgradeShop() {
    // The shop's parts are switched on in the singleton, which may be another hub than this one;
    // the last line shows this hub's own money display.
    UIController::Instance().ShowUpgradeShop(true);
    GameManager& game = GameManager::Instance();
    game.currentMoneyForButton = game.Currentmoney();
    if (currentMoneyObj) currentMoneyObj->SetActive(true);
}

}  // namespace corvenly
