/*
 * Splits a mesh into connected parts and reduces each to what its shadow needs. Triangles are
 * joined wherever their corners coincide, and the corners of each part then give a hull of extreme
 * points. A part whose faces lie close to that hull keeps only its points, a dented one keeps its
 * triangles, and all the hulls together give one more for the whole mesh.
 */
#include "engine/render/gl/ShadowShape.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <span>
#include <tuple>

namespace corvenly {
namespace {

constexpr float kWeldsPerUnit = 10'000;
/// A part is convex if no face lies deeper in its hull than this share of its thickness along that face's normal.
constexpr float kDeepestDent = 0.22f;

/// For each triangle, a number that it shares with all it is joined to by corners at the same place.
std::vector<uint32_t> PartOfEachTriangle(const Mesh& mesh) {
    // A forest over vertex indices, in which a root names itself. A vertex at a place already met
    // starts out pointing to the first one there, so faces that have vertices of their own still
    // join.
    std::vector<uint32_t> leader;
    std::map<std::tuple<float, float, float>, uint32_t> firstAt;
    for (const Vertex& vertex : mesh.vertices()) {
        const Vec3 cell = glm::round(vertex.position * kWeldsPerUnit);
        leader.push_back(firstAt.try_emplace({cell.x, cell.y, cell.z}, uint32_t(leader.size())).first->second);
    }
    const auto find = [&](uint32_t at) {
        while (leader[at] != at) at = leader[at] = leader[leader[at]];
        return at;
    };
    const std::vector<uint32_t>& indices = mesh.indices();
    for (size_t i = 0; i < indices.size(); ++i) {
        // Each corner joins the group of its triangle's first corner: for i = 7 that is the corner
        // at 6.
        const uint32_t joined = find(indices[i - i % 3]);
        leader[find(indices[i])] = joined;
    }
    std::vector<uint32_t> parts;
    for (size_t i = 0; i + 2 < indices.size(); i += 3) parts.push_back(find(indices[i]));
    return parts;
}

/// The points that reach furthest towards the faces, edges and corners of their box.
ShadowShape::Part Hull(std::span<const Vec3> points) {
    if (points.empty()) return {{}, true, {}};
    ShadowShape::Part hull{{points[0], points[0]}, true, {}};
    for (Vec3 point : points) hull.bounds = hull.bounds.Including({point, point});
    // Counting in base 3 gives each axis -1, 0 or 1: i = 5 is (1, 0, -1). Dividing by the box's
    // size weighs long and short axes alike, and the floor keeps a flat box from dividing by zero.
    for (int i = 0; i < 27; ++i) {
        const Vec3 way = Vec3(i % 3 - 1, i / 3 % 3 - 1, i / 9 - 1) / glm::max(hull.bounds.size(), 1e-6f);
        const Vec3 furthest = *std::ranges::max_element(points, {}, [&](Vec3 point) { return glm::dot(point, way); });
        if (std::ranges::find(hull.points, furthest) == hull.points.end()) hull.points.push_back(furthest);
    }
    return hull;
}

bool FillsHull(std::span<const Vec3> corners, std::span<const Vec3> hull) {
    for (size_t i = 0; i < corners.size(); i += 3) {
        const Vec3 outwards = Normalized(glm::cross(corners[i + 1] - corners[i], corners[i + 2] - corners[i]) * 1e4f);
        float ahead = 0, behind = 0;
        for (Vec3 point : hull) {
            const float height = glm::dot(point - corners[i], outwards);
            ahead = std::max(ahead, height);
            behind = std::max(behind, -height);
        }
        // A hull that reaches 0.2 ahead of the face and 0.8 behind it passes, as 0.2 is within
        // 0.22 of the whole; 0.3 and 0.7 fails.
        if (ahead > kDeepestDent * (ahead + behind) + 1e-4f) return false;
    }
    return true;
}

}  // namespace

ShadowShape::ShadowShape(const Mesh& mesh) {
    const std::vector<uint32_t> partOf = PartOfEachTriangle(mesh);
    std::map<uint32_t, std::vector<Vec3>> cornersByPart;
    for (size_t i = 0; i < partOf.size() * 3; ++i)
        cornersByPart[partOf[i / 3]].push_back(mesh.vertices()[mesh.indices()[i]].position);

    std::vector<Vec3> outermost;
    for (auto& [id, corners] : cornersByPart) {
        Part& part = parts.emplace_back(Hull(corners));
        // Taken before a dented part's few points give way to all its corners.
        outermost.insert(outermost.end(), part.points.begin(), part.points.end());
        part.convex = FillsHull(corners, part.points);
        if (!part.convex) part.points = std::move(corners);
    }
    whole = Hull(outermost);
}

}  // namespace corvenly
