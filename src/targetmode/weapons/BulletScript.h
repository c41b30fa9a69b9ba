#pragma once

#include "engine/scene/GameObject.h"

namespace corvenly {

class DamBoardInfo;
class EasterEggsInfo;
class ParticleSystem;
class Rigidbody;
class TargetInfo;

/// A pooled bullet. It lives from its activation until it is hidden; meanwhile it holds the supports still, and what it
/// breaks adds to a score that it hands in when it ends.
class BulletScript : public Component {
public:
    // Set by the template.
    float destroyAfter = 1;        ///< its lifetime, in scaled seconds
    bool destroyOnImpact = false;  ///< every contact first hands in the running score
    float minDestroyTime = 0, maxDestroyTime = 0;
    LayerMask layer = 0;                         ///< what a splash reaches
    Ref<GameObject> SlowCamera, LeftSlowCamera;  ///< hidden follow cameras to copy: on the right and on the left
    Ref<GameObject> bulletObj;                   ///< the model, hidden until the bullet enters the field
    Ref<GameObject> SP_bullet;                   ///< the part of it that points along the velocity
    Ref<ParticleSystem> pt;                      ///< the trail

    int Power = 0;                ///< what targets, boards and eggs have left of it
    int mscore = 0;               ///< the grades of what it has broken
    Ref<GameObject> CameraClone;  ///< the follow camera, while it rides along

    /// Makes it one bullet of a burst or a volley. Only the last one gives the aim back when it ends.
    void JoinVolley(bool last);
    /// Ends it without a score and takes its cameras away, as when the battle is left.
    void Recall();

    // The template calls these two as a rifle's shot leaves.
    void OpenFollowCam();
    void SetTimeScale();
    void SetCameraFollowType(int Pit, int Ran);
    /// Rolls the model and counter-rolls the camera on it, so that the view circles the bullet as it widens.
    void LeftCameraScript(int bulletZ, int cameraZ, int endvalue);

    void Explode(GameObject& go, int number) const;
    /// The splash around a petrol drum or a base board. It costs no power.
    void OverlapExplode(const GameObject& go, float radius);
    /// Hands in the score.
    void DestroyRigidbody() const;
    void SetFixedUpdateTime();
    /// A bullet flies in silence: the shot and the hit are all that is heard.
    void PlayBulletFlySound() const {}

    // Other timings, which no template uses.
    Routine DestroyTimer();
    Routine FightTime(float dist);
    Routine shotgunBulletSleep(Ref<Rigidbody> rigidbody);

    void OnContact(const Contact& contact) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void Update() override;

    Routine DestroyAfter();
    void End();
    void ParkFollowCamera();
    void SlowPhysics();

    // What a contact does, by the collider's tag (BulletHits.cpp).
    void Resolve(const Contact& contact);
    void HitTrophy(GameObject& trophy, Vec3 point);
    void HitTarget(GameObject& target, Vec3 point);
    void HitShield(GameObject& shield, Vec3 point);
    void HitBaseBoard(GameObject& board, Vec3 point);
    void HitEgg(GameObject& egg, Vec3 point);
    void HitFloor(GameObject& floor, Vec3 point);
    void HitPole(GameObject& pole, Vec3 point);
    void HitPedestal(GameObject& pedestal, Vec3 point);
    void HitAnimal(GameObject& animal, Vec3 point);

    // Steps that a hit and a splash share. `line` is the one that counts what breaks.
    bool Spend(int& hitPoints);
    void BreakTrophy(GameObject& trophy, int line, Vec3 point);
    void SettleTarget(GameObject& target, const TargetInfo& info, int line, Vec3 point);
    void SettleShield(GameObject& shield, const DamBoardInfo& info, int line, Vec3 point);
    void SettleEgg(EasterEggsInfo& egg);
    void Splash(GameObject& reached, int line);
    void ShatterParts(const std::vector<Ref<GameObject>>& parts) const;

    Ref<Rigidbody> bulletSelfRigidbody;
    Ref<GameObject> parkedCamera;  ///< the follow camera while it watches the hit
    Vec3 cameraCloneStartRot{0};
    int pit = 0;                          ///< the follow camera's side: 0 right, 1 left
    bool isFirstAdd = false;              ///< the launch push has been given
    bool isFixUpdataTimeGetDown = false;  ///< this bullet slowed the physics step
    bool isMTfirearms = false;            ///< one of a burst or a volley
    bool isMTLastBullet = false;
};

}  // namespace corvenly
