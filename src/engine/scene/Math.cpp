/*
 * Converts between Euler angles, axes, directions and quaternions, and gives degenerate input a
 * fixed answer. Vectors and quaternions are scaled to unit length through UnitOr, which returns a
 * fallback when the input is too short. Euler and AngleAxis build on the half-angle terms of
 * HalfTurn, and EulerAngles goes the other way through a double precision matrix.
 */
#include "engine/scene/Math.h"

#include <fmt/core.h>

#include <cmath>

namespace corvenly {
namespace {

// Compared with a squared length, so the limit on the length itself is about 1e-6.
constexpr float kTinySquared = 1e-12f;

template <class Vector>
Vector UnitOr(Vector v, Vector fallback) {
    const float squared = glm::dot(v, v);
    return squared > kTinySquared ? v * (1 / std::sqrt(squared)) : fallback;
}

/// The cosine and sine of half an angle.
Vec2 HalfTurn(float degrees) {
    if (degrees == 0) return {1, 0};
    const float half = degrees * (kDegToRad / 2);
    return {std::cos(half), std::sin(half)};
}

// -90 degrees comes out as 270, but -0.00005 as 0.
float PositiveDegrees(double radians) {
    const double degrees = radians * 180 / M_PI;
    // A hair below zero is rounding, not a whole turn.
    return float(degrees < -1e-4 ? degrees + 360 : std::max(degrees, 0.0));
}

}  // namespace

Vec2 Normalized(Vec2 v) {
    return UnitOr(v, Vec2(0));
}

Vec3 Normalized(Vec3 v) {
    return UnitOr(v, Vec3(0));
}

Quat Normalized(Quat q) {
    return UnitOr(q, Quat(1, 0, 0, 0));
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance) {
    return glm::distance(from, to) <= maxDistance ? to : from + Normalized(to - from) * maxDistance;
}

float DeltaAngle(float from, float to) {
    // The remainder rounds to the nearest whole turn: from 350 to 10 is -340, which gives 20.
    return std::remainder(to - from, 360.0f);
}

Quat Euler(Vec3 degrees) {
    const Vec2 x = HalfTurn(degrees.x), y = HalfTurn(degrees.y), z = HalfTurn(degrees.z);
    // Yaw times pitch written out, w first. Roll is multiplied on the right below, so it acts
    // first.
    const Quat yawPitch(y[0] * x[0], y[0] * x[1], y[1] * x[0], -y[1] * x[1]);
    return degrees.z == 0 ? yawPitch : yawPitch * Quat(z[0], 0, 0, z[1]);
}

Vec3 EulerAngles(Quat rotation) {
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    const double level = std::hypot(m[2][0], m[2][2]);
    // `level` is never negative, so pitch stays within 90 degrees of the horizon: 0..90 or
    // 270..360 once wrapped.
    const double pitch = std::atan2(-m[2][1], level);
    // Looking straight up or down, yaw and roll are one turn; it is read as yaw.
    const bool vertical = level < 1e-4;
    const double yaw = vertical ? std::atan2(-m[0][2], m[0][0]) : std::atan2(m[2][0], m[2][2]);
    const double roll = vertical ? 0 : std::atan2(m[0][1], m[1][1]);
    return {PositiveDegrees(pitch), PositiveDegrees(yaw), PositiveDegrees(roll)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = UnitOr(axis, Vec3(0));
    if (unit == Vec3(0)) return {1, 0, 0, 0};
    const Vec2 half = HalfTurn(degrees);
    return {half[0], unit * half[1]};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return {1, 0, 0, 0};
    Vec3 x = Normalized(glm::cross(up, z));
    // With `up` along `forward` the cross product vanishes; +y is tried instead, then +x if
    // `forward` is itself vertical.
    if (x == Vec3(0)) x = UnitOr(glm::cross(Vec3(0, 1, 0), z), Vec3(1, 0, 0));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

std::string ToText(Vec3 v) {
    return fmt::format("({:.1f}, {:.1f}, {:.1f})", v.x, v.y, v.z);
}

std::string ToText(Quat q) {
    return fmt::format("({:.1f}, {:.1f}, {:.1f}, {:.1f})", q.x, q.y, q.z, q.w);
}

}  // namespace corvenly
