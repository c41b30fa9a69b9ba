/*
 * Builds, shows and removes the weapon rig, working on fields of the shared GameManager. A start
 * clears the last battle, makes the rig under the scene camera, flies that camera in and then
 * passes the view to the gun camera; a swap removes only the old rig and skips the flight. Shots
 * arrive a moment later through pendingLoad, which has to be stopped before its rig goes away.
 */
#include "targetmode/state/Battle.h"

#include "core/state/GameManager.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"
#include "framework/core/AudioManager.h"
#include "framework/data/DataManager.h"
#include "framework/save/SaveData.h"
#include "targetmode/hud/BattlePanel.h"
#include "targetmode/levels/TargetManager.h"
#include "targetmode/supports/PoleTools.h"
#include "targetmode/weapons/BulletScript.h"
#include "targetmode/weapons/CameraControl.h"
#include "targetmode/weapons/ParticleManager.h"
#include "targetmode/weapons/WeaponScript.h"

namespace corvenly {
namespace {

constexpr float kLoadDelay = 0.1f;  ///< until a new rig gets its shots
constexpr float kFlyInSeconds = 1;
constexpr float kStepUpSeconds = 0.3f;  ///< the gun camera's way to the eye
constexpr int kLastLevelWithoutOffer = 10;

void MakeRig(GameManager& game, int weaponIndex) {
    // The index is table row, template name and id in one. An index outside the table makes at()
    // throw before any part of the new rig exists.
    const WeaponData& row = DataManager::Instance().list_WeaponData.at(size_t(weaponIndex));
    game.gunObj =
        Instantiate(LoadTemplate(fmt::format("Prefabs/Weapons/{}", weaponIndex)), &game.sceneCamera->object());
    // Also for a swapped weapon: the lines are laid out to be seen from this one place.
    game.gunObj->SetLocalPosition(game.gunObj->localPosition() + Vec3(0, game.gunMoveUp, game.gunMoveForward));
    game.cameraControl = game.gunObj->Need<CameraControl>();
    game.script_nowWeapon = game.gunObj->GetInChildren<WeaponScript>(true);
    game.script_nowWeapon->id = weaponIndex;
    game.script_nowWeapon->mData = row;
}

void HandViewToRig(GameManager& game) {
    game.sceneCamera->SetEnabled(false);
    game.cameraControl->SetEnabled(true);
    TweenLocalMove(game.script_nowWeapon->gunCamera->object(), Vec3(0), kStepUpSeconds);
    game.gunObj->SetActive(true);
}

void RemoveRig(GameManager& game) {
    // A load left running would still set shots, through script_nowWeapon, after its rig is gone.
    game.pendingLoad.Stop();
    if (game.gunObj) game.gunObj->SetActive(false);
    Destroy(std::exchange(game.gunObj, {}));
    // A volley that is cut short has no last bullet to give the aim back.
    game.CantMoveScreen = false;
}

// The member pointer lets the six setters share one null test; without a camera control the string
// is dropped.
void SetAim(GameManager& game, void (DragControl::*set)(const std::string&), const std::string& str) {
    if (game.cameraControl) (game.cameraControl.get()->*set)(str);
}

}  // namespace

void InitPlayerController(GameManager& game, int weaponIndex) {
    ClearBattle(game);
    game.GetTrophy = false;
    PoleTools::Instance().trophyBroken = false;
    game.LevelScore = TargetManager::Instance().GetLevelGrade();
    AudioManager::Instance().PlaySound(AudioType::Ready);

    MakeRig(game, weaponIndex);
    // Cards are found by weapon name. A weapon without one keeps the nowCardData it was made with.
    const auto& cards = SaveData::Instance().AllGotcardsData;
    if (const auto card = cards.find(game.script_nowWeapon->mData.Name); card != cards.end())
        game.script_nowWeapon->nowCardData = card->second;
    // Weapon and level are read when the delay ends, not now. The load comes 0.1 into a flight of
    // 1 second, so the shots are set before the rig takes the view. Level 10 skips the check,
    // level 11 makes it.
    game.pendingLoad = game.StartWaitToDo(kLoadDelay, [&game] {
        game.SetBulletNumber(game.script_nowWeapon->fullLoad());
        if (game.nowLevel > kLastLevelWithoutOffer) game.CheckTryWeaponPanel();
    });

    // The rig made above stays without the view until the flight ends, so it has to live at least
    // that long.
    TweenMove(game.sceneCamera->object(), GameManager::kBattleView, kFlyInSeconds).OnComplete([&game] {
        AudioManager::Instance().PlaySound(AudioType::Go);
        HandViewToRig(game);
    });
    AudioManager::Instance().MuteBgm(true);
    game.SetNowScore(0);
}

void ChangeWeapon(GameManager& game, int weaponIndex) {
    RemoveRig(game);
    MakeRig(game, weaponIndex);
    const LevelData& row = DataManager::Instance().list_LevelData.at(size_t(game.nowLevel));
    // A swapped weapon gets its count from the level row and not from fullLoad: a Bullet of 5 and
    // a BulletCount of 3 make 15. The product is captured by value, so the delayed action does not
    // read the tables again.
    const int shots = game.script_nowWeapon->mData.Bullet * row.BulletCount;
    game.pendingLoad = game.StartWaitToDo(kLoadDelay, [&game, shots] { game.SetBulletNumber(shots); });
    HandViewToRig(game);
}

void ClearBattle(GameManager& game) {
    RemoveRig(game);
    for (BulletScript* bullet : game.object().GetAllInChildren<BulletScript>(true)) bullet->Recall();
    // The panel and the effects may be missing, since this also runs before a first battle.
    if (BattlePanel* hud = BattlePanel::Find()) hud->Dismiss();
    if (ParticleManager* effects = ParticleManager::Existing()) effects->ClearUnpooled();
    game.isPause = false;
    game.ShowSlowCamera = false;
    Time::SetScale(1);
    // Zero is the initial value, before a normal step is known, and must not become the physics
    // step.
    if (game.nomalFixedUpdate > 0) Time::SetFixedStep(game.nomalFixedUpdate);
    // The resets above need no scene camera, so they are done before this test can leave.
    if (!game.sceneCamera) return;
    // The end of a fly-in would switch this camera off and hand the view to a rig that is gone.
    KillTweens(game.sceneCamera->object());
    game.sceneCamera->SetEnabled(true);
}

void AddBullet(int count) {
    // Without a panel the grant is dropped.
    if (BattlePanel* hud = BattlePanel::Find()) hud->AddBullet(count);
}

void SetRecoverSpeed(GameManager& game, const std::string& str) {
    SetAim(game, &DragControl::SetRecoverSpeed, str);
}

void SetMinXValue(GameManager& game, const std::string& str) {
    SetAim(game, &DragControl::SetMinXValue, str);
}

void SetMaxXValue(GameManager& game, const std::string& str) {
    SetAim(game, &DragControl::SetMaxXValue, str);
}

void SetMinYValue(GameManager& game, const std::string& str) {
    SetAim(game, &DragControl::SetMinYValue, str);
}

void SetMaxYValue(GameManager& game, const std::string& str) {
    SetAim(game, &DragControl::SetMaxYValue, str);
}

void SetMoveScale(GameManager& game, const std::string& str) {
    SetAim(game, &DragControl::SetMoveScale, str);
}

}  // namespace corvenly
