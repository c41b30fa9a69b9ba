/*
 * Derives integers, floats and points on or in a sphere from one 64-bit state, so the order of
 * calls decides the results.
 */
#include "engine/scene/Random.h"

#include "engine/scene/World.h"

namespace corvenly {

uint64_t RandomStream::Next() {
    uint64_t mixed = state_ += 0x9e3779b97f4a7c15;
    mixed = (mixed ^ mixed >> 30) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ mixed >> 27) * 0x94d049bb133111eb;
    return mixed ^ mixed >> 31;
}

int RandomStream::Range(int min, int max) {
    if (max <= min) return min;
    // Widened first, because the span of two ints can exceed an int.
    return int(min + int64_t(Next() % uint64_t(int64_t(max) - min)));
}

float RandomStream::Range(float min, float max) {
    // A float holds 24 bits exactly, and all ones divide to exactly 1, so `max` can come up.
    constexpr uint64_t kSteps = (1 << 24) - 1;
    return std::lerp(min, max, float(Next() & kSteps) / float(kSteps));
}

Vec3 RandomStream::OnUnitSphere() {
    const float z = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2 * kPi);
    const float radius = std::sqrt(1 - z * z);
    return {radius * std::cos(angle), radius * std::sin(angle), z};
}

Vec3 RandomStream::InsideUnitSphere() {
    const Vec3 direction = OnUnitSphere();
    // Volume grows with the cube of the radius; without the root, points would crowd the centre.
    return direction * std::cbrt(Value());
}

RandomStream& Random::stream() {
    return World::Current().random;
}

}  // namespace corvenly
