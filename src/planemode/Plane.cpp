/*
 * Flies the plane, lays course segments ahead of it and ends the flight at the first obstacle
 * touched. The crash sets the speed to 0, which also stops new segments, since these depend on the
 * distance flown.
 */
#include "planemode/Plane.h"

#include "engine/fracture/Fracturer.h"
#include "engine/physics3d/Collider.h"
#include "engine/scene/Time.h"
#include "framework/core/GameObjectPool.h"
#include "framework/ui/UIManager.h"
#include "planemode/SpwanSCENE.h"

namespace corvenly {

void PlaneFly::Update() {
    if (SpwanSCENE::instance->isGameStart) object().Translate(kForward * (speed * Time::delta()));
    if (isStartSpwanSuidao) LayGateIfDue();
}

void PlaneFly::LayGateIfDue() {
    const float length = suidaoDuanluoLength;
    // With a length of 300, segment 1 is laid once x passes 100 and segment 2 once it passes 400.
    if (object().position().x <= length * float(reachSuidaoDuanluoCount) + length / 3) return;
    if (++reachSuidaoDuanluoCount >= 3) {
        // Shifts the three references by one. When segment 4 is laid, 2 becomes last, 3 current
        // and 4 new.
        lastspwanedSuidao = currentspwanedSuidao;
        currentspwanedSuidao = newspwanedSuidao;
    }
    const SpwanSCENE& scene = *SpwanSCENE::instance;
    const Vec3 place = scene.firstJiguang->position() + kRight * (length * float(reachSuidaoDuanluoCount));
    newspwanedSuidao = GameObjectPool::Instance().CreateObject(scene.jiguang, place, kNoRotation);
}

void DestroyCheck::OnTrigger(Collider& other) {
    if (crashed_ || other.tag() != kObstacleTag) return;
    crashed_ = true;

    GameObjectPool& pool = GameObjectPool::Instance();
    const Vec3 point = other.ClosestPointOnBounds(object().position());
    const Quat ninetyRadians = AngleAxis(90 * kRadToDeg, kForward);
    pool.CloseGameObjectDelay(pool.CreateObject(SpwanSCENE::instance->baozhaTexiao, point, ninetyRadians), 2);
    Explode(object(), 10);
}

void DestroyCheck::Explode(GameObject& go, int) {
    Fracturer& fracturer = Fracturer::Shared();
    fracturer.object().SetPosition(MeshCentroid(go));
    // The fracturer is shared, so every setting is written before Break and none is left over from
    // an earlier use.
    fracturer.breakSelf = true;
    fracturer.pushDirection = object().up();
    fracturer.force = 30;
    fracturer.radius = 5;
    fracturer.fragmentCount = 10;
    fracturer.Break(go);

    object().parent()->Need<PlaneFly>().speed = 0;
    UIManager::Instance().PushPanel(UIPanelType::FailPanelFlyPlane, 1.5f);
}

void JiangyeRotate::Update() {
    // Three turns a second at any frame rate; a frame of 0.02 seconds turns it 21.6 degrees.
    object().Rotate(kForward, 1080 * Time::delta());
}

}  // namespace corvenly
