#include "content/weapons/WeaponRigs.h"

#include "content/models/WeaponModels.h"
#include "content/theme/Theme.h"
#include "content/weapons/Bullets.h"
#include "content/weapons/RigLayout.h"
#include "content/weapons/RigModels.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Surround.h"
#include "engine/tween/Tween.h"
#include "framework/core/AudioManager.h"
#include "framework/data/GameTables.h"
#include "targetmode/weapons/CameraControl.h"
#include "targetmode/weapons/WeaponScript.h"

namespace corvenly {
namespace {

/// With the game's own offset, this puts the eye at (0.84, 2.4, 18).
const Vec3 kRigOffset{0, -0.2f, -1};
/// From the eye to where the scene camera ends its flight.
const Vec3 kHandOverOffset{0, -1.8f, -1};
constexpr float kMostTilt = 28;
constexpr float kHandsFov = 55;
constexpr int kBurst = 3;
constexpr int kPellets = 6;
constexpr float kScopeShownFrom = 0.7f;  ///< of the way up

/// Where the grip is held, seen from the eye.
struct Hold {
    Vec3 position;
    Vec3 angles;
};

/// How a type of weapon is held and how it feels.
struct Handling {
    Hold lowered, raised;
    float aimFov;
    float aimSeconds;
    float shotSeconds;
    float kick;        ///< degrees
    float cycleAt;     ///< when, in the shot, the slide, pump or bolt is right back
    float shotPitch;   ///< of the sound
    float foreHandAt;  ///< along the barrel; 0 for a weapon held in one hand
};

// clang-format off
/// By `WeaponType`. A rifle's shot outlasts the camera that watches its hit.
const std::array<Handling, 4> kHandling{{
    {.lowered = {{0.18f, -0.46f, 1.05f}, {-4, -16, 4}}, .raised = {{0.12f, -0.41f, 1}, {-3, -11, 0}}, .aimFov = 30,
     .aimSeconds = 0.18f, .shotSeconds = 0.3f, .kick = 14, .cycleAt = 0.15f, .shotPitch = 1, .foreHandAt = 0},
    {.lowered = {{0.26f, -0.59f, 1.2f}, {-3, -16, 5}}, .raised = {{0.19f, -0.55f, 1.2f}, {-3, -12, 0}}, .aimFov = 33,
     .aimSeconds = 0.22f, .shotSeconds = 0.6f, .kick = 8, .cycleAt = 0.6f, .shotPitch = 0.7f, .foreHandAt = 0.36f},
    {.lowered = {{0.23f, -0.55f, 1.15f}, {-3, -17, 5}}, .raised = {{0.17f, -0.5f, 1.1f}, {-3, -12, 0}}, .aimFov = 30,
     .aimSeconds = 0.18f, .shotSeconds = 0.3f, .kick = 6, .cycleAt = 0.15f, .shotPitch = 1.3f, .foreHandAt = 0.24f},
    {.lowered = {{0.27f, -0.63f, 1.25f}, {-4, -15, 5}}, .raised = {{0.2f, -0.58f, 1.2f}, {-5, -12, 0}}, .aimFov = 22,
     .aimSeconds = 0.24f, .shotSeconds = 1.3f, .kick = 6, .cycleAt = 0.8f, .shotPitch = 0.82f, .foreHandAt = 0.34f},
}};
// clang-format on

const Hold kReloading{{0.18f, -0.56f, 1.2f}, {-24, -48, 28}};
const Material kHeld{.fogged = false, .castsShadow = false};

/// The parts of a rig that its animations move.
struct Hands {
    WeaponScript& weapon;
    const Handling& handling;
    const models::WeaponModel& model;
    GameObject& grip;
    GameObject& action;

    void Blend(const Hold& from, const Hold& to, float share) const {
        grip.SetLocalPosition(Lerp(from.position, to.position, share));
        grip.SetLocalEulerAngles(Lerp(from.angles, to.angles, share));
    }
    /// Poses everything for a weapon that is this far up.
    void Raise(float share) const {
        Blend(handling.lowered, handling.raised, Eased(Ease::OutQuad, share));
        Cycle(0);
        const bool scoped = weapon.arrow && share >= kScopeShownFrom;
        weapon.GameObjectActiveChange(scoped);
        grip.SetActive(!scoped);
    }
    void Cycle(float share) const { action.SetLocalPosition(model.travel * share); }
};

/// 1 at `peak`, easing to 0 at `rise` before it and `fall` after it.
float Pulse(float time, float peak, float rise, float fall) {
    return Eased(Ease::InOutSine, Clamp01(1 - (time < peak ? (peak - time) / rise : (time - peak) / fall)));
}

void PoseShot(const Hands& hands, float time) {
    const Handling& handling = hands.handling;
    hands.Raise(0);
    hands.Blend(handling.raised, handling.lowered, Eased(Ease::InOutSine, Clamp01(time * 2 - 1)));
    // Back more than up, so that the muzzle stays below the reticle.
    const float kick = Pulse(time * handling.shotSeconds, 0.04f, 0.05f, 0.2f);
    hands.grip.SetLocalPosition(hands.grip.localPosition() + Vec3(0, -0.02f, -0.1f) * kick);
    hands.grip.Rotate({-handling.kick * kick, 0, 0});
    hands.Cycle(Pulse(time, handling.cycleAt, 0.18f, 0.18f));
}

void PoseReload(const Hands& hands, float time) {
    hands.Raise(0);
    hands.Blend(hands.handling.lowered, kReloading, Clamp01(1.5f * Pulse(time, 0.5f, 0.5f, 0.5f)));
    hands.Cycle(Pulse(time, 0.55f, 0.2f, 0.1f));
}

void PoseBreathing(const Hands& hands, float time) {
    hands.Raise(0);
    hands.grip.Translate({0, 0.006f * std::sin(time * 2 * kPi), 0});
}

void Animate(Animator& animator, const Hands& hands) {
    const Handling& handling = hands.handling;
    const auto moment = [hands](float number) { return [=] { hands.weapon.PlayWeaponAudioSource(number); }; };
    animator.AddState("Idle", 2.6f).Loop().Pose(std::bind_front(PoseBreathing, hands)).When("Aim", true, "Aim");
    animator.AddState("Aim", handling.aimSeconds)
        .Pose([hands](float time) { hands.Raise(time); })
        .Event(0, moment(3))
        .When("Aim", false, "Back");
    animator.AddState("Back", handling.aimSeconds)
        .Pose([hands](float time) { hands.Raise(1 - time); })
        .When("Aim", true, "Aim")
        .Then("Idle");
    animator.AddState("AimShoot", handling.shotSeconds)
        .Pose(std::bind_front(PoseShot, hands))
        .Event(0, [&handling] { AudioManager::Instance().PlaySound(AudioType::手枪开火, handling.shotPitch); })
        .Event(0, moment(0))
        .Event(handling.cycleAt, moment(2))
        .Then("Idle");
    for (const char* reload : {"Reload", "Reload 0"})
        animator.AddState(reload, 0.9f).Pose(std::bind_front(PoseReload, hands)).Event(0, moment(1)).Then("Idle");
}

/// A bang with sparks. It hangs beside the grip, which a rifle hides while its scope view shows.
ParticleSystem& AddMuzzleFlash(GameObject& parent, Vec3 muzzle) {
    const auto add = [](GameObject& object, ParticleStyle style) -> ParticleSystem& {
        style.direction = kForward;
        style.duration = 0.05f;
        style.playOnEnable = false;
        return object.Add<ParticleSystem>(std::move(style));
    };
    GameObject& flash = parent.AddChild("MuzzleFlash", muzzle);
    add(flash.AddChild("Core"),
        {.look = ParticleLook::Twinkle, .burst = 1, .life = 0.09f, .size = 0.5f, .sizeOverLife = {1, 0.6f}});
    add(flash.AddChild("Sparks"), {.look = ParticleLook::Star,
                                   .burst = 6,
                                   .spread = 70,
                                   .life = {0.14f, 0.24f},
                                   .speed = {0.9f, 1.6f},
                                   .drag = 5,
                                   .size = {0.03f, 0.06f},
                                   .colors = {Rgb(0xffdd45), Rgb(0xff8a3c), kWhite}});
    return add(flash, {.look = ParticleLook::Flash,
                       .burst = 1,
                       .life = 0.11f,
                       .size = 0.52f,
                       .sizeOverLife = {0.7f, 1, 0.8f},
                       .colors = {Rgb(0xffc233)}});
}

Camera& AddCameras(GameObject& eye) {
    eye.SetTag("MainCamera");
    auto& world = eye.Add<Camera>();
    world.fieldOfView = kRangeFov;
    world.nearClip = 2.5f;  // bullets leave from the eye, and would fill the view
    world.cullingMask = ~MaskOf({kWeaponLayer});

    auto& held = eye.AddChild("HandsCamera").Add<Camera>();
    held.fieldOfView = kHandsFov;
    held.nearClip = 0.05f;
    held.farClip = 10;
    held.depth = 1;
    held.clear = Camera::Clear::DepthOnly;
    held.cullingMask = MaskOf({kWeaponLayer});
    return world;
}

Hands AddHands(GameObject& held, WeaponScript& weapon, const Handling& handling, const models::WeaponModel& model) {
    GameObject& grip = held.AddChild("Grip");
    grip.Add<MeshRenderer>(model.body, kHeld);
    grip.AddChild("GripHand").Add<MeshRenderer>(models::GripHand(), kHeld);
    GameObject& action = grip.AddChild("Action");
    action.Add<MeshRenderer>(model.action, kHeld);
    if (handling.foreHandAt > 0) {
        GameObject& carrier = weapon.weaponType == WeaponType::ShotGun ? action : grip;
        carrier.AddChild("ForeHand", {0, 0.05f, handling.foreHandAt}).Add<MeshRenderer>(models::ForeHand(), kHeld);
    }
    const Hold& raised = handling.raised;
    weapon.fireParticle = AddMuzzleFlash(held, raised.position + Euler(raised.angles) * model.muzzle + kUp * 0.06f);
    return {weapon, handling, model, grip, action};
}

GameObject& AddScopeView(GameObject& held) {
    GameObject& view = held.AddChild("ScopeView", kForward);
    view.SetLocalEulerAngles({0, 180, 0});
    view.SetLocalScale(std::tan(kHandsFov / 2 * kDegToRad) * kScreenWidth / kScreenHeight);
    Material flat = kHeld;
    flat.unlit = true;
    // Only the hairs are see-through: solid rings cost a software rasteriser less than blended ones.
    view.AddChild("Rings").Add<MeshRenderer>(models::ScopeRings(), flat);
    flat.surface = Material::Surface::Transparent;
    view.Add<MeshRenderer>(models::ScopeHairs(), flat);
    // Radii in the view's own units, a half of the screen's width. The dark starts under the last ring, which is the
    // same ink, so that no pixel between the ring's straight sides and the circle escapes both; the rim's shade
    // ends under the first.
    Surround& dark = view.Add<Surround>();
    dark.rimFrom = 0.76f;
    dark.rimTo = 0.92f;
    dark.rim = 0.4f;
    dark.from = 0.98f;
    dark.to = 2.3f;
    dark.color = palette::kInk;
    dark.inner = 0.72f;
    dark.outer = 0.9f;
    return view;
}

/// The first point is never drawn; the next four make a small cross about the line of sight.
void AddPelletPoints(GameObject& eye, WeaponScript& weapon) {
    constexpr float kSpread = 0.16f;
    for (int i = 0; i < kPellets; ++i) {
        const Vec3 place = AngleAxis(90.0f * i, kForward) * kRight * kSpread;
        weapon.shotGunBulletPosList.push_back(eye.AddChild("PelletPoint", place));
    }
}

void BuildRig(GameObject& root, int index) {
    const WeaponType type = PackagedTables().list_WeaponData.at(size_t(index)).Type;
    const Handling& handling = kHandling.at(size_t(type));
    root.SetActive(false);
    root.SetLocalPosition(kRigOffset);

    auto& control = root.Add<CameraControl>();
    control.SetEnabled(false);
    control.arms = root.AddChild("Arms");
    control.minYValue = -kMostTilt;
    control.maxYValue = kMostTilt;
    control.recoverTime = 240;  // no lag at any frame rate

    GameObject& eye = control.arms->AddChild("GunCamera", kHandOverOffset);
    auto& animator = root.Add<Animator>();
    auto& weapon = root.Add<WeaponScript>();
    weapon.weaponType = type;
    weapon.gunCamera = AddCameras(eye);
    weapon.defaultFov = kRangeFov;
    weapon.aimFOVLerp = true;
    weapon.aimFOV = handling.aimFov;
    weapon.weaponSway = true;
    weapon.maxSwayAmount = 0.03f;
    weapon.autoFireNum = kBurst;
    weapon.item_bullet = BulletOf(type);
    if (type == WeaponType::ShotGun) AddPelletPoints(eye, weapon);

    GameObject& held = eye.AddChild("Held");
    held.SetLayer(kWeaponLayer);
    if (type == WeaponType::SR) weapon.arrow = AddScopeView(held);
    const Hands hands = AddHands(held, weapon, handling, models::Weapon(index));
    hands.Raise(0);
    Animate(animator, hands);
}

}  // namespace

void RegisterWeaponRigs() {
    for (int index = 0; index < models::kWeaponKinds; ++index)
        RegisterTemplate(fmt::format("Prefabs/Weapons/{}", index),
                         [index](GameObject& root) { BuildRig(root, index); });
}

}  // namespace corvenly
