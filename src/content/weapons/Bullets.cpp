#include "content/weapons/Bullets.h"

#include "content/weapons/RigLayout.h"
#include "content/weapons/RigModels.h"
#include "core/state/GameManager.h"
#include "engine/animation/Animator.h"
#include "engine/physics3d/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "targetmode/weapons/BulletScript.h"
#include "targetmode/weapons/WeaponScript.h"

namespace corvenly {
namespace {

constexpr float kRadius = 0.01f;
constexpr float kRange = 40;
/// The launch force over one step: a bullet's speed is this divided by its mass.
constexpr float kLaunchImpulse = 4;
/// The aim is locked during a flight and thrown targets fly on, so the farthest line is reached within 0.4 s.
constexpr float kSpeed = 60;
/// In slow motion the same way takes a little over two seconds.
constexpr float kRifleSpeed = 100;

/// `side` is 1 for the right and -1 for the left. It draws over the rig's two cameras.
Template FollowCamera(std::string name, float side) {
    return Template(std::move(name), [side](GameObject& root) {
        root.SetActive(false);
        root.SetLocalPosition({0.085f * side, 0.05f, -0.6f});
        root.SetLocalEulerAngles({0, -2 * side, 0});
        auto& camera = root.Add<Camera>();
        camera.fieldOfView = kRangeFov;
        camera.nearClip = 0.05f;
        camera.depth = 2;
        camera.cullingMask = ~MaskOf({kWeaponLayer});
    });
}

/// A streak and widening rings. They stream back in the bullet's own space, so slow motion does not thin them.
ParticleSystem& AddTrail(GameObject& parent) {
    const ParticleStyle streak{.look = ParticleLook::Dot,
                               .rate = 160,
                               .loop = true,
                               .direction = -kForward,
                               .spread = 2,
                               .life = 0.3f,
                               .speed = 1.4f,
                               .size = {0.022f, 0.034f},
                               .sizeOverLife = {1, 0.4f},
                               .colors = {Rgb(0xffb640, 0.8f), kWhite.WithAlpha(0.8f)},
                               .fadeIn = 0.1f,
                               .fadeOut = 0.7f};
    ParticleStyle rings = streak;
    rings.look = ParticleLook::Ring;
    rings.rate = 11;
    rings.speed = 0.7f;
    rings.size = 0.1f;
    rings.sizeOverLife = {0.6f, 1.5f};
    rings.colors = {kWhite.WithAlpha(0.7f)};

    GameObject& trail = parent.AddChild("Trail", {0, 0, -0.16f});
    trail.AddChild("Rings", {0, 0, 0.12f}).Add<ParticleSystem>(rings);
    return trail.Add<ParticleSystem>(streak);
}

/// `scale` is that of the root; the parts undo it.
BulletScript& BuildBullet(GameObject& root, float speed, Vec3 scale = Vec3(1)) {
    root.SetLocalScale(scale);
    auto& body = root.Add<Rigidbody>();
    body.mass = kLaunchImpulse / speed;
    body.useGravity = false;
    body.continuous = true;
    root.Add<SphereCollider>(kRadius / scale.z);

    auto& bullet = root.Add<BulletScript>();
    bullet.destroyAfter = kRange / speed;
    bullet.layer = MaskOf({"Target", "EasterEggs"});
    GameObject& parts = root.AddChild("Parts");
    parts.SetLocalScale(1.0f / scale);
    bullet.SlowCamera = parts.AddChild(FollowCamera("SlowCamera", 1));
    bullet.LeftSlowCamera = parts.AddChild(FollowCamera("LeftSlowCamera", -1));
    bullet.bulletObj = parts.AddChild("bulletObj");
    bullet.bulletObj->SetActive(false);
    bullet.SP_bullet = bullet.bulletObj->AddChild("SP_bullet");
    bullet.SP_bullet->Add<MeshRenderer>(models::Bullet(), Material{.castsShadow = false});
    bullet.pt = AddTrail(*bullet.SP_bullet);
    return bullet;
}

void BuildRifleBullet(GameObject& root) {
    BulletScript& bullet = BuildBullet(root, kRifleSpeed);
    root.Add<Animator>().AddState("Flight", 1).Event(0, [&bullet] {
        if (!GameManager::Instance().ShowSlowCamera) return;
        bullet.OpenFollowCam();
        bullet.SetTimeScale();
    });
}

}  // namespace

float BulletSpeed(WeaponType type) {
    return type == WeaponType::SR ? kRifleSpeed : kSpeed;
}

Template BulletOf(WeaponType type) {
    if (type == WeaponType::SR) return Template("RifleBullet", BuildRifleBullet);
    if (type == WeaponType::ShotGun)
        return Template("Pellet", [](GameObject& root) { BuildBullet(root, kSpeed, WeaponScript::kPelletScale); });
    return Template("Bullet", [](GameObject& root) { BuildBullet(root, kSpeed); });
}

}  // namespace corvenly
