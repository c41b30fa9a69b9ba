#include "app/Wiring.h"

#include <algorithm>
#include <limits>

#include "content/homepages/HomePages.h"
#include "engine/ui/UiSystem.h"
#include "framework/core/GameLink.h"
#include "framework/data/DataManager.h"
#include "framework/data/GameTables.h"
#include "framework/save/SaveData.h"
#include "framework/save/SaveRepair.h"
#include "framework/ui/AddMoneyTween.h"
#include "menus/hub/UIController.h"
#include "menus/rewards/LevelResult.h"
#include "menus/rewards/RewardBoxPanel.h"
#include "menus/rewards/RewardWheel.h"
#include "menus/rewards/Unclaimed.h"
#include "menus/upgrades/RatePanel.h"
#include "sdk/Sdk.h"
#include "targetmode/state/GameManager.h"

namespace corvenly {
namespace {

GameManager& game() {
    return GameManager::Instance();
}

UIController& hub() {
    return UIController::Instance();
}

class Link : public GameLink {
    int nowLevel() const override { return game().nowLevel; }
    int whitchAd() const override { return game().WhitchAd; }
    void ClearInterstitialAdFlag() override { game().isHaveInterstitialAd = false; }
    Moment clickPlayTime() const override { return game().ClickPlayTime; }
    void SetClickPlayTime(Moment moment) override { game().ClickPlayTime = moment; }
    int currentMoneyForButton() const override { return game().currentMoneyForButton; }
    int currentMoneyForTween() const override { return game().currentMoneyForTween; }
    void SetCurrentMoneyForTween(int amount) override { game().currentMoneyForTween = amount; }

    bool isDownLock() const override { return hub().IsDownLock(); }
    GameObject& flyPos() const override { return *hub().flyPos; }
    void ShowCurrentMoney(int amount) override { hub().ShowCurrentMoney(amount); }

    // The box that the ad opens is the one that found every slot full; it becomes the cards, in the same write.
    void SetUpRewardBox(UIBase& panel, int randomCardNuber, bool isShowFreeBox) override {
        Unclaimed::TakeAskedBox();
        dynamic_cast<RewardBoxPanel&>(panel).Fill(randomCardNuber, isShowFreeBox);
    }
};

AdCopy LocalAdCopy() {
    const auto text = [](const char* id) { return DataManager::Instance().GetLocalText(id); };
    return {.advertiser = text("1590"), .product = text("1591"), .slogan = text("1592"), .notice = text("1593")};
}

}  // namespace

void BoundWaitingRewards() {
    const int lastLevel = std::max(int(PackagedTables().list_LevelData.size()) - 1, 0);
    // The online earnings of a whole day on the menu.
    constexpr int kDay = 24 * 3600;
    const int revenue =
        GameManager::kFirstRevenue + GameManager::kRevenueStep * int(kDay / GameManager::kRevenueSeconds);
    PendingRewards most;
    most.LevelCoins = LevelResult::CoinsFor(lastLevel);
    most.LevelBoxes = most.AskedBoxes = std::numeric_limits<int>::max();
    most.WalletCash = AddMoneyTween::BallLevelReward(lastLevel, AddMoneyTween::kBallLevel);
    most.WheelCoins = std::ranges::max(RewardWheel::kPrizes, {}, &RewardWheel::Prize::coins).coins;
    most.RevenueCoins = revenue;
    most.BoxCards.resize(size_t(std::max(RewardBoxPanel::kMostCards, LargestCardPack())));
    most.RateCash = RatePanel::kReward;
    ProvideService<WaitingRewardBounds>(std::move(most));
}

void WireFramework() {
    GameLink::Install(std::make_unique<Link>());
    Sdk::settings().adCopy = LocalAdCopy;
    // The player's language lays out every screen, and a change in the settings mirrors them at once.
    Service<UiSystem>().readsRightToLeft = [] { return ReadsRightToLeft(SaveData::Instance().language); };
}

}  // namespace corvenly
