/*
 * Breaks a polygon model into chunks by repeatedly splitting the piece with the largest bounding
 * radius along a random plane through the centre of its surface. A split gives the polygons of
 * both sides and the loose edges along the cut; these are chained into closed loops, flattened,
 * triangulated and added to both sides as lids. `pieces` and `bounds` match by index, so they have
 * to change together. The tolerances for joining edges follow the radius of the whole model, so
 * they stay the same as the pieces shrink.
 */
#include "engine/fracture/MeshCutter.h"

#include <algorithm>

#include "engine/scene/Random.h"

namespace corvenly {
namespace {

using Piece = std::vector<Polygon>;
using Loop = std::vector<Vec3>;

using Edge = std::array<Vec3, 2>;

/// Moves the edges that join into closed loops, with gaps below `tolerance`, to `loops`.
void TakeClosedLoops(std::vector<Edge>& edges, float tolerance, std::vector<Loop>& loops) {
    // The squared distance, which is why the tolerance is squared wherever a gap is compared with
    // it.
    const auto gap = [](Vec3 a, Vec3 b) { return glm::dot(a - b, a - b); };
    std::vector<Edge> open;
    while (!edges.empty()) {
        std::vector<Edge> chain{edges.back()};
        edges.pop_back();
        const auto opening = [&] { return gap(chain.front()[0], chain.back()[1]); };
        const auto gapTo = [&](const Edge& edge) { return gap(edge[0], chain.back()[1]); };
        while (!edges.empty()) {
            // The chain grows by the edge that starts nearest to its end, until closing the chain
            // is at least as good. An exactly closed chain has an opening of 0, which no gap is
            // below, so it stops there even if another loop touches the same point.
            const auto next = std::ranges::min_element(edges, {}, gapTo);
            if (gapTo(*next) >= std::min(tolerance * tolerance, opening())) break;
            // The last edge fills the slot of the one taken, which avoids shifting the rest; the
            // order in `edges` does not matter.
            chain.push_back(std::exchange(*next, edges.back()));
            edges.pop_back();
        }
        // A chain that stays open goes back whole, so that a later call with a wider tolerance can
        // join its edges anew.
        if (opening() >= tolerance * tolerance) {
            open.insert(open.end(), chain.begin(), chain.end());
            continue;
        }
        Loop& loop = loops.emplace_back();
        for (const Edge& edge : chain) loop.push_back(edge[0]);
    }
    edges = std::move(open);
}

/// Exact joins come first, so that a badge lying on a surface cannot lead that surface's loop astray. What stays open
/// belongs to a sheet, which needs no lid.
std::vector<Loop> ClosedLoops(std::vector<Edge> edges, float modelRadius) {
    std::vector<Loop> loops;
    // Each pass works on what the one before left in `edges`. For a model radius of 2 they accept
    // gaps below 0.00004, 0.002 and 0.04.
    for (float tolerance : {2e-5f, 1e-3f, 2e-2f}) TakeClosedLoops(edges, tolerance * modelRadius, loops);
    return loops;
}

/// Without the points that lie on a straight stretch; they would only cost triangles.
Loop Straightened(const Loop& loop) {
    Loop kept;
    for (size_t i = 0; i < loop.size(); ++i) {
        // Measured from the last point kept, so that many slight bends add up until one of them
        // counts.
        const Vec3 in = loop[i] - (kept.empty() ? loop.back() : kept.back());
        const Vec3 out = loop[(i + 1) % loop.size()] - loop[i];
        // Divided by the lengths, the cross product is the sine of the bend, so turns below about
        // 0.06 degrees go. A point that coincides with the last kept one or with the next makes
        // both sides 0 and goes too.
        if (glm::length(glm::cross(in, out)) > 1e-3f * glm::length(in) * glm::length(out)) kept.push_back(loop[i]);
    }
    return kept;
}

void AddLids(PolygonSplit& split, Vec3 normal, Color inside, float modelRadius) {
    const Quat toPlane(normal, kForward);
    for (const Loop& seam : ClosedLoops(std::move(split.seam), modelRadius)) {
        const Loop loop = Straightened(seam);
        std::vector<Vec2> outline;
        for (Vec3 point : loop) outline.emplace_back(toPlane * point);
        const auto corner = [&](int i, float side) { return Vertex{loop[i], normal * side, inside}; };
        for (auto [a, b, c] : Triangulate(outline)) {
            // The lower half is closed by a face that looks along the normal, the upper by one
            // that looks against it, with two corners swapped so that the winding turns round as
            // well.
            split.below.push_back({corner(a, 1), corner(b, 1), corner(c, 1)});
            split.above.push_back({corner(a, -1), corner(c, -1), corner(b, -1)});
        }
    }
}

struct Surface {
    Vec3 center;
    Color color;
};

/// Means over the area, so that fine detail does not count for more than it shows.
Surface MeanSurface(const Piece& piece) {
    Vec3 center(0), color(0);
    // Just above zero, so that a piece whose faces have no area does not divide by zero.
    float total = 1e-20f;
    for (const Polygon& face : piece) {
        const float area = glm::length(AreaNormal(face));
        center += CenterOf(face) * area;
        color += Vec3(face[0].color.r, face[0].color.g, face[0].color.b) * area;
        total += area;
    }
    color /= total;
    return {center / total, {color.r, color.g, color.b}};
}

/// Roughly across the longest side, so that pieces come out chunky.
Vec3 CutNormal(Vec3 size, RandomStream& random) {
    constexpr float kTilt = 0.55f;
    Vec3 axis(0);
    axis[size.x >= size.y && size.x >= size.z ? 0 : size.y >= size.z ? 1 : 2] = 1;
    // An offset of length 0.55 cannot cancel an axis of length 1, so there is always a direction
    // to normalize, at most about 33 degrees off the axis.
    return glm::normalize(axis + random.OnUnitSphere() * kTilt);
}

}  // namespace

// Grows from the first corner rather than from zero, which would draw the origin in. On an empty
// list `at` throws.
Bounds BoundsOf(const std::vector<Polygon>& polygons) {
    const Vec3 first = polygons.at(0).at(0).position;
    Bounds bounds{first, first};
    for (const Polygon& face : polygons)
        for (const Vertex& corner : face) bounds = bounds.Including({corner.position, corner.position});
    return bounds;
}

std::vector<std::vector<Polygon>> CutIntoPieces(std::vector<Polygon> model, int count, RandomStream& random,
                                                Color inside) {
    if (model.empty()) return {};
    // Worked out from the whole model before it is moved away, so that all cuts share one colour.
    if (inside == kClear) inside = Lerp(MeanSurface(model).color, Rgb(0xfff4dc), 0.4f);
    std::vector<Bounds> bounds{BoundsOf(model)};
    const float modelRadius = bounds[0].radius();
    std::vector<Piece> pieces;
    pieces.push_back(std::move(model));

    // A try adds one piece or none: a `count` of 8 allows 16 tries, of which 7 must succeed. With
    // a `count` of 1 or less the model comes back whole.
    for (int tries = 2 * count; tries > 0 && int(pieces.size()) < count; --tries) {
        const size_t largest = size_t(std::ranges::max_element(bounds, {}, &Bounds::radius) - bounds.begin());
        const Vec3 normal = CutNormal(bounds[largest].size(), random);
        const float height = glm::dot(normal, MeanSurface(pieces[largest]).center);
        PolygonSplit split = SplitPolygons(std::move(pieces[largest]), normal, height);
        if (split.below.empty() || split.above.empty()) {
            // The plane missed, and the split has taken the polygons, so they are put back. The
            // bounds are unchanged, so the next try picks the same piece with a new random normal.
            pieces[largest] = std::move(split.below.empty() ? split.above : split.below);
            continue;
        }
        AddLids(split, normal, inside, modelRadius);
        // Measured before the halves are moved away. The lower half keeps the slot and the upper
        // is appended to both lists, which keeps the indices matched.
        bounds[largest] = BoundsOf(split.below);
        bounds.push_back(BoundsOf(split.above));
        pieces[largest] = std::move(split.below);
        pieces.push_back(std::move(split.above));
    }
    return pieces;
}

}  // namespace corvenly
