/*
 * Builds closed outlines and open paths as plain lists of points. Circles, stars and rounded
 * corners all rest on one helper that places a point on a circle by its angle, so they run
 * anticlockwise with +y up.
 */
#include "engine/render/Outlines.h"

#include <algorithm>
#include <cmath>

namespace corvenly {
namespace {

Vec2 OnCircle(float radius, float degrees) {
    return Vec2(std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)) * radius;
}

}  // namespace

Outline CircleOutline(float radius, int sides) {
    Outline outline;
    // Stops one step short of the full turn, so the first point is not repeated: four sides give
    // 90, 180, 270 and 360 degrees.
    for (int i = 0; i < sides; ++i) outline.push_back(OnCircle(radius, 90 + 360.0f * i / sides));
    return outline;
}

Outline StarOutline(float outerRadius, float innerRadius, int points) {
    Outline outline = CircleOutline(1, points * 2);
    // Even points are the tips, so the first one keeps the circle's start straight up.
    for (size_t i = 0; i < outline.size(); ++i) outline[i] *= i % 2 ? innerRadius : outerRadius;
    return outline;
}

Outline RoundedOutline(Vec2 size, float cornerRadius, int cornerSteps) {
    // The centre of the first corner's arc: a 4 x 2 box with radius 0.5 gives (1.5, 0.5). The
    // radius must not exceed half the shorter side.
    const Vec2 inner = size / 2.0f - cornerRadius;
    const Vec2 corners[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    Outline outline;
    for (int corner = 0; corner < 4; ++corner)
        for (Vec3 point : ArcPath(cornerRadius, 90.0f * corner, 90.0f * (corner + 1), cornerSteps))
            outline.push_back(inner * corners[corner] + Vec2(point));
    return outline;
}

Outline MirroredOutline(const Outline& rightHalf) {
    Outline outline = rightHalf;
    // Walks back up the other side; points on the middle line are already there.
    for (auto point = rightHalf.rbegin(); point != rightHalf.rend(); ++point)
        if (point->x != 0) outline.push_back({-point->x, point->y});
    return outline;
}

std::vector<Vec3> ArcPath(float radius, float fromDegrees, float toDegrees, int steps) {
    std::vector<Vec3> path;
    for (int i = 0; i <= steps; ++i)
        path.emplace_back(OnCircle(radius, Lerp(fromDegrees, toDegrees, float(i) / steps)), 0);
    return path;
}

std::vector<Vec3> CurvePath(const std::vector<Vec3>& through, int steps) {
    const int last = int(through.size()) - 1;
    const auto at = [&](int i) { return through.at(std::clamp(i, 0, last)); };
    std::vector<Vec3> path;
    for (int i = 0; i < last; ++i)
        for (int step = 0; step < steps; ++step) {
            // A Catmull-Rom spline.
            const float t = float(step) / steps;
            const Vec3 a = at(i - 1), b = at(i), c = at(i + 1), d = at(i + 2);
            // At t = 0 this is exactly b, so the curve meets each given point.
            path.push_back(b + 0.5f * t *
                                   (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a))));
        }
    path.push_back(at(last));
    return path;
}

}  // namespace corvenly
