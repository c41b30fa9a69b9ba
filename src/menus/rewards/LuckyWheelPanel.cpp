/*
 * Draws a coin value for each sector, spins the wheel and pays the value of the chosen sector
 * after an ad. The sector is settled when a spin begins, and a routine then turns the wheel frame
 * by frame until it stops. While it turns, isRotate blocks a second spin and the payout, and the
 * buttons are disabled with it. The battle is held from SetData until OnExit or AutoPopEvent
 * releases it.
 */
#include "menus/rewards/LuckyWheelPanel.h"

#include "core/state/GameManager.h"
#include "engine/scene/Random.h"
#include "engine/scene/Time.h"
#include "engine/ui/Ui.h"
#include "framework/core/EventCenter.h"
#include "framework/ui/UIEventListener.h"
#include "menus/hub/UIController.h"

namespace corvenly {
namespace {

constexpr int kWheelAd = 9;
constexpr int kTurns = 4;
constexpr int kBurstCoins = 15;

/// The least and the most coins of each sector.
constexpr std::pair<int, int> kValues[WheelSpin::kSectors] = {{1, 300},     {301, 600},   {601, 900},  {901, 1200},
                                                              {1201, 1500}, {1501, 1800}, {2500, 3000}};

void HoldBattle(bool held) {
    GameManager& game = GameManager::Instance();
    game.isPause = game.CantMoveScreen = held;
}

}  // namespace

void LuckyWheelPanel::Start() {
    SetData();
    UIEventListener::GET(btn_Again).OnClick.Add(this, &LuckyWheelPanel::btn_AgainClick);
    UIEventListener::GET(btn_AD).OnClick.Add(this, &LuckyWheelPanel::btn_ADClick);
    EventCenter::AddListener(EventTypeEnum::AdLuckyWheel, this, &LuckyWheelPanel::Ad9CallBack);
}

void LuckyWheelPanel::OnEnter() {
    UIBase::OnEnter();
    SetData();
}

void LuckyWheelPanel::OnExit() {
    UIBase::OnExit();
    HoldBattle(false);
}

void LuckyWheelPanel::AutoPopEvent() {
    HoldBattle(false);
}

void LuckyWheelPanel::SetData() {
    HoldBattle(true);
    rotateTimes = 1;
    // Range leaves out its upper bound, hence the + 1: the first sector gets 1 to 300.
    for (size_t i = 0; i < std::size(kValues); ++i)
        list_WheelText.at(i)->SetText(std::to_string(Random::Range(kValues[i].first, kValues[i].second + 1)));
    Rotate();
}

void LuckyWheelPanel::Rotate() {
    // On the first opening both Start and OnEnter come here through SetData, and the later one
    // must not add a second spin to a turning wheel.
    if (isRotate) return;
    SetRotating(true);
    ++rotateTimes;
    spin_.Begin(*tr_Wheel, kTurns);
    const Vec3 angles = tr_Wheel->localEulerAngles();
    Log::Error("({}, {}, {})", angles.x, angles.y, angles.z);
    Log::Error("{} {}", spin_.whichReward, spin_.stop);
    StartRoutine(waitToRotate());
}

Routine LuckyWheelPanel::waitToRotate() {
    Log::Error("{}", Time::unscaledNow());
    while (spin_.Turn(*tr_Wheel)) co_await NextFrame();
    SetRotating(false);
    Log::Error("{}", Time::unscaledNow());
}

void LuckyWheelPanel::SetRotating(bool rotating) {
    isRotate = rotating;
    btn_Again->interactable = btn_AD->interactable = !rotating;
}

void LuckyWheelPanel::btn_AgainClick() {
    if (rotateTimes > 2) rotateTimes = 0;
    Rotate();
}

void LuckyWheelPanel::btn_ADClick() {
    if (onTop()) GameManager::Instance().ShowRewardAD(kWheelAd);
}

void LuckyWheelPanel::Ad9CallBack() {
    // A closed panel still listens, and the menu's wheel has the same ad.
    if (isRotate || !onTop()) return;
    GetReward();
    PopSelf();
}

void LuckyWheelPanel::GetReward() {
    // The label is the only place that holds the drawn value, so it must stay a plain whole
    // number; the player gets exactly what the sector shows.
    const int coins = std::stoi(list_WheelText.at(size_t(spin_.whichReward))->text());
    Log::Error("加钱{}", coins);  // add money
    UIController::Instance().AddMoney(coins, false, kBurstCoins);
}

}  // namespace corvenly
