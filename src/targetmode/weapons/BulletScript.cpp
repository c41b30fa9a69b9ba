/*
 * Runs a bullet's flight from being switched on to being switched off, after which it can fly
 * again. Enabling it loads the weapon's power and starts a time limit, the first physics step
 * pushes it, and crossing the field edge shows it and starts the camera's turn. A contact parks
 * the follow camera and then resolves the hit. Switching off undoes the shared changes to time,
 * pause and screen lock, so the flags set during a flight must last until then.
 */
#include "targetmode/weapons/BulletScript.h"

#include "core/state/GameManager.h"
#include "engine/physics3d/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Random.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"
#include "framework/core/AudioManager.h"
#include "framework/core/EventCenter.h"
#include "framework/save/SaveData.h"
#include "targetmode/hud/BattlePanel.h"
#include "targetmode/weapons/WeaponScript.h"

namespace corvenly {
namespace {

constexpr float kFieldEdge = 20;  ///< world z below which a bullet shows
constexpr float kFlySoundDelay = 0.05f;
constexpr float kSlowMotion = 0.1f;
// A normal step of 0.02 seconds would become 0.004.
constexpr float kSlowStepDivisor = 5;
constexpr float kRollSeconds = 2;
constexpr float kParkedDistance = 1.3f;  ///< how far the follow camera steps back from a hit
constexpr float kParkedSeconds = 1;
constexpr float kBackButtonDelay = 1.5f;

/// The follow camera's turns, as seen from the right; from the left the roll goes the other way.
struct FollowTurn {
    int roll;
    int fieldOfView;
};
constexpr std::array<FollowTurn, 4> kFollowTurns{{{130, 80}, {180, 80}, {180, 100}, {130, 100}}};

GameManager& game() {
    return GameManager::Instance();
}

}  // namespace

void BulletScript::OnCreate() {
    bulletSelfRigidbody = object().Need<Rigidbody>();
}

void BulletScript::OnEnable() {
    bulletSelfRigidbody->WakeUp();
    SaveData::Instance().isScore = false;
    EventCenter::Broadcast(EventTypeEnum::TextName, false, 0);
    // Without a weapon the bullet has power 0 and can't wear down hit points.
    Power = game().script_nowWeapon ? game().script_nowWeapon->mData.Power : 0;
    game().isPause = true;
    CallLater(kFlySoundDelay, [this] { PlayBulletFlySound(); });
    bulletObj->SetLocalRotation(kNoRotation);
    SP_bullet->SetLocalRotation(kNoRotation);
    if (BattlePanel* hud = BattlePanel::Find()) hud->HidCenter();
    // The time limit ends a bullet that hits nothing.
    StartRoutine(DestroyAfter());
    mscore = 0;
}

// Switching off clears both marks, so they have to be set anew for each flight, before the bullet
// crosses the field edge.
void BulletScript::JoinVolley(bool last) {
    isMTfirearms = true;
    isMTLastBullet = last;
}

void BulletScript::FixedUpdate() {
    // The exchange lets the push happen once per flight; OnDisable resets the flag for the next.
    if (!std::exchange(isFirstAdd, true))
        bulletSelfRigidbody->AddForce(object().forward() * AudioManager::Instance().strenth);
    // Once the bullet is shown, this returns early, so the turn is chosen only once.
    if (object().position().z >= kFieldEdge || bulletObj->activeSelf()) return;
    game().isPause = true;
    bulletObj->SetActive(true);
    const int turn = Random::Range(0, int(kFollowTurns.size()));
    // In a volley only the last bullet turns the camera.
    if (!isMTfirearms || isMTLastBullet) SetCameraFollowType(pit, turn);
}

void BulletScript::Update() {
    // Unscaled time keeps the particles at full speed during slow motion.
    pt->Advance(Time::unscaledDelta());
    if (isFirstAdd) SP_bullet->SetRotation(LookRotation(bulletSelfRigidbody->velocity()));
}

// The camera hangs under the bullet, so it must be parked before Resolve, which may switch the
// bullet off.
void BulletScript::OnContact(const Contact& contact) {
    KillTweens(*bulletObj);
    if (CameraClone) ParkFollowCamera();
    Log::Info("{}", contact.other.name());
    Log::Info("{}", contact.other.tag());
    if (destroyOnImpact) DestroyRigidbody();
    Resolve(contact);
    Log::Info("{}", mscore);
}

void BulletScript::OnDisable() {
    GameManager* manager = GameManager::Existing();
    // The game may end while a bullet flies.
    if (!manager || !manager->running()) return;

    SaveData::Instance().isScore = true;
    // Makes the next flight's first physics step push again.
    isFirstAdd = false;
    bulletSelfRigidbody->Sleep();
    KillTweens(*bulletObj);
    bulletObj->SetActive(false);
    // Earlier bullets of a volley leave slow motion and the screen lock to the last one. This must
    // be read before the marks are cleared below.
    if (!isMTfirearms || isMTLastBullet) {
        Time::SetScale(1);
        manager->CantMoveScreen = false;
    }
    if (isFixUpdataTimeGetDown) CallLater(1, [this] { SetFixedUpdateTime(); });
    isMTfirearms = isMTLastBullet = false;
    manager->isPause = false;
    manager->StartWaitToDo(kBackButtonDelay, [] {
        // The next aim would hide it again after one frame.
        if (game().script_nowWeapon && game().script_nowWeapon->fullyAimed()) return;
        if (BattlePanel* hud = BattlePanel::Find()) hud->SetBtnBackState(true);
    });
}

// The score is sent after switching off, which leaves mscore as it was; only enabling resets it.
void BulletScript::End() {
    object().SetActive(false);
    DestroyRigidbody();
}

// Takes the bullet back without sending a score, and removes the follow camera whether it is still
// flying or already parked.
void BulletScript::Recall() {
    object().SetActive(false);
    for (const Ref<GameObject>& camera : {std::exchange(CameraClone, {}), parkedCamera}) Destroy(camera);
}

// Only sends out the score gathered so far; the rigid body is not touched.
void BulletScript::DestroyRigidbody() const {
    EventCenter::Broadcast(EventTypeEnum::AddScore, mscore);
}

Routine BulletScript::DestroyAfter() {
    co_await Seconds(destroyAfter);
    // No contact has parked the camera if it is still here, so it is removed with the bullet.
    Destroy(std::exchange(CameraClone, {}));
    End();
}

// Shortens the physics step for finer motion while things break. The flag tells OnDisable to
// schedule the return to the normal step.
void BulletScript::SlowPhysics() {
    isFixUpdataTimeGetDown = true;
    Time::SetFixedStep(game().nomalFixedUpdate / kSlowStepDivisor);
}

void BulletScript::SetFixedUpdateTime() {
    Time::SetFixedStep(game().nomalFixedUpdate);
    isFixUpdataTimeGetDown = false;
}

// Lasts until the camera is parked or the bullet is switched off; both set the scale back to 1.
void BulletScript::SetTimeScale() {
    Time::SetScale(kSlowMotion);
}

// Picks the side, 0 for right and 1 for left. FixedUpdate later reads pit to choose the direction
// of the roll, so both must come from the same draw.
void BulletScript::OpenFollowCam() {
    pit = Random::Range(0, 2);
    Log::Info("开始+++++++++++++++++{}", pit);
    CameraClone = Instantiate(pit == 0 ? *SlowCamera : *LeftSlowCamera, bulletObj.get());
    cameraCloneStartRot = CameraClone->localEulerAngles();
    CameraClone->SetActive(true);
}

// Pit 1 with Ran 0 turns the bullet by -130 and the camera by 130, and moves the field of view to
// 80. Values out of range do nothing.
void BulletScript::SetCameraFollowType(int Pit, int Ran) {
    if (Pit < 0 || Pit > 1 || Ran < 0 || Ran >= int(kFollowTurns.size())) return;
    const FollowTurn turn = kFollowTurns[size_t(Ran)];
    const int roll = Pit == 0 ? turn.roll : -turn.roll;
    LeftCameraScript(roll, -roll, turn.fieldOfView);
}

// The camera is a child of the bullet, so opposite rolls keep its view level: halfway through a
// turn of 180 they stand at 90 and -90. Without a camera the bullet still rolls.
void BulletScript::LeftCameraScript(int bulletZ, int cameraZ, int endvalue) {
    // Both rolls go by the angle itself: half a turn has no shorter way, and they must cancel at every moment.
    const auto roll = [](GameObject& target, float yaw, int degrees) {
        Tween(target, kRollSeconds, [&target, yaw, degrees] {
            return [&target, yaw, degrees](float share) { target.SetLocalEulerAngles({0, yaw, degrees * share}); };
        }).Unscaled();
    };
    roll(*bulletObj, 0, bulletZ);
    if (!CameraClone) return;
    roll(*CameraClone, cameraCloneStartRot.y, cameraZ);
    Camera& camera = CameraClone->Need<Camera>();
    TweenFloat(
        *CameraClone, [&camera] { return camera.fieldOfView; }, [&camera](float fov) { camera.fieldOfView = fov; },
        float(endvalue), 1)
        .SetEase(Ease::Linear)
        .Unscaled();
}

void BulletScript::ParkFollowCamera() {
    // Moves the reference over, so that the time limit no longer finds this camera and Recall
    // still does.
    parkedCamera = std::exchange(CameraClone, {});
    GameObject& camera = *parkedCamera;
    KillTweens(camera);
    Time::SetScale(1);
    camera.SetParent(nullptr);
    Vec3 place = camera.position();
    place.y = std::max(SlowCamera->position().y, LeftSlowCamera->position().y);
    // Steps back along the old view, so this must come before the new angles are set.
    camera.SetPosition(place - camera.forward() * kParkedDistance);
    camera.SetEulerAngles({0, 180, 0});
    Destroy(camera, kParkedSeconds);
    game().isPause = false;
}

// Ends the bullet after a random time between the two limits.
Routine BulletScript::DestroyTimer() {
    co_await Seconds(Random::Range(minDestroyTime, maxDestroyTime));
    End();
}

Routine BulletScript::FightTime(float dist) {
    co_await Seconds(dist);
    Log::Info("旋转{}", dist);
    const Vec3 place = object().position();
    object().SetPosition({place.x, std::sin(dist), place.z});
}

// Lets forces move the body again after a tenth of a second.
Routine BulletScript::shotgunBulletSleep(Ref<Rigidbody> /*rigidbody*/) {
    co_await Seconds(0.1f);
    bulletSelfRigidbody->isKinematic = false;
}

}  // namespace corvenly
