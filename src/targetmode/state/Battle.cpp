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

}  // namespace

void GameManager::InitPlayerController(int weaponIndex) {
    ClearBattle();
    GetTrophy = false;
    PoleTools::Instance().trophyBroken = false;
    LevelScore = TargetManager::Instance().GetLevelGrade();
    AudioManager::Instance().PlaySound(AudioType::Ready);

    MakeRig(weaponIndex);
    const auto& cards = SaveData::Instance().AllGotcardsData;
    if (const auto card = cards.find(script_nowWeapon->mData.Name); card != cards.end())
        script_nowWeapon->nowCardData = card->second;
    pendingLoad = StartWaitToDo(kLoadDelay, [this] {
        SetBulletNumber(script_nowWeapon->fullLoad());
        if (nowLevel > kLastLevelWithoutOffer) CheckTryWeaponPanel();
    });

    TweenMove(sceneCamera->object(), kBattleView, kFlyInSeconds).OnComplete([this] {
        AudioManager::Instance().PlaySound(AudioType::Go);
        HandViewToRig();
    });
    AudioManager::Instance().MuteBgm(true);
    SetNowScore(0);
}

void GameManager::ChangeWeapon(int weaponIndex) {
    RemoveRig();
    MakeRig(weaponIndex);
    const LevelData& row = DataManager::Instance().list_LevelData.at(size_t(nowLevel));
    const int shots = script_nowWeapon->mData.Bullet * row.BulletCount;
    pendingLoad = StartWaitToDo(kLoadDelay, [this, shots] { SetBulletNumber(shots); });
    HandViewToRig();
}

void GameManager::MakeRig(int weaponIndex) {
    const WeaponData& row = DataManager::Instance().list_WeaponData.at(size_t(weaponIndex));
    gunObj = Instantiate(LoadTemplate(fmt::format("Prefabs/Weapons/{}", weaponIndex)), &sceneCamera->object());
    // Also for a swapped weapon: the lines are laid out to be seen from this one place.
    gunObj->SetLocalPosition(gunObj->localPosition() + Vec3(0, gunMoveUp, gunMoveForward));
    cameraControl = gunObj->Need<CameraControl>();
    script_nowWeapon = gunObj->GetInChildren<WeaponScript>(true);
    script_nowWeapon->id = weaponIndex;
    script_nowWeapon->mData = row;
}

void GameManager::HandViewToRig() {
    sceneCamera->SetEnabled(false);
    cameraControl->SetEnabled(true);
    TweenLocalMove(script_nowWeapon->gunCamera->object(), Vec3(0), kStepUpSeconds);
    gunObj->SetActive(true);
}

void GameManager::RemoveRig() {
    pendingLoad.Stop();
    if (gunObj) gunObj->SetActive(false);
    Destroy(std::exchange(gunObj, {}));
    // A volley that is cut short has no last bullet to give the aim back.
    CantMoveScreen = false;
}

void GameManager::ClearBattle() {
    RemoveRig();
    for (BulletScript* bullet : object().GetAllInChildren<BulletScript>(true)) bullet->Recall();
    if (BattlePanel* hud = BattlePanel::Find()) hud->Dismiss();
    if (ParticleManager* effects = ParticleManager::Existing()) effects->ClearUnpooled();
    isPause = false;
    ShowSlowCamera = false;
    Time::SetScale(1);
    if (nomalFixedUpdate > 0) Time::SetFixedStep(nomalFixedUpdate);
    if (!sceneCamera) return;
    KillTweens(sceneCamera->object());
    sceneCamera->SetEnabled(true);
}

void GameManager::AddBullet(int count) {
    if (BattlePanel* hud = BattlePanel::Find()) hud->AddBullet(count);
}

void GameManager::SetRecoverSpeed(const std::string& str) {
    if (cameraControl) cameraControl->SetRecoverSpeed(str);
}

void GameManager::SetMinXValue(const std::string& str) {
    if (cameraControl) cameraControl->SetMinXValue(str);
}

void GameManager::SetMaxXValue(const std::string& str) {
    if (cameraControl) cameraControl->SetMaxXValue(str);
}

void GameManager::SetMinYValue(const std::string& str) {
    if (cameraControl) cameraControl->SetMinYValue(str);
}

void GameManager::SetMaxYValue(const std::string& str) {
    if (cameraControl) cameraControl->SetMaxYValue(str);
}

void GameManager::SetMoveScale(const std::string& str) {
    if (cameraControl) cameraControl->SetMoveScale(str);
}

}  // namespace corvenly
