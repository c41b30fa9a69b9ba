#pragma once

#include <memory>
#include <vector>

#include "engine/scene/GameObject.h"
#include "framework/data/Records.h"
#include "framework/save/SaveRecords.h"

namespace corvenly {

class Animator;
class BulletScript;
class Camera;
class ParticleSystem;

/// A weapon index read as a name; the names of the weapons' own sounds are built from it.
NAMED_ENUM(EWeaponName, SR01, SMG01, ShotGun01, Pistol01, Pistol05, SMG05, ShotGun05, SR05, Pistol02, SMG02, ShotGun02,
           SR02, Pistol03, SMG03, ShotGun03, SR03, Pistol04, SMG04, ShotGun04, SR06, SR07, SR04);

/// The weapon in the player's hands: it aims while the pointer is held, and fires when that is released after a full
/// aim. The `Animator` beside it has the states "Aim", "AimShoot", "Back" and "Reload", and the flag "Aim".
class WeaponScript : public Component {
public:
    static inline const Vec3 kPelletScale{0.025f, 0.025f, 0.05f};

    // Set when the rig is made.
    int id = 0;  ///< the weapon's index
    WeaponData mData;
    std::shared_ptr<CardData> nowCardData;  ///< empty after `ChangeWeapon`

    // Set by the template.
    Ref<Camera> gunCamera;  ///< rays and bullets leave from it
    bool aimFOVLerp = false;
    float aimFOV = 40;
    float defaultFov = 40;
    float fovSpeed = 15;
    bool weaponSway = false;
    float swayAmount = 0.02f;
    float maxSwayAmount = 0.06f;
    float swaySmoothValue = 4;
    Ref<ParticleSystem> fireParticle;
    Template item_bullet;
    int autoFireNum = 1;                                ///< bullets in a burst
    std::vector<Ref<GameObject>> shotGunBulletPosList;  ///< one for each pellet, at least five
    float bulletSpawnPointMinRotation = -0.4f;          ///< a pellet's scatter, in degrees
    float bulletSpawnPointMaxRotation = 0.4f;
    Ref<GameObject> arrow;  ///< shown and hidden by the animations: a rifle's scope view

    Ref<Animator> animator;
    WeaponType weaponType{};
    bool isAiming = false;
    bool isReloading = false;
    bool isAutoFireing = false;
    bool isBullet = false;   ///< something on the layer "Target" is under the reticle
    Ref<GameObject> bullet;  ///< the last single bullet

    /// The shots of a full load: the card's, or the weapon row's when the rig has no card.
    int fullLoad() const { return nowCardData ? nowCardData->CurrentBulletNumber : mData.Bullet; }
    /// A release now would fire.
    bool fullyAimed() const;

    void Reload();
    /// Reloads, and sets the shots to those of a revive: a full load times the level's factor.
    void Refill();
    void InitData() { weaponType = mData.Type; }
    // For the animations.
    void PlayWeaponAudioSource(float num);
    void GameObjectActiveChange(int state);
    Routine showBullet(Ref<GameObject> shown);

private:
    void OnCreate() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

    void ShowAimedGrade();
    void Aim();
    /// Fires on a release after a full aim; lowers the gun after a shorter one.
    void PullTrigger();
    /// Lowers the gun from as far as it was raised, without firing, and gives the way back again.
    void Lower();
    void PreAim();
    void Kick();
    BulletScript& Launch(const GameObject& from);
    Routine BulletPrefab();
    Routine AutoFire(int Count);
    Routine ShotGunFire();

    Vec3 initialSwayPosition{0};
};

}  // namespace corvenly
