/*
 * Runs four separate shooting trials from engine callbacks. The gun spawns its copies under the
 * object named "BulletPool", and the landing projectile re-arms in `OnEnable` what its contact
 * switched off, so that it can be used again. The ball is steered by a coroutine until it is near,
 * while a contact with the target destroys it. The trajectory is computed afresh for each frame's
 * drawing.
 */
#include "targetmode/devtools/FiringProps.h"

#include <algorithm>

#include "core/state/GameManager.h"
#include "engine/physics3d/Physics.h"
#include "engine/platform/Input.h"
#include "engine/render/Lines.h"
#include "engine/scene/Prelude.h"

namespace corvenly {

void BUlletscr::Update() {
    constexpr float kLifetime = 5, kDegreesASecond = 10;
    if (Input::KeyPressed(Key('W'))) {
        GameObject& holder = GameManager::Instance().object().At("BulletPool");
        bullet = Instantiate(Prefabs, posin->position(), posin->rotation(), &holder);
        Destroy(bullet, kLifetime);
    }
    if (Input::KeyHeld(Key('A'))) parent->Rotate(kUp, -kDegreesASecond * Time::delta());
    if (Input::KeyHeld(Key('D'))) parent->Rotate(kUp, kDegreesASecond * Time::delta());
}

void BullentControl::OnEnable() {
    postion = object().position();
    isMove = true;
    object().Need<Collider>().SetEnabled(true);
}

void BullentControl::OnContact(const Contact& contact) {
    if (contact.other.object().layer() != LayerByName(kStopLayer)) return;
    isMove = false;
    // Switched off at once, so that another contact during the delay does not start a second
    // timer.
    object().Need<Collider>().SetEnabled(false);
    CallLater(info.time_Collision, [this] { DisableGameOject(); });
}

void BullentControl::DisableGameOject() {
    object().SetActive(false);
}

void SphereScript::Start() {
    constexpr float kPush = 4000;
    object().Need<Rigidbody>().AddForce(object().forward() * kPush);
    StartRoutine(Parabola(FindObjectWithTag("Target")));
}

Routine SphereScript::Parabola(Ref<GameObject> target) {
    constexpr float kLoft = 45, kSteepest = 42;
    const auto gap = [this, &target] { return glm::distance(object().position(), target->position()); };
    if (!target) co_return;
    const float distanceToTarget = std::max(gap(), min_distance);
    while (target && gap() >= min_distance) {
        const float distance = gap();
        object().LookAt(target->position());
        // The upward tilt shrinks with the distance left. From 100 away it starts at 45 degrees,
        // cut to 42; with 50 left it is 22.5, so the path flattens towards the target.
        object().Rotate({-std::min(kLoft * distance / distanceToTarget, kSteepest), 0, 0});
        // The cap prevents overshooting: at 10000 a second, a frame of 0.02 s would cover 200.
        object().Translate(kForward * std::min(speed * Time::delta(), distance));
        co_await NextFrame();
    }
    if (target) object().SetPosition(target->position());
    Destroy(*this);
}

void SphereScript::OnContact(const Contact& contact) {
    if (contact.other.tag() == "Target") Destroy(object());
}

// The drop grows with each point: at a gravity of 0.13 the first step falls 0.013 and the second
// 0.026. The last step may pass `maxLength`.
std::vector<Vec3> Parabola::Points() const {
    const Vec3 ahead = object().forward() * 0.2f;
    std::vector<Vec3> points{object().position()};
    for (float length = 0; length < maxLength;) {
        const Vec3 step = ahead - kUp * (float(points.size()) * gravity * 0.1f);
        points.push_back(points.back() + step);
        length += glm::length(step);
    }
    return points;
}

void Parabola::CreateLineMaterial() {
    if (!m_LineMat) m_LineMat = kWhite;
}

void Parabola::LateUpdate() {
    CreateLineMaterial();
    const std::vector<Vec3> points = Points();
    // Every second segment is left out. Five points give the dashes 0-1 and 2-3.
    for (size_t i = 0; i + 1 < points.size(); i += 2) DrawLine(points[i], points[i + 1], *m_LineMat);
}

}  // namespace corvenly
