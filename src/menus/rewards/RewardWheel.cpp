/*
 * Offers a bonus spin by chance and pays its prize. An ad's event or the rotate event starts the
 * spin, which settles the prize at once and keeps it in the save record; routines then turn the
 * wheel, show the prize, pay it and close the offer. _isRotating stays set through this whole
 * chain, so a second start is ignored until the offer has closed.
 */
#include "menus/rewards/RewardWheel.h"

#include "core/results/Unclaimed.h"
#include "core/state/GameManager.h"
#include "engine/scene/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/core/EventCenter.h"
#include "framework/ui/UIEventListener.h"
#include "menus/hub/UIController.h"

namespace corvenly {
namespace {

constexpr int kWheelAd = 9;
constexpr int kTurns = 10;
constexpr float kOfferChance = 0.5f;
constexpr float kPayoutDelay = 0.5f;
/// After the payout, the offer stays this long so that the player reads what the spin won.
constexpr float kPrizeSeconds = 1.2f;

}  // namespace

void RewardWheel::Start() {
    UIEventListener::GET(btn_Double1).OnClick.Add(this, &RewardWheel::btn_Double1Click);
    UIEventListener::GET(_imageBG).OnClick.Add(this, &RewardWheel::image_BGClick);
    EventCenter::AddListener(EventTypeEnum::AdLuckyWheel, this, &RewardWheel::Ad9CallBack);
    EventCenter::AddListener(EventTypeEnum::RotateControl, this, &RewardWheel::RotateControl);
}

void RewardWheel::Reward() {
    Log::Info("奖励进入++++++++++");  // reward entered
    const bool offered = Random::Value() <= kOfferChance;
    Log::Info("{}", offered ? "打开" : "关闭");  // opened, closed
    _rewards->SetActive(offered);
    if (offered) {
        object().SetAsLastSibling();
        // A spin from an earlier offer may still be running and shows its prize itself, so the
        // prize is left alone then.
        if (!_isRotating) prize->SetActive(false);
    }
}

void RewardWheel::btn_Double1Click() {
    GameManager::Instance().ShowRewardAD(kWheelAd);
}

void RewardWheel::Ad9CallBack() {
    // The lucky wheel's ad has the same reason.
    if (_rewards->activeSelf()) RotateControl();
}

void RewardWheel::RotateControl() {
    if (std::exchange(_isRotating, true)) return;
    _isRead = false;
    choices->SetActive(false);
    spin_.Begin(*_imageDraw, kTurns);
    // The prize is known before the wheel moves, so a quit during the spin leaves it in the
    // record.
    Unclaimed::Get().WheelCoins = kPrizes[spin_.whichReward].coins;
    Unclaimed::Keep();
    Log::Info("随机+++++++++++++++{} /{} /{}", spin_.whichReward + 1, spin_.stop, spin_.TotalZEuler);  // drawn
    StartRoutine(waitToRotate());
}

Routine RewardWheel::waitToRotate() {
    while (spin_.Turn(*_imageDraw)) co_await NextFrame();
    Money();
}

void RewardWheel::Money() {
    Log::Info("是否旋转++++++++++{}", _isRead);  // whether it spins
    prizeText->SetText(fmt::format("+{}", kPrizes[spin_.whichReward].coins));
    prize->SetActive(true);
    // The exchange lets one payout routine start per spin, as only RotateControl clears the flag.
    if (!std::exchange(_isRead, true)) StartRoutine(RewardsControl());
}

Routine RewardWheel::RewardsControl() {
    co_await Seconds(kPayoutDelay);
    Log::Info("奖励+++++{}", spin_.whichReward + 1);  // reward
    const Prize& prize = kPrizes[spin_.whichReward];
    // Cleared before the coins are added, so that the prize is not held in both places.
    Unclaimed::Get().WheelCoins = 0;
    UIController::Instance().AddMoney(prize.coins, false, prize.burst);
    co_await Seconds(kPrizeSeconds);
    _rewards->SetActive(false);
    this->prize->SetActive(false);
    choices->SetActive(true);
    // Comes last, about 1.7 seconds after the prize appeared: 0.5 until the coins and 1.2 to read
    // it.
    _isRotating = false;
}

}  // namespace corvenly
