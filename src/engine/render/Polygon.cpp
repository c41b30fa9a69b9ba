/*
 * Turns meshes into lists of convex faces and back, and moves those faces or cuts them by a plane.
 * `SplitPolygons` sorts faces by the signed heights of their corners and passes on to `CutPolygon`
 * those it can't put whole on one side. `Triangulate` stands apart: it clips ears from a 2D
 * outline, with `SignedArea` telling it which way the outline turns.
 */
#include "engine/render/Polygon.h"

#include <algorithm>
#include <cstring>
#include <numeric>
#include <string_view>
#include <unordered_map>

namespace corvenly {
namespace {

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Gloss and glow aren't blended but come from `a`, so the order of the arguments matters; the cut
// passes the lower corner first.
Vertex Between(const Vertex& a, const Vertex& b, float t) {
    return {Lerp(a.position, b.position, t), Normalized(Lerp(a.normal, b.normal, t)), Lerp(a.color, b.color, t),
            a.gloss, a.glow};
}

void AppendCorner(Polygon& polygon, const Vertex& corner) {
    if (polygon.empty() || polygon.back().position != corner.position) polygon.push_back(corner);
}

// `AppendCorner` compares only neighbours, so a repeat across the end of the loop is removed here.
// What then has fewer than three corners is dropped: heights 0, 1, 1 leave one corner below and
// the whole triangle above.
void KeepIfFace(Polygon polygon, std::vector<Polygon>& polygons) {
    if (polygon.size() > 1 && polygon.front().position == polygon.back().position) polygon.pop_back();
    if (polygon.size() >= 3) polygons.push_back(std::move(polygon));
}

void CutPolygon(const Polygon& polygon, const std::vector<float>& heights, PolygonSplit& split) {
    Polygon below, above;
    below.reserve(polygon.size() + 1);
    above.reserve(polygon.size() + 1);
    std::array<Vec3, 2> edge{};
    for (size_t i = 0; i < polygon.size(); ++i) {
        const size_t next = (i + 1) % polygon.size();
        const bool isAbove = heights[i] > 0;
        AppendCorner(isAbove ? above : below, polygon[i]);
        if (isAbove == (heights[next] > 0)) continue;
        // Always measured from the lower end, so both faces of an edge get the very same point.
        const size_t low = isAbove ? next : i, high = isAbove ? i : next;
        // The low end is at most 0 and the high end above 0, so the divisor is never 0. Heights -1
        // and 3 give -1 / -4, a quarter of the way up.
        const Vertex crossing = Between(polygon[low], polygon[high], heights[low] / (heights[low] - heights[high]));
        AppendCorner(below, crossing);
        AppendCorner(above, crossing);
        // A convex face crosses the plane once downwards (slot 0) and once upwards (slot 1). The
        // lower half runs along the cut from slot 1 to slot 0, so a lid on it runs the other way.
        edge[isAbove ? 0 : 1] = crossing.position;
    }
    KeepIfFace(std::move(below), split.below);
    KeepIfFace(std::move(above), split.above);
    // The ends coincide when the plane only touches a corner, which leaves no edge to close.
    if (edge[0] != edge[1]) split.seam.push_back(edge);
}

}  // namespace

Vec3 AreaNormal(const Polygon& polygon) {
    Vec3 sum(0);
    for (size_t i = 2; i < polygon.size(); ++i)
        sum += glm::cross(polygon[i - 1].position - polygon[0].position, polygon[i].position - polygon[0].position);
    return sum;
}

// The mean of the corners, not the centre of the area; needs at least one corner.
Vec3 CenterOf(const Polygon& polygon) {
    Vec3 sum(0);
    for (const Vertex& corner : polygon) sum += corner.position;
    return sum / float(polygon.size());
}

void AppendPolygons(const Mesh& mesh, std::vector<Polygon>& polygons) {
    const auto& vertices = mesh.vertices();
    const auto& indices = mesh.indices();
    for (size_t i = 0; i + 2 < indices.size(); i += 3)
        polygons.push_back({vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]});
}

void TransformPolygons(std::vector<Polygon>& polygons, const Mat4& transform) {
    const Vec3 x(transform[0]), y(transform[1]), z(transform[2]);
    const bool mirrors = glm::dot(glm::cross(x, y), z) < 0;
    // Cofactors carry normals as the inverse transpose does, and exist at scale 0 too.
    glm::mat3 normals(glm::cross(y, z), glm::cross(z, x), glm::cross(x, y));
    // Cofactors are the inverse transpose times the determinant, so a mirroring transform needs
    // the sign turned back. The common divisor only keeps the numbers moderate.
    if (const float size = glm::length(normals * Vec3(1)); size > 0) normals /= mirrors ? -size : size;
    for (Polygon& polygon : polygons) {
        for (Vertex& corner : polygon) {
            corner.position = Vec3(transform * Vec4(corner.position, 1));
            corner.normal = Normalized(normals * corner.normal);
        }
        // Mirroring reverses the winding; reversing all but the first corner restores it and keeps
        // the face's starting corner.
        if (mirrors) std::reverse(polygon.begin() + 1, polygon.end());
    }
}

MeshPtr MeshFromPolygons(const std::vector<Polygon>& polygons, Color inside) {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    // The keys view the bytes of the corners in `polygons`, not of those in `vertices`, whose
    // storage moves as it grows.
    std::unordered_map<std::string_view, uint32_t> known;
    known.reserve(polygons.size() * 3);
    size_t triangles = 0;
    // A face of five corners makes three triangles. The subtraction is unsigned, so every face
    // must come with at least three corners.
    for (const Polygon& polygon : polygons) triangles += polygon.size() - 2;
    indices.reserve(triangles * 3);
    const auto indexOf = [&](const Vertex& corner) {
        const std::string_view bytes(reinterpret_cast<const char*>(&corner), sizeof corner);
        const auto [entry, isNew] = known.try_emplace(bytes, uint32_t(vertices.size()));
        if (isNew) vertices.push_back(corner);
        return entry->second;
    };
    for (const Polygon& polygon : polygons) {
        const uint32_t first = indexOf(polygon[0]);
        uint32_t previous = indexOf(polygon[1]);
        // A fan from the first corner, which is right only for convex faces: four corners give 0 1
        // 2 and 0 2 3.
        for (size_t i = 2; i < polygon.size(); ++i) {
            const uint32_t next = indexOf(polygon[i]);
            indices.insert(indices.end(), {first, previous, next});
            previous = next;
        }
    }
    return std::make_shared<const Mesh>(std::move(vertices), std::move(indices), inside);
}

PolygonSplit SplitPolygons(std::vector<Polygon> polygons, Vec3 normal, float height) {
    constexpr float kOnPlane = 1e-6f;
    PolygonSplit split;
    std::vector<float> heights;
    for (Polygon& polygon : polygons) {
        heights.clear();
        for (const Vertex& corner : polygon) {
            const float over = glm::dot(normal, corner.position) - height;
            // Snapping near corners to the plane avoids slivers; the tolerance is a distance only
            // if `normal` has unit length.
            heights.push_back(std::abs(over) < kOnPlane ? 0 : over);
        }
        const auto [lowest, highest] = std::ranges::minmax(heights);
        if (highest <= 0)
            split.below.push_back(std::move(polygon));
        else if (lowest > 0)
            split.above.push_back(std::move(polygon));
        else
            CutPolygon(polygon, heights, split);
    }
    return split;
}

float SignedArea(const std::vector<Vec2>& outline) {
    float sum = 0;
    for (size_t i = 2; i < outline.size(); ++i) sum += Cross(outline[i - 1] - outline[0], outline[i] - outline[0]);
    return sum / 2;
}

std::vector<std::array<int, 3>> Triangulate(const std::vector<Vec2>& outline) {
    // Multiplying by the outline's sense makes a convex corner's turn positive whichever way the
    // outline runs.
    const float sense = SignedArea(outline) < 0 ? -1 : 1;
    const auto turn = [&](Vec2 a, Vec2 b, Vec2 c) { return Cross(b - a, c - a) * sense; };
    std::vector<int> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    const auto cornerAt = [&](size_t i) {
        // Adding the size before subtracting 1 keeps the unsigned index from wrapping at corner 0.
        return std::array{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
    };
    const auto isEar = [&](std::array<int, 3> corner) {
        const Vec2 a = outline[corner[0]], b = outline[corner[1]], c = outline[corner[2]];
        return turn(a, b, c) > 0 && std::ranges::none_of(left, [&](int other) {
                   const Vec2 p = outline[other];
                   // Points at the same position as one of the triangle's corners don't block it,
                   // so an outline may visit a point twice. Points on its edges do.
                   return p != a && p != b && p != c && turn(a, b, p) >= 0 && turn(b, c, p) >= 0 && turn(c, a, p) >= 0;
               });
    };

    std::vector<std::array<int, 3>> triangles;
    // Each round removes one corner, so the loop ends and gives at most two triangles fewer than
    // there are corners.
    while (left.size() >= 3) {
        size_t ear = 0;
        while (ear < left.size() && !isEar(cornerAt(ear))) ++ear;
        // An outline that touches itself may have no ear; any corner still leaves it covered.
        if (ear == left.size()) ear = 0;
        const auto [a, b, c] = cornerAt(ear);
        // An ear always turns, so only the fallback can bring a flat corner here; it is removed
        // without a triangle.
        if (turn(outline[a], outline[b], outline[c]) != 0) triangles.push_back({a, b, c});
        left.erase(left.begin() + long(ear));
    }
    return triangles;
}

}  // namespace corvenly
