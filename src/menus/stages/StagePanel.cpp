/*
 * Connects the carousel to the target mode's battle. A snap on another level makes it current and
 * starts its load; Play is accepted only when the centred level is the current one and no load is
 * running, and then hands over to the battle panel. `levelSpent_` links the two: Play sets it,
 * `BuildLevel` clears it, and `RestoreLevel` rebuilds only while it is set.
 */
#include "menus/stages/StagePanel.h"

#include "core/ModeLink.h"
#include "core/state/GameManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "framework/core/AudioManager.h"
#include "framework/core/GameObjectPool.h"
#include "framework/data/DataManager.h"
#include "framework/save/SaveData.h"
#include "framework/services/LogServerManager.h"
#include "framework/services/MaxAdManager.h"
#include "framework/ui/UIEventListener.h"
#include "framework/ui/UIManager.h"
#include "menus/hub/UIController.h"
#include "menus/trophies/TrophyPanel.h"

namespace corvenly {
namespace {

constexpr float kBarSeconds = 0.2f;

}  // namespace

StagePanel* StagePanel::Existing() {
    return UIController::Instance().GetPanel<StagePanel>(UIPanelType::StagePanel);
}

StagePanel& StagePanel::Find() {
    // The detour through `Ref` turns a null page into an exception, where dereferencing the plain
    // pointer would be undefined.
    return *Ref<StagePanel>(Existing());
}

void StagePanel::OnCreate() {
    StagePage::OnCreate();
    // Collected at creation, so that the models are there when `Start` shows the selected weapon.
    for (GameObject* model : modelContent->children()) list_WeaponModel.emplace_back(model);
    UIEventListener::GET(btn_Left).OnClick.Add(this, [this] { btn_LeftClick(); });
    UIEventListener::GET(btn_Right).OnClick.Add(this, [this] { btn_RightClick(); });
    SetUpList(&StagePage::OnGetItemByIndex);
    Init();
}

void StagePanel::Init() {
    // Sets `nowLevel`, which the rest of this method reads, and keeps it within the table.
    StagePage::Init();
    const int level = GameManager::Instance().nowLevel;
    UIManager::Instance().LoadScene(DataManager::Instance().list_LevelData.at(size_t(level)).Scene);
    TrophyPanel::PadSavedLists();
    BuildLevel(level);
}

void StagePanel::Start() {
    BindPlay();
    StartList();
    SaveData& save = SaveData::Instance();
    // A weapon won while the page exists is added through this listener, without the page being
    // built again.
    save.List_WeaponGot.OnInsert.Add(
        this, [this](PList<int>& sender, const PListEventArgs<int>& item) { AddWeapon(sender, item); });
    ShowWeaponModelByIndex(save.nowSelectWeapon);
}

void StagePanel::MyLoadScene(ListView&, ListItem& item) {
    GameManager& game = GameManager::Instance();
    // Coming to rest on the current level again must not reload it. Play depends on this when it
    // finishes its own snap.
    if (item.index() == game.nowLevel) return;
    GameObjectPool::Instance().RemoveOnlyScene();
    // Set before the load starts, so Play sees the new level as current and is held back by
    // `loading()` alone.
    game.nowLevel = item.index();
    // Only in the menu does the change hide behind the black screen; in other states the level is
    // swapped in view.
    const bool black = game.gameState == GameState::Menu;
    Log::Info("{}", black ? 9 : 0);
    StartLoad(item.index(), black);
}

void StagePanel::BuildLevel(int index) {
    // Every build passes through here, loads and restores alike, so a fresh level never counts as
    // spent.
    levelSpent_ = false;
    StagePage::BuildLevel(index);
}

void StagePanel::RestoreLevel() {
    // The rebuild clears the flag, so a second call does nothing.
    if (!levelSpent_) return;
    GameObjectPool::Instance().RemoveOnlyScene();
    BuildLevel(GameManager::Instance().nowLevel);
}

void StagePanel::btn_PlayClick() {
    GameManager& game = GameManager::Instance();
    // The index test covers a list that has moved on but not yet snapped: the level in the scene
    // is then not the one at the centre.
    if (game.gameState != GameState::Menu || loading() || listView2->nearestIndex() != game.nowLevel) return;
    // A glide that is still under way would otherwise go on when the page is back.
    listView2->MoveToItem(game.nowLevel);
    listView2->FinishSnap();

    levelSpent_ = true;
    ModeLink& modes = ModeLink::Instance();
    modes.StartTargetBattle(SaveData::Instance().nowSelectWeapon);
    modes.LoadAnimals();
    // No load is cut off here, since `loading()` was ruled out above; a developer's walk through
    // the list does end.
    StopAllRoutines();

    UIController& hub = UIController::Instance();
    // Locked for as long as the bar takes to slide away; the delayed call at the end unlocks it
    // after the same 0.2 seconds.
    hub.LockDownPanel();
    hub.HideDownPanel(kBarSeconds);
    hub.homePage(UIPanelType::StagePanel)->SetActive(false);
    UIManager::Instance().PushPanel(UIPanelType::BattlePanel);
    MaxAdManager::Instance().ShowBannerBottomAd(true);
    AudioManager::Instance().ChangePlayBgm(AudioType::环境音);
    // From here a further tap on Play fails the state test at the top.
    game.gameState = GameState::Battle;
    LogServerManager::Instance().LogStartBattle();
    // The wait runs on `GameManager`, since this page has been deactivated above.
    game.StartWaitToDo(kBarSeconds, [] { UIController::Instance().UnLockDownPanel(); });
}

}  // namespace corvenly
