/*
 * Each update levels the goal with the walker, then either forgets the destination once it is near
 * enough or turns and steps towards it.
 */
#include "engine/animation/NavAgent.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Prelude.h"

namespace corvenly {

void NavAgent::Update() {
    if (!destination_) return;
    const Vec3 position = object().position();
    const Vec3 goal(destination_->x, position.y, destination_->z);
    const Vec3 way = goal - position;
    if (glm::length(way) <= std::max(stoppingDistance, 1e-4f)) return destination_.reset();

    // At 360 degrees a second, a 0.02 s frame turns at most 7.2 degrees. The step below heads
    // straight for the goal whichever way the object faces.
    const float mostTurn = turnSpeed * Time::delta();
    const float turn = DeltaAngle(object().eulerAngles().y, std::atan2(way.x, way.z) * kRadToDeg);
    object().RotateWorld(kUp, std::clamp(turn, -mostTurn, mostTurn));
    object().SetPosition(MoveTowards(position, goal, speed * Time::delta()));
}

}  // namespace corvenly
