/*
 * Sells three upgrades through one shared path. RowOf gathers the fields and widgets of an
 * upgrade, Buy checks and charges the wallet, and Raise moves the value and price on and redraws
 * them. Only the levels and the wallet are read from the record; SetUpShop rebuilds prices and
 * values by raising each upgrade by its saved level.
 */
#include "menus/upgrades/UpgradeShop.h"

#include "core/ModeLink.h"
#include "core/state/GameManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/core/AudioManager.h"
#include "framework/save/SaveData.h"
#include "framework/ui/UIEventListener.h"
#include "framework/ui/UIManager.h"
#include "menus/hub/UIController.h"

namespace corvenly {
namespace {

/// Every step of a share is this much larger than its nominal size.
constexpr float kStepBonus = 0.001f;

void Show(const Ref<Text>& label, int value) {
    if (label) label->SetText(std::to_string(value));
}

}  // namespace

// The references and the pointer lead to the live fields, so writing through a copy of a Row
// changes the record and GameManager.
struct UpgradeShop::Row {
    int& level;
    int& price;
    float* share;  ///< what a level raises; null when the level itself is the value
    float step;
    Ref<Button> button;
    Ref<Text> valueText, priceText;
};

UpgradeShop::Row UpgradeShop::RowOf(Upgrade upgrade) const {
    SaveData& save = SaveData::Instance();
    GameManager& game = GameManager::Instance();
    // Indexed by the enum's value, so the rows must stay in the order Money, Cross, Shots.
    const Row rows[] = {
        {save.addMoneyLevel, game.buyMoneypersentCost, &game.addMoneyPersent, game.addMoneyPersentfudu, addmoneyButton,
         currentMoneyperText, currentMoneyperCostText},
        {save.addShizixingLevel, game.buyShizixingPersentCost, &game.addShizixingPersent, game.addShizixingPersentfudu,
         addShizixingButton, currentShizixingperText, currentShizixingperCostText},
        {save.addXiaoqiuLevel, game.buyxiaoqiuNumCost, nullptr, 0, addXiaoqiuNumButton, currentXIAOQIUNumText,
         currentXIAOQIUNumCostText},
    };
    return rows[size_t(upgrade)];
}

void UpgradeShop::SetUpShop(Component& owner) {
    const float stored = SaveData::Instance().CurrentMoney;
    if (const Ref<Text>& counter = UIController::Instance().currentMoneyText)
        counter->SetText(fmt::format("{:.7G}", stored));
    Log::Info("{}SaveData.Instance.CurrentMoney", stored);
    GameManager& game = GameManager::Instance();
    game.currentMoneyForButton = int(stored);
    game.SetCurrentmoney(int(stored));

    for (const Upgrade upgrade : {Upgrade::Money, Upgrade::Cross, Upgrade::Shots}) {
        const Row row = RowOf(upgrade);
        // Adds to whatever GameManager holds, so prices and values must be at their base here.
        // With a base price of 100, an increment of 10 and saved level 3, the price becomes 130; a
        // second run would make it 160.
        Raise(upgrade, row.level);
        if (row.button)
            UIEventListener::GET(row.button).OnClick.Add(&owner, [this, upgrade](GameObject& pressed) {
                Buy(upgrade, pressed);
            });
    }
}

// Writes all copies of the wallet together, since Buy reads the menu's copy while the next
// SetUpShop reads the stored one.
void UpgradeShop::SetWallet(int amount) {
    GameManager& game = GameManager::Instance();
    game.currentMoneyForButton = game.currentMoneyForTween = amount;
    game.SetCurrentmoney(amount);
    SaveData::Instance().CurrentMoney = float(amount);
}

void UpgradeShop::Buy(Upgrade upgrade, GameObject& pressed) {
    const Row row = RowOf(upgrade);
    const int left = GameManager::Instance().currentMoneyForButton - row.price;
    // A wallet equal to the price is enough and ends at 0. When short, nothing is changed before
    // the return.
    if (left < 0) {
        AudioManager::Instance().PlaySound(AudioType::金币不足);
        UIManager::Instance().PushPanel(UIPanelType::AddMoneyPanle);
        return;
    }
    // The level goes up before Raise, which prints it for the shots upgrade.
    ++row.level;
    // Must come before Raise, which changes the price to that of the next level.
    totalCost += row.price;
    SetWallet(left);
    UIController::Instance().ShowCurrentMoney(left);
    Raise(upgrade, 1);
    AudioManager::Instance().PlaySound(AudioType::点击升级);
    ModeLink::Instance().ShowUpgradeEffect(pressed.position());
}

void UpgradeShop::Raise(Upgrade upgrade, int levels) {
    GameManager& game = GameManager::Instance();
    const Row row = RowOf(upgrade);
    row.price += game.buyProductCostFudu * levels;
    // With a step of 0.01, two levels add (0.01 + 0.001) * 2 = 0.022.
    if (row.share) *row.share += (row.step + kStepBonus) * float(levels);
    // Derived from the cross share, so it is worked out again after each raise, whichever upgrade
    // it was.
    game.addShizixingPersentReal = game.addShizixingPersent * game.addShizixingTopLimit;
    Show(row.priceText, row.price);
    // Shares are shown as whole percents, cut and not rounded: 0.358 shows 35. Shots show the
    // starting number plus the level.
    Show(row.valueText, row.share ? int(*row.share * 100) : game.startBulletNum + row.level);
}

}  // namespace corvenly
