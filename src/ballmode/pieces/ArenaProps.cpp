/*
 * Small independent behaviours: some adjust their own object once from the field's settings, one
 * hides its object on contact, and the others poll for a tap in each `Update`. They share no state
 * and need no order among themselves, but `SetGRAVITY` and `SetSize` need the field's instance to
 * exist when they start.
 */
#include "ballmode/pieces/ArenaProps.h"

#include "ballmode/field/SpwanLittleBoll_2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics3d/Physics.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Prelude.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/GameObjectPool.h"

namespace corvenly {

void SetGRAVITY::Start() {
    object().Need<Rigidbody2D>().gravityScale = SpwanLittleBoll_2D::Instance().systemweight;
}

void SetSize::OnCreate() {
    RectTransform& rectangle = RectOf(object());
    // The factor applies to the current size, so a second run would enlarge the rectangle again.
    rectangle.SetSize(rectangle.size() * SpwanLittleBoll_2D::Instance().shadowExpend);
}

void CHECKcollider::OnContact2D(const Contact2D&) {
    Log::Info("FASHENGPENGZHUANG");
    object().SetActive(false);
}

void AddForce::Start() {
    object().Need<Rigidbody2D>().AddForce({-1000000, 0});
}

void Showobj::Update() {
    // Nothing here switches the collider off again, so taps after the first leave it enabled.
    if (Input::pointerPressed()) aimage->Need<BoxCollider2D>().SetEnabled(true);
}

void PointSpwancollider::Update() {
    if (!Input::pointerPressed()) return;
    GameObjectPool::Instance().CreateObject(mycollider, Vec3(0), kNoRotation).SetParent(coliiderFather.get());
}

void SpwanLittleBoll::Update() {
    constexpr float kRayLength = 1000, kBehind = 0.5f;
    if (!Input::pointerPressed()) return;
    const ViewRay ray = Camera::Main()->ScreenPointToRay(Input::pointer());
    // A tap whose ray hits nothing within 1000 units creates no ball. The half unit is added along
    // the world's forward axis, not along the ray.
    if (const auto hit = Physics::Raycast(ray.origin, ray.direction, kRayLength))
        Instantiate(kindsOfxiaoqiu[Random::Range(0, int(kindsOfxiaoqiu.size()))], hit->point + kForward * kBehind,
                    kNoRotation);
}

}  // namespace corvenly
