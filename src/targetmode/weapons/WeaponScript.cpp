/*
 * Turns a held pointer into an aim and its release into a shot. Each frame shows the grade under
 * the reticle, then sets the animator's "Aim" flag, and only then looks for a release, which fires
 * or lowers the gun by how far the animation has come. A shot first settles the ammunition, the
 * slow camera's values and the physics step, then leaves through one of three routines, by weapon
 * type. These set the game's CantMoveScreen, which stops aiming and firing here while it holds;
 * the last bullet of a burst or volley is marked as the one that gives the aim back.
 */
#include "targetmode/weapons/WeaponScript.h"

#include "core/state/GameManager.h"
#include "engine/animation/Animator.h"
#include "engine/physics3d/Physics.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Random.h"
#include "engine/scene/Time.h"
#include "engine/ui/Pointer.h"
#include "framework/core/EventCenter.h"
#include "framework/core/GameObjectPool.h"
#include "framework/data/DataManager.h"
#include "framework/save/SaveData.h"
#include "targetmode/hud/BattlePanel.h"
#include "targetmode/supports/PoleTools.h"
#include "targetmode/supports/SupportInfo.h"
#include "targetmode/weapons/BulletScript.h"

namespace corvenly {
namespace {

constexpr float kRayLength = 100;
constexpr float kNearlyAimed = 0.95f;  ///< of the state "Aim"
constexpr float kBurstGap = 0.01f;     ///< seconds
constexpr int kPelletPoints = 5;

GameManager& game() {
    return GameManager::Instance();
}

std::optional<RayHit> CastAhead(const Camera& camera, std::string_view layer) {
    return Physics::Raycast(camera.object().position(), camera.object().forward(), kRayLength, MaskOf({layer}));
}

/// A base board counts for the slow-motion camera only while something stands on it.
bool CarriesSomething(const Collider& board) {
    Log::Error("hit       {}", board.name());
    const auto& children = board.object().children();
    // Looks at direct children only, and a hidden one does not count as standing there.
    const auto shown = std::ranges::find_if(children, &GameObject::activeInHierarchy);
    if (shown != children.end()) Log::Error("{}", (*shown)->name());
    return shown != children.end();
}

}  // namespace

void WeaponScript::OnCreate() {
    animator = object().Get<Animator>();
}

void WeaponScript::Start() {
    InitData();
    initialSwayPosition = object().localPosition();
}

void WeaponScript::Update() {
    EventCenter::Broadcast(EventTypeEnum::Center, weaponType != WeaponType::SR);
    ShowAimedGrade();
    // The grade above goes on following the reticle while a shot holds the screen; only aiming and
    // firing stop.
    if (game().CantMoveScreen || PointerOverUi() || PressOnUi()) return;
    Aim();
    if (!Input::pointerReleased() || !animator->IsIn("Aim")) return;
    // A press that the window's going away ended was never let go by the player, and costs nothing.
    Input::pointerCancelled() ? Lower() : PullTrigger();
}

void WeaponScript::LateUpdate() {
    if (!weaponSway) return;
    const Vec2 input(Input::Axis("Mouse X"), Input::Axis("Mouse Y"));
    // The weapon sways against the pointer: with the default values an axis of 5 gives -0.1, which
    // the limit cuts to -0.06.
    const Vec3 sway(glm::clamp(-input * swayAmount, -maxSwayAmount, maxSwayAmount), 0);
    object().SetLocalPosition(
        Lerp(object().localPosition(), initialSwayPosition + sway, Time::delta() * swaySmoothValue));
}

void WeaponScript::ShowAimedGrade() {
    const std::optional<RayHit> hit = CastAhead(*gunCamera, "Target");
    isBullet = hit.has_value();
    if (!hit) return EventCenter::Broadcast(EventTypeEnum::TextName, false, 0);
    if (hit->collider->tag() != "Target" || !SaveData::Instance().isScore) return;
    if (const auto* target = hit->collider->object().GetInParent<TargetInfo>())
        EventCenter::Broadcast(EventTypeEnum::TextName, true, PoleTools::GetTargetGrade(target->type));
}

void WeaponScript::Aim() {
    isReloading = animator->IsIn("Reload") || animator->IsIn("Reload 0");
    isAiming =
        Input::pointerHeld() && !isReloading && !animator->IsIn("AimShoot") && game().gameState == GameState::Battle;
    // The way back goes at 0.95, a little before a release can fire at 1, so a release between the
    // two must bring it back through Lower.
    if (isAiming && animator->IsIn("Aim") && animator->normalizedTime() >= kNearlyAimed)
        if (BattlePanel* hud = BattlePanel::Find()) hud->SetBtnBackState(false);
    // At the default speed of 15, a frame of 1/60 s closes a quarter of the remaining gap. During
    // a burst a gun that is no longer aimed keeps its zoom until the burst is over.
    if (aimFOVLerp && (isAiming || !isAutoFireing))
        gunCamera->fieldOfView = Lerp(gunCamera->fieldOfView, isAiming ? aimFOV : defaultFov, fovSpeed * Time::delta());
    animator->SetBool("Aim", isAiming);
}

bool WeaponScript::fullyAimed() const {
    return animator && animator->IsIn("Aim") && animator->normalizedTime() >= 1;
}

void WeaponScript::Lower() {
    // The animation back starts where the raising stopped: an aim released at 0.3 enters "Back" at
    // 0.7.
    animator->Play("Back", 1 - animator->normalizedTime());
    // The nearly full aim hid the way back, and no shot will bring it again.
    if (BattlePanel* hud = BattlePanel::Find()) hud->SetBtnBackState(true);
}

void WeaponScript::PullTrigger() {
    if (!fullyAimed()) return Lower();
    if (game().BulletNumber() < 1) return;

    if (!game().InfinitiAmmo) game().SetBulletNumber(game().BulletNumber() - 1);
    // Both values are reset for every shot because PreAim only sets them on a hit; otherwise a
    // shot at nothing would keep those of the one before.
    game().ShowSlowCamera = false;
    game().bulletMoveDistance = -1;
    Time::SetFixedStep(game().nomalFixedUpdate);

    // A burst kicks once for each bullet, inside AutoFire.
    if (weaponType != WeaponType::SMG) Kick();
    // Must come before the routine, which reads ShowSlowCamera to decide whether to wait a frame.
    if (weaponType == WeaponType::SR) PreAim();
    StartRoutine(weaponType == WeaponType::SMG       ? AutoFire(autoFireNum)
                 : weaponType == WeaponType::ShotGun ? ShotGunFire()
                                                     : BulletPrefab());
}

// The layers are tried in order, and distance does not choose between them: a target at 60 wins
// over a pole at 20.
void WeaponScript::PreAim() {
    std::optional<RayHit> hit = CastAhead(*gunCamera, "Target");
    if (!hit) hit = CastAhead(*gunCamera, "MetalPole");
    if (!hit) {
        hit = CastAhead(*gunCamera, "BaseBoard");
        if (!hit || !CarriesSomething(*hit->collider)) return;
    }
    game().ShowSlowCamera = true;
    game().bulletMoveDistance = hit->distance;
}

void WeaponScript::Kick() {
    animator->Play("AimShoot");
    fireParticle->Play();
}

BulletScript& WeaponScript::Launch(const GameObject& from) {
    GameObject& shot = GameObjectPool::Instance().CreateObject(item_bullet, from.position(), from.rotation());
    shot.SetParent(&game().object().At("BulletPool"));
    return shot.Need<BulletScript>();
}

Routine WeaponScript::BulletPrefab() {
    if (game().ShowSlowCamera) co_await NextFrame();
    bullet = Launch(gunCamera->object()).object();
    Log::Error("Camera角度x{}", ToText(bullet->localEulerAngles()));
    Log::Error("Camera角度------{}", ToText(bullet->rotation()));
    game().CantMoveScreen = true;
}

// Count must be at least 1, since only the last bullet gives the aim back. Each bullet reads the
// camera's place anew, and the flag stays up for one more gap after the last.
Routine WeaponScript::AutoFire(int Count) {
    isAutoFireing = true;
    game().CantMoveScreen = true;
    for (int i = 1; i <= Count; ++i) {
        Log::Info("Shoot");
        Kick();
        Launch(gunCamera->object()).JoinVolley(i == Count);
        co_await Seconds(kBurstGap);
    }
    isAutoFireing = false;
}

Routine WeaponScript::ShotGunFire() {
    game().CantMoveScreen = true;
    for (size_t i = 0; i < shotGunBulletPosList.size(); ++i) {
        if (i != 0) {
            const float x = Random::Range(bulletSpawnPointMinRotation, bulletSpawnPointMaxRotation);
            const float y = Random::Range(bulletSpawnPointMinRotation, bulletSpawnPointMaxRotation);
            shotGunBulletPosList[i]->SetLocalEulerAngles({x, y, 0});
        }
        // A draw of 0 becomes 1, so the first point never fires, and several pellets may share a
        // point. The last pellet leaves from the camera itself, without scatter.
        const int point = std::max(1, Random::Range(0, kPelletPoints));
        const bool last = i + 1 == shotGunBulletPosList.size();
        BulletScript& pellet = Launch(last ? gunCamera->object() : *shotGunBulletPosList.at(size_t(point)));
        pellet.object().SetLocalScale(kPelletScale);
        pellet.JoinVolley(last);
        co_await NextFrame();
    }
}

void WeaponScript::Reload() {
    if (animator) animator->Play("Reload");
}

void WeaponScript::Refill() {
    const LevelData& level = DataManager::Instance().list_LevelData.at(size_t(game().nowLevel));
    // A full load of 6 with a BulletCount of 2 gives 12 shots. They replace what was left and are
    // not added to it.
    game().SetBulletNumber(fullLoad() * level.BulletCount);
    Reload();
}

void WeaponScript::PlayWeaponAudioSource(float num) {
    // The sound is chosen by the game's current weapon, not by this object's id.
    PoleTools::PlayWeaponFireAudio(num);
}

void WeaponScript::GameObjectActiveChange(int state) {
    if (arrow) arrow->SetActive(state != 0);
}

Routine WeaponScript::showBullet(Ref<GameObject> shown) {
    shown->SetActive(false);
    co_await Seconds(0.02f);
    shown->SetActive(true);
}

}  // namespace corvenly
