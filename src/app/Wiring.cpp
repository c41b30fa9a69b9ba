/*
 * Connects parts of the game that know one another only through interfaces. Two adapter classes
 * without state of their own, one for the framework and one for the menus and modes, forward their
 * calls to the live objects, which are looked up at the time of the call. `WireFramework` and
 * `WireModes` install them for the run. `BoundWaitingRewards` stands apart: it works out reward
 * ceilings, partly from the packaged tables, and must run before the save opens.
 */
#include "app/Wiring.h"

#include <algorithm>
#include <limits>
#include "ballmode/field/Banners.h"
#include "ballmode/field/SpwanLittleBoll_2D.h"
#include "ballmode/hud/AddBulletTween.h"
#include "ballmode/hud/BattlePanelLittleBoll.h"
#include "ballmode/lottery/Lottery.h"
#include "core/ModeLink.h"
#include "core/results/Unclaimed.h"
#include "core/state/GameManager.h"
#include "engine/render/ParticleSystem.h"
#include "menus/rewards/SuccessPanel.h"

#include "content/homepages/HomePages.h"
#include "core/results/LevelResult.h"
#include "engine/ui/UiSystem.h"
#include "framework/core/GameLink.h"
#include "framework/data/DataManager.h"
#include "framework/data/GameTables.h"
#include "framework/save/SaveData.h"
#include "framework/save/SaveRepair.h"
#include "framework/ui/AddMoneyTween.h"
#include "menus/hub/BackToMenu.h"
#include "menus/hub/UIController.h"
#include "menus/rewards/RewardBoxPanel.h"
#include "menus/rewards/RewardWheel.h"
#include "menus/stages/StagePage.h"
#include "menus/trophies/TrophyPanel.h"
#include "menus/upgrades/RatePanel.h"
#include "planemode/SpwanSCENE.h"
#include "sdk/Sdk.h"
#include "targetmode/eastereggs/AnimalController.h"
#include "targetmode/eastereggs/EasterEggsManager.h"
#include "targetmode/levels/TargetManager.h"
#include "targetmode/state/Battle.h"
#include "targetmode/weapons/WeaponScript.h"

namespace corvenly {
namespace {

GameManager& game() {
    return GameManager::Instance();
}

UIController& hub() {
    return UIController::Instance();
}

// Getters return the manager's present value, not a copy kept here, so a write through a setter
// shows in the next read.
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
        // The cast is to a reference, so a panel of another type throws `std::bad_cast` instead of
        // passing on a null.
        dynamic_cast<RewardBoxPanel&>(panel).Fill(randomCardNuber, isShowFreeBox);
    }
};

/// The play folders' link to one another: each answer is the other folder's own code, called as it stands.
class Modes : public ModeLink {
    void StartTargetBattle(int weaponIndex) override { InitPlayerController(game(), weaponIndex); }
    // The qualified name reaches the free function; the bare name would find this member, which
    // hides it.
    void ChangeWeapon(int weaponIndex) override { corvenly::ChangeWeapon(game(), weaponIndex); }
    void ClearTargetBattle() override { ClearBattle(game()); }
    void RefillWeapon() override { game().script_nowWeapon->Refill(); }
    void LoadTargetLevel(int index) override { TargetManager::Instance().LoadLevel(index); }
    void SetLevelLoading(bool loading) override { EasterEggsManager::Instance().isLoadScene = loading; }
    int levelTrophy() const override { return TargetManager::Instance().TrophyID; }
    void LoadAnimals() override {
        // Without an `AnimalController` both animal calls do nothing, so callers need not know
        // whether there is one.
        if (AnimalController::instance) AnimalController::instance->LoadAnimal();
    }
    void EndAnimals() override {
        if (AnimalController::instance) AnimalController::instance->EndHerd();
    }

    void ChooseBallRow(const BallLevelData& row) override { SpwanLittleBoll_2D::instance->initBallLevelData = row; }
    void DestroyFences() override { SpwanLittleBoll_2D::Instance().DestroyZhalan(); }
    void ShowUpgradeEffect(Vec3 where) override {
        SpwanLittleBoll_2D& field = SpwanLittleBoll_2D::Instance();
        field.ShowMenuEffect(field.levelUp, where);
    }
    void ClearBallField() override {
        // Clearing is allowed when no ball field exists; `ChooseBallRow` above, which writes
        // through the same pointer, needs one.
        if (SpwanLittleBoll_2D::instance) SpwanLittleBoll_2D::instance->ReclyCallallBoll();
    }
    void ShowMissionNotice() override { hub().missionNotice->Need<MissionNOTICE>().ShowMissionNotice(); }
    void SizeShotBurst(GameObject& burst, int shots) override { burst.Need<AddBulletTween>().itemCount = shots; }
    int ballStars() const override { return SpwanLittleBoll_2D::Instance().flyStarNum; }
    void CelebrateBallWin(Vec3 first, Vec3 second) override {
        SpwanLittleBoll_2D& field = SpwanLittleBoll_2D::Instance();
        for (const Vec3 point : {first, second}) field.ShowMenuEffect(field.selebrateSuccess, point);
        field.EndLevel();
    }
    // `Find` gives null when there is no battle panel, so this call and the two below belong to
    // the time when one exists.
    void ShrinkLottery() override { OBJ2SMALL(GameManager::Instance(), *BattlePanelLittleBoll::Find()->Yaojiangji); }
    void LeaveBallBattle(bool won) override { BattlePanelLittleBoll::Find()->Leave(won); }
    void ReviveBall() override { BattlePanelLittleBoll::Find()->Revive(); }

    void StartFlight() override {
        SpwanSCENE::instance->isGameStart = true;
        SpwanSCENE::instance->SpwanScene();
    }

    void KeepTargetWin() override { SuccessPanel::KeepWin(); }
    void BackToMenu(bool won, bool showStagePage) override { BackToMain_LittleBoll(game(), won, showStagePage); }
    void EnterMenu(bool doubled) override { hub().Enter(doubled); }
    void ShowDownPanel() override { hub().ShowDownPanel(0); }
    void ShowUpgradeShop(bool shown) override { hub().ShowUpgradeShop(shown); }
    void ResetUpgradeCost() override { hub().totalCost = 0; }
    void PayIntoWallet(int gotmoneystate) override { hub().PayIntoWallet(gotmoneystate); }
    void AddShots(int count) override { hub().AddBulletNumber(count); }
    void AddMoney(int money, int burstCoins) override { hub().AddMoney(money, false, burstCoins); }
    void Reward() override { hub().Reward(); }
    void PlayPrizeFireworks() override {
        hub().rewardyanhuaLEFT->Play();
        hub().rewardyanhuaRIGHT->Play();
    }
    // The stage page is taken by position: the first entry of `list_HomePanel` must be the one
    // that carries `StagePage`, so the order of that list matters.
    void ShowNextBallLevel() override { hub().list_HomePanel.front()->Need<StagePage>().MoveToNextLevel(); }
    void ShowTrophy(int index) override { hub().ShowTrophy(index); }
    void GrantTrophy(int index) override { TrophyPanel::GetTrophy(index); }
    std::shared_ptr<const Texture> TrophyPicture(int index) override {
        auto* page = hub().GetPanel<TrophyPanel>(UIPanelType::TrophyPanel);
        return page ? page->LivePicture(index) : nullptr;
    }
};

AdCopy LocalAdCopy() {
    const auto text = [](const char* id) { return DataManager::Instance().GetLocalText(id); };
    return {.advertiser = text("1590"), .product = text("1591"), .slogan = text("1592"), .notice = text("1593")};
}

}  // namespace

void BoundWaitingRewards() {
    // The index of the last row, as rows count from 0: 30 rows give 29. An empty table gives 0
    // instead of -1.
    const int lastLevel = std::max(int(PackagedTables().list_LevelData.size()) - 1, 0);
    // The online earnings of a whole day on the menu.
    constexpr int kDay = 24 * 3600;
    // Whole steps only: the cast drops a part step. If a step took 50 seconds, a day of 86400
    // would hold 1728, and the bound would be the first amount plus 1728 times `kRevenueStep`.
    const int revenue =
        GameManager::kFirstRevenue + GameManager::kRevenueStep * int(kDay / GameManager::kRevenueSeconds);
    PendingRewards most;
    most.LevelCoins = LevelResult::CoinsFor(lastLevel);
    // The largest int leaves the two box counts without a practical limit, while the money fields
    // get a real one.
    most.LevelBoxes = most.AskedBoxes = std::numeric_limits<int>::max();
    most.WalletCash = AddMoneyTween::BallLevelReward(lastLevel, AddMoneyTween::kBallLevel);
    // `max` compares the prizes by their coins but returns the whole prize, hence the second
    // `.coins`; the list must not be empty.
    most.WheelCoins = std::ranges::max(RewardWheel::kPrizes, {}, &RewardWheel::Prize::coins).coins;
    most.RevenueCoins = revenue;
    // Only the number of cards is set here. It is the larger of two sources, so 5 and 8 would give
    // 8 entries.
    most.BoxCards.resize(size_t(std::max(RewardBoxPanel::kMostCards, LargestCardPack())));
    most.RateCash = RatePanel::kReward;
    ProvideService<WaitingRewardBounds>(std::move(most));
}

void WireFramework() {
    GameLink::Install(std::make_unique<Link>());
    // The function itself is stored, not its result, so the texts are looked up when it is called
    // and not during start-up.
    Sdk::settings().adCopy = LocalAdCopy;
    // The player's language lays out every screen, and a change in the settings mirrors them at once.
    Service<UiSystem>().readsRightToLeft = [] { return ReadsRightToLeft(SaveData::Instance().language); };
}

void WireModes() {
    ModeLink::Install(std::make_unique<Modes>());
}

}  // namespace corvenly
