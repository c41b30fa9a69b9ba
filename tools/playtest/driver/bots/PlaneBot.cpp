/*
 * Steers the plane by dragging a held pointer, deciding anew each frame. The nearest row of
 * obstacles is projected to the moment the plane arrives, a grid of places is scored against it,
 * and the hand moves so that the drag speed carries the plane to the best one. The goal and the
 * obstacles' last positions are kept between frames, so the same pilot has to fly the whole
 * stretch.
 */
#include "driver/bots/PlaneBot.h"

#include "driver/Driver.h"
#include "engine/physics3d/Physics.h"
#include "engine/scene/Time.h"
#include "planemode/Plane.h"
#include "planemode/SpwanSCENE.h"
#include "planemode/Steering.h"

namespace corvenly {
namespace {

const Vec2 kRestingHand{kScreenWidth / 2, 700};

/// A point of the course's cross-section: x is the world's z, y its y.
Vec2 Across(Vec3 world) {
    return {world.z, world.y};
}

/// An obstacle's outline in the cross-section, over the moments in which the plane passes it.
struct Outline {
    Vec2 center, half;
    float distance;
};

class Pilot {
public:
    Pilot(Driver& driver, GameObject& plane) : driver_(driver), plane_(plane) {}

    void FlyOneFrame() {
        // The row is read every frame, though the goal changes only every fourth, because obstacle
        // speeds are measured against the frame before.
        const std::vector<Outline> row = NextRow();
        if (Time::frame() % 4 == 0) goal_ = BestPlace(row);

        // A long hold leaves the plane askew and the hand far out; on a straight, both settle when it is lifted.
        const FlyControl& control = plane_.Need<FlyControl>();
        const bool straight = glm::distance(goal_, Across(plane_.position())) < 4 &&
                              std::hypot(control.currentXSpeed, control.currentYSpeed) < 1.2f;
        if (straight) return driver_.Up();
        if (!Input::pointerHeld()) return driver_.Down(kRestingHand);
        driver_.Move(glm::clamp(Input::pointer() + HandMove(control), Vec2(0), Vec2(kScreenWidth, kScreenHeight)));
    }

private:
    /// The nearest obstacles not yet passed, where their present motion will have taken them.
    std::vector<Outline> NextRow() {
        constexpr float kLookAhead = 110, kPlaneLength = 16;
        const float speed = plane_.parent()->Need<PlaneFly>().speed;
        std::vector<Outline> ahead;
        std::map<const Collider*, Vec2> seen;
        float nearest = INFINITY;
        // The sphere has a radius of 150 around a point 90 ahead, so on the plane's own line it
        // reaches from 60 behind to 240 in front.
        for (Collider* collider : Physics::OverlapSphere(plane_.position() + kRight * 90.0f, kLookAhead + 40)) {
            const Vec3 size = collider->FormAt(Vec3(1)).halfSize, at = collider->object().position();
            const float distance = at.x - plane_.position().x;
            const bool canyon = size.x > 20;
            if (collider->tag() != DestroyCheck::kObstacleTag || canyon || distance < -kPlaneLength) continue;
            seen[collider] = Across(at);
            // An obstacle seen for the first time counts as still. The lookup needs the previous
            // frame's map, which is why the new one replaces it only after the loop.
            const Vec2 velocity = seen_.contains(collider) ? (Across(at) - seen_[collider]) / Driver::kFrame : Vec2(0);
            // Moving at 6 a second and 60 ahead of a plane that flies at 30, an obstacle is
            // expected 12 further on.
            const Vec2 there = glm::clamp(Across(at) + velocity * (std::max(distance, 0.0f) / speed), -50.0f, 50.0f);
            ahead.push_back({there, Across(size) + glm::abs(velocity) * 0.5f, distance});
            nearest = std::min(nearest, distance);
        }
        seen_ = std::move(seen);
        std::erase_if(ahead, [&](const Outline& outline) { return outline.distance > nearest + 20; });
        return ahead;
    }

    /// Roomy first, then near, then central.
    Vec2 BestPlace(const std::vector<Outline>& row) const {
        const Vec2 now = Across(plane_.position());
        Vec2 best = now;
        float bestScore = -INFINITY;
        for (float z = -36; z <= 36; z += 2) {
            for (float y = -24; y <= 16; y += 4) {
                const Vec2 place(z, y);
                // Room beyond 19 earns nothing more, so with no obstacles near, distance and
                // centrality alone decide.
                float room = 19;
                for (const Outline& outline : row) {
                    // The gap is negative on both axes only inside the outline. One clear axis is
                    // enough to pass: 5 to the side and -2 in height make 5 of room.
                    const Vec2 gap = glm::abs(place - outline.center) - outline.half;
                    room = std::min(room, std::max(gap.x, gap.y));
                }
                // A unit of room outweighs almost ten units of travel. Room 8, 12 away and 10 from
                // the centre scores 80 - 12 - 3 = 65.
                const float score = room * 10 - glm::distance(place, now) - glm::length(place) * 0.3f;
                if (score <= bestScore) continue;
                bestScore = score;
                best = place;
            }
        }
        return best;
    }

    /// The hand's move that brings the drag speed to the one that leads to the goal.
    Vec2 HandMove(const FlyControl& control) const {
        constexpr float kFastest = 42, kFastestHand = 45;
        const auto capped = [](Vec2 v, float length) { return Normalized(v) * std::min(glm::length(v), length); };
        // Slows down as the goal nears: 10 away asks for 26, and from about 16 away the cap of 42
        // holds.
        const Vec2 velocity = capped((goal_ - Across(plane_.position())) * 2.6f, kFastest);
        // The drag acts along the plane's own right and up, which tilt as it banks. The inverse
        // turns a velocity in the cross-section into speeds along those two.
        const glm::mat2 axes(Across(plane_.right()), Across(plane_.up()));
        const Vec2 wanted = glm::inverse(axes) * velocity / control.MoveSpeedScalar;
        // Only the shortfall moves the hand; once the drag speed is the wanted one, the hand stays
        // where it is.
        return capped((wanted - Vec2(control.currentXSpeed, control.currentYSpeed)) / control.recoverTime,
                      kFastestHand);
    }

    Driver& driver_;
    GameObject& plane_;
    Vec2 goal_{0};
    std::map<const Collider*, Vec2> seen_;
};

}  // namespace

bool FlyThePlane(Driver& driver, float seconds) {
    GameObject& plane = SpwanSCENE::instance->flyPlane->At("Plane_6A");
    const DestroyCheck& check = plane.Need<DestroyCheck>();
    Pilot pilot(driver, plane);
    for (const double end = Time::unscaledNow() + seconds; Time::unscaledNow() < end && !check.crashed();)
        pilot.FlyOneFrame();
    driver.Up();
    return !check.crashed();
}

bool CrashThePlane(Driver& driver, float seconds) {
    // A crash during the flight itself gives false at once, without waiting for the panel.
    if (!FlyThePlane(driver, seconds)) return false;
    driver.Down({700, 1200});
    driver.Move({100, 300});
    // The pointer stays down while it waits, which keeps the plane pressed into the corner, and is
    // lifted whether or not the panel came.
    const bool crashed = driver.WaitUntil([&driver] { return driver.topPanel() == "FailPanelFlyPlane"; }, 10);
    driver.Up();
    return crashed;
}

}  // namespace corvenly
