/*
 * Runs the battle's display and decides how a level ends. `OnEnter` loads shots and money and
 * resets the flags, and `Dismiss` undoes this and clears the field. In between, `Update` calls
 * `CheckLevelEnd` each frame until `jianceyici` records a win. A win goes through `SetSuccess`, a
 * loss through `OpenFailPanel`, after which `Revive` can reopen the battle. `isyanshijiance` holds
 * back verdicts that are not yet meaningful early on, and `isZHAYAOZHAWAN` lets the out-of-shots
 * verdict fall only once.
 */
#include "ballmode/hud/BattlePanelLittleBoll.h"

#include <algorithm>

#include "ballmode/field/SpwanLittleBoll_2D.h"
#include "ballmode/hud/PlayStarFly.h"
#include "ballmode/hud/StartOffer.h"
#include "ballmode/lottery/Lottery.h"
#include "ballmode/pieces/ChecklittlebollHit.h"
#include "core/ModeLink.h"
#include "core/results/SuccessPanelLittleBoll.h"
#include "core/state/GameManager.h"
#include "engine/ui/Ui.h"
#include "framework/core/AudioManager.h"
#include "framework/core/GameLink.h"
#include "framework/save/SaveData.h"
#include "framework/save/SaveManager.h"
#include "framework/ui/UIEventListener.h"
#include "framework/ui/UIManager.h"

namespace corvenly {
namespace {

constexpr float kArmingSeconds = 5;
constexpr float kFullScore = 60;
constexpr int kStarBalls = 3;

GameManager& game() {
    return GameManager::Instance();
}

SpwanLittleBoll_2D& field() {
    return SpwanLittleBoll_2D::Instance();
}

/// The plain stones still on the field: the level is won once they are all broken.
int StonesLeft() {
    return int(std::ranges::count_if(field().allExitStoneDic, [](const Ref<GameObject>& piece) {
        return piece && piece->activeSelf() && piece->tag() == "stone";
    }));
}

bool StonesRemain() {
    return StonesLeft() > 0;
}

/// The stone list holds nothing but what need not be broken: star balls, biscuits and gold stones.
bool OnlyLeftovers() {
    // True for an empty list, which is why `DownToLeftovers` also asks for at least one entry. A
    // null entry makes it false.
    return std::ranges::all_of(field().allExitStoneDic, [](const Ref<GameObject>& piece) {
        using enum ScaleEnum;
        constexpr std::array kLeftovers{XIAOQIU, BINGGAN, GOLDSTONESMALL, GOLDSTONEMIDDLE, GOLDSTONEBIG};
        return piece && std::ranges::count(kLeftovers, piece->Need<ChecklittlebollHit>().scaleType) > 0;
    });
}

/// The build is over, and no more is left than the leftovers that the row itself places.
bool DownToLeftovers() {
    const BallLevelData& row = field().initBallLevelData;
    // A row with 2 biscuits and 1 small gold stone gives 2 + 3 + 1 = 6: seven listed leftovers do
    // not end the level, six do.
    const float placed = row.Binggan + kStarBalls + row.Goldstone1 + row.Goldstone2 + row.Goldstone3;
    const size_t listed = field().allExitStoneDic.size();
    return !field().isInSpwanXiaoqiu && listed > 0 && float(listed) <= placed && OnlyLeftovers();
}

void OpenFailPanel() {
    if (game().gameState != GameState::Fail) UIManager::Instance().PushPanel(UIPanelType::FailPanelLittleBoll);
}

}  // namespace

BattlePanelLittleBoll* BattlePanelLittleBoll::Find() {
    return UIManager::Instance().GetUI<BattlePanelLittleBoll>(UIPanelType::BattlePanelLittleBoll);
}

void BattlePanelLittleBoll::Start() {
    HudPanel::Start();
    UIEventListener::GET(closeYAOJIANGJIButton).OnClick.Add(this, &BattlePanelLittleBoll::CloseYAOJIANGJI);
}

// Entering and leaving

void BattlePanelLittleBoll::OnEnter() {
    HudPanel::Dismiss();
    ResetGauges();
    // The saved upgrade adds to the row's own shots: 3 and 10 give 13.
    game().SetBulletNumber(SaveData::Instance().addXiaoqiuLevel + int(field().initBallLevelData.Bulletnum));
    SetBulletNumberLittleBall(game().BulletNumber());
    game().SetCurrentmoney(game().currentMoneyForButton);
    moneyText->SetText(std::to_string(game().Currentmoney()));
    ModeLink::Instance().ResetUpgradeCost();

    // Raised before `isInBattle`, so that a half-built field is not taken for one that is down to
    // its leftovers.
    field().isInSpwanXiaoqiu = true;
    jianceyici = isZHAYAOZHAWAN = false;
    isInBattle = true;
    StartRoutine(yanshijiance());
    HudPanel::OnEnter();
}

void BattlePanelLittleBoll::Dismiss() {
    HudPanel::Dismiss();
    isInBattle = isyanshijiance = jianceyici = false;
    // Set, unlike the other flags, because true is the value that keeps the out-of-shots verdict
    // shut.
    isZHAYAOZHAWAN = true;
    game().SetBulletNumber(0);
    game().openedYAOJIANGJI = false;
    CancelLottery(game(), *Yaojiangji);
    startOffer->Hide();
    // The list is taken out of the member first, so the loop is not disturbed if a recalled star
    // changes `flyingStars`.
    for (const Ref<PlayStarFly>& star : std::exchange(flyingStars, {}))
        if (star) star->Recall();
    // `EndLevel` leaves `flyStarNum` standing, so it is cleared separately.
    field().EndLevel();
    field().flyStarNum = 0;
    ResetGauges();
}

void BattlePanelLittleBoll::ResetGauges() {
    ShowProgress(0);
    for (const Ref<GameObject>& star : neededgotstars) star->SetActive(false);
    scoreWidgets->SetActive(false);
    // A pulse that is under way would still add its shot.
    KillTweens(bulletImage->object());
    // A pulse cut short may leave the counter at up to 1.3 times its size.
    bulletImage->object().SetLocalScale(1);
}

void BattlePanelLittleBoll::Leave(bool won) {
    PopSelf();
    ModeLink::Instance().BackToMenu(won, true);
    ModeLink& modes = ModeLink::Instance();
    modes.ShowUpgradeShop(true);
    modes.ShowDownPanel();
    // After a win, the reward's burst counts the wallet up.
    if (!won) GameLink::Instance().ShowCurrentMoney(game().Currentmoney());
}

void BattlePanelLittleBoll::btn_BackClick() {
    // A press that began before a result panel came up is too late.
    if (!onTop() || winDecided()) return;
    AudioManager::Instance().StopSound(AudioType::环境音);
    AudioManager::Instance().ChangeBgm(AudioType::主界面BGM);
    Leave(false);
}

// Displays

void BattlePanelLittleBoll::Display(const std::string& property) {
    if (property == "Currentmoney") ChangeMoney(game().Currentmoney());
    if (property == "BulletNumber") SetBulletNumberLittleBall(game().BulletNumber());
    if (property == "NowScore") {
        scoreWidgets->SetActive(true);
        SetGoalStar();
    }
}

// Keeps the text, the save data and `currentMoneyForButton` equal. The last is what `OnEnter`
// reads the wallet back from.
void BattlePanelLittleBoll::ChangeMoney(int currentMoney) {
    moneyText->SetText(std::to_string(currentMoney));
    SaveData::Instance().CurrentMoney = float(currentMoney);
    game().currentMoneyForButton = currentMoney;
}

void BattlePanelLittleBoll::SetBulletNumberLittleBall(int count) {
    bulletNumText->SetText(std::to_string(count));
}

void BattlePanelLittleBoll::ShowProgress(float fill) {
    stonesilderiamge->fillAmount = fill;
    // The percentage is cut, not rounded, and stops at 99: a fill of 0.456 shows 45, and a full
    // bar still shows 99.
    stonePersentText->SetText(std::to_string(std::min(99, int(fill * 100))));
}

float BattlePanelLittleBoll::scoreShare() const {
    // Not capped: a score of 30 gives 0.5 and one of 90 gives 1.5.
    return float(game().NowScore()) / kFullScore;
}

void BattlePanelLittleBoll::ShowStartOffer() {
    startOffer->Show();
}

void BattlePanelLittleBoll::CloseYAOJIANGJI() {
    OBJ2SMALL(game(), *Yaojiangji);
}

// The decision

void BattlePanelLittleBoll::Update() {
    // Cash comes with every broken stone; it goes to the file with the battle's result, not once a frame.
    if (game().gameState == GameState::Battle) SaveManager::SpareBattleCash();
    CheckScoreKey();
    // The share on the bar counts the small stones broken, so it says little about the win: this says what is left.
    const int left = StonesLeft();
    stonesLeft->SetActive(isInBattle && left > 0);
    stonesLeftText->SetText(std::to_string(left));
    if (isInBattle && !jianceyici) CheckLevelEnd();
}

// For the first five seconds a field without stones proves nothing, as they may not have dropped
// yet.
Routine BattlePanelLittleBoll::yanshijiance() {
    co_await Seconds(kArmingSeconds);
    isyanshijiance = true;
}

// The wins are tested first, so a last shot that clears the field counts as a win even with no
// shots left.
void BattlePanelLittleBoll::CheckLevelEnd() {
    if ((isyanshijiance && !StonesRemain()) || DownToLeftovers()) return Finish();

    const bool emptyList = field().allExitStoneDic.empty();
    if (!emptyList && game().gameState == GameState::Battle && game().BulletNumber() == 0 &&
        std::exchange(game().openedYAOJIANGJI, false))
        StartRoutine(wait2OpenFailPanle());

    // With pieces still listed, the verdict also waits for the first five seconds to pass; an
    // empty list needs no such wait.
    if (isZHAYAOZHAWAN || !outOfShots() || !(emptyList || isyanshijiance)) return;
    isZHAYAOZHAWAN = true;
    emptyList ? Finish() : waitfoe3ifGotZHAYAO_zhadiaoStone();
}

/// While the lottery machine shows, the decision waits for its prize.
bool BattlePanelLittleBoll::outOfShots() const {
    // Shots at zero are not enough: a bomb on the field may still break stones, and a biscuit's
    // shots are still to arrive.
    return game().BulletNumber() <= 0 && !field().isGotBINGGAN && field().allExitZHAYAODic.empty() &&
           !Yaojiangji->activeInHierarchy();
}

void BattlePanelLittleBoll::waitfoe3ifGotZHAYAO_zhadiaoStone() {
    if (!OnlyLeftovers()) return OpenFailPanel();
    jianceyici = true;
    SetSuccess();
}

Routine BattlePanelLittleBoll::wait2OpenFailPanle() {
    co_await Seconds(kResultDelay);
    // Asked again after the delay, because the machine's prize may have brought new shots
    // meanwhile.
    const bool hasShots = game().BulletNumber() > 0 || field().isGotBINGGAN;
    if (game().gameState == GameState::Battle && !hasShots) OpenFailPanel();
}

void BattlePanelLittleBoll::SetSuccess() {
    SuccessPanelLittleBoll::KeepWin();
    SetBtnBackState(false);
    StartRoutine(waitToFinish(UIPanelType::SuccessPanelLittleBoll));
}

void BattlePanelLittleBoll::Finish() {
    // From here on a plain `AddBulletTween` burst adds no more shots.
    game().gameState = GameState::Success;
    // The exchange gives the old value, so a second call does not start the success panel again.
    if (!std::exchange(jianceyici, true)) SetSuccess();
}

// Does nothing once the win is taken. Otherwise it refills the shots and clears `isZHAYAOZHAWAN`,
// without which running out again would go unnoticed.
void BattlePanelLittleBoll::Revive() {
    if (jianceyici) return;
    game().gameState = GameState::Battle;
    game().SetBulletNumber(game().startBulletNum);
    isZHAYAOZHAWAN = false;
    // A piece may still be loaded from before, and the cannon holds only one.
    if (field().zidanshangtang == 0) field().FirstSpwanXIAOQIU();
}

}  // namespace corvenly
