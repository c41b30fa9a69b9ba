/*
 * Holds the changes a shape can take after it is made, and turns the result into model polygons.
 * Painting, warping and banding alter the faces at once, in the shape's own unplaced space, so
 * their order counts. Placement, copies, crease and back sides are only recorded. `AppendTo`
 * applies those in a fixed order: shade, add back sides, scale, turn, move, then copy.
 */
#include "engine/render/MeshPart.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <map>
#include <tuple>

#include "engine/render/MeshPartData.h"
#include "engine/scene/Random.h"

namespace corvenly {
namespace {

/// The same for points that only rounding tells apart.
std::tuple<long, long, long> GridKey(Vec3 p) {
    // Cells are about 0.00005 wide: 0.1 and 0.10000001 both land in cell 2001.
    constexpr float kCellsPerUnit = 20011;
    return {std::lround(p.x * kCellsPerUnit), std::lround(p.y * kCellsPerUnit), std::lround(p.z * kCellsPerUnit)};
}

/// Each corner takes the mean normal of the faces at its point that bend less than the crease from its own. Faces
/// count by their angle at the point, so it does not matter how a surface happens to be divided.
void Shade(std::vector<Polygon>& faces, float creaseDegrees) {
    struct Touch {
        Vec3 normal;
        float angle;
    };
    // The first pass gives each corner its face's flat normal and gathers the faces at each point.
    // The second needs that flat normal to measure the bend from, and replaces it corner by
    // corner.
    std::map<std::tuple<long, long, long>, std::vector<Touch>> touches;
    for (Polygon& face : faces) {
        const Vec3 area = AreaNormal(face);
        // A face without area has no direction, and normalising it would give NaN.
        const Vec3 normal = glm::dot(area, area) > 0 ? glm::normalize(area) : kUp;
        for (size_t i = 0; i < face.size(); ++i) {
            face[i].normal = normal;
            if (creaseDegrees <= 0) continue;
            const Vec3 point = face[i].position;
            const Vec3 back = face[(i + face.size() - 1) % face.size()].position - point;
            const Vec3 on = face[(i + 1) % face.size()].position - point;
            // The angle between the two edges, whatever their lengths. A square side counts 90
            // degrees at its corner, whether whole or cut into two triangles of 45.
            touches[GridKey(point)].push_back(
                {normal, std::atan2(glm::length(glm::cross(back, on)), glm::dot(back, on))});
        }
    }
    if (creaseDegrees <= 0) return;
    // The slack lets in faces that bend by just the crease despite rounding.
    const float limit = std::cos(creaseDegrees * kDegToRad) - 1e-4f;
    for (Polygon& face : faces)
        for (Vertex& corner : face) {
            Vec3 sum(0);
            for (const Touch& touch : touches[GridKey(corner.position)])
                if (glm::dot(touch.normal, corner.normal) >= limit) sum += touch.normal * touch.angle;
            // Normals that cancel out leave the corner with its flat one.
            if (glm::length(sum) > 1e-3f) corner.normal = glm::normalize(sum);
        }
}

void AddBackSides(std::vector<Polygon>& faces) {
    // Goes through a copy, as `faces` grows meanwhile.
    for (Polygon back : std::vector(faces)) {
        // Turns a, b, c, d into a, d, c, b, which faces the other way.
        std::reverse(back.begin() + 1, back.end());
        for (Vertex& corner : back) corner.normal = -corner.normal;
        faces.push_back(std::move(back));
    }
}

template <class Change>
void EachCorner(std::vector<Polygon>& faces, Change change) {
    for (Polygon& face : faces)
        for (Vertex& corner : face) change(corner);
}

/// Maps a point to 0..1 from one end of the faces to the other along the axis.
auto FractionAlong(std::vector<Polygon>& faces, Vec3 axis) {
    // The axis may have any length, as it cancels out: between -1 and 1, a point at 0.5 gives
    // 0.75.
    float low = INFINITY, high = -INFINITY;
    EachCorner(faces, [&](const Vertex& corner) {
        low = std::min(low, glm::dot(corner.position, axis));
        high = std::max(high, glm::dot(corner.position, axis));
    });
    // Keeps the limits by value, so that `Taper` can move the corners while it asks for fractions.
    return [=](Vec3 point) { return Clamp01((glm::dot(point, axis) - low) / (high - low)); };
}

template <class TransformOf>
void Multiply(std::vector<Mat4>& copies, int count, TransformOf transformOf) {
    // Each transform goes on top of every copy so far, so `MirrorX` and then `Around(5)` make ten.
    // Number 0 is the identity for all callers and keeps the original. A count of 0 leaves no
    // copies, and the part adds nothing.
    std::vector<Mat4> all;
    for (int i = 0; i < count; ++i)
        for (const Mat4& copy : copies) all.push_back(transformOf(i) * copy);
    copies = std::move(all);
}

Mat4 Translation(Vec3 offset) {
    return glm::translate(Mat4(1), offset);
}

}  // namespace

void MeshPart::Data::AddFace(const std::vector<Vec3>& corners, Color color) {
    Polygon face;
    // Of equal neighbours only the last stays, the first corner counting as neighbour of the last.
    // Corners p, q, q, p leave two, which make no face.
    for (size_t i = 0; i < corners.size(); ++i)
        if (corners[i] != corners[(i + 1) % corners.size()]) face.push_back({.position = corners[i], .color = color});
    if (face.size() >= 3) faces.push_back(std::move(face));
}

// Each ring needs as many points as the one before, in matching order. The last is not joined to
// the first; a closed shape repeats its first ring at the end.
void MeshPart::Data::AddSkin(const std::vector<std::vector<Vec3>>& rings, Color color) {
    for (size_t r = 1; r < rings.size(); ++r) {
        const auto &lower = rings[r - 1], &upper = rings[r];
        for (size_t i = 0; i < lower.size(); ++i) {
            const size_t next = (i + 1) % lower.size();
            AddFace({lower[i], lower[next], upper[next], upper[i]}, color);
        }
    }
}

void MeshPart::Data::AddLids(const std::vector<std::vector<Vec3>>& rings, Color color) {
    // The first ring is reversed so that its lid faces away from the others.
    AddFace({rings.front().rbegin(), rings.front().rend()}, color);
    AddFace(rings.back(), color);
}

void MeshPart::Data::AppendTo(std::vector<Polygon>& model) const {
    // Works on a copy, so a part can be built more than once.
    std::vector<Polygon> shaped = faces;
    // Before the scale, so the crease is measured on the unscaled shape.
    if (creaseDegrees) Shade(shaped, *creaseDegrees);
    // After shading, so that back sides have no share in the mean normals.
    if (twoSided) AddBackSides(shaped);
    // Scale acts first and position last, whatever the order of the calls: `At(1, 0, 0).Scale(2)`
    // leaves the origin of the shape at 1.
    const Mat4 placement = Translation(position) * glm::mat4_cast(rotation) * glm::scale(Mat4(1), scale);
    for (const Mat4& copy : copies) {
        std::vector<Polygon> placed = shaped;
        // A copy's transform acts on the placed part, so mirrors work about the model's origin and
        // not the shape's.
        TransformPolygons(placed, copy * placement);
        std::ranges::move(placed, std::back_inserter(model));
    }
}

MeshPart MeshPart::At(Vec3 position) {
    data_->position += position;
    return *this;
}

MeshPart MeshPart::Turn(Quat rotation) {
    // Turns on top of earlier turns, about the shape's own origin; the position is not swung
    // round.
    data_->rotation = rotation * data_->rotation;
    return *this;
}

MeshPart MeshPart::Along(Vec3 direction) {
    // Takes the y axis to the direction, on top of earlier turns, so it fits a shape that still
    // stands upright.
    return Turn(Quat(kUp, Normalized(direction)));
}

MeshPart MeshPart::Scale(Vec3 factors) {
    data_->scale *= factors;
    return *this;
}

MeshPart MeshPart::MirrorX() {
    Multiply(data_->copies, 2, [](int i) { return glm::scale(Mat4(1), Vec3(i ? -1 : 1, 1, 1)); });
    return *this;
}

MeshPart MeshPart::MirrorZ() {
    Multiply(data_->copies, 2, [](int i) { return glm::scale(Mat4(1), Vec3(1, 1, i ? -1 : 1)); });
    return *this;
}

MeshPart MeshPart::Around(int count, Vec3 axis, Vec3 pivot) {
    // The original is one of the count: five stand at 0, 72, 144, 216 and 288 degrees.
    Multiply(data_->copies, count, [&](int i) {
        return Translation(pivot) * glm::mat4_cast(AngleAxis(360.0f * i / count, axis)) * Translation(-pivot);
    });
    return *this;
}

MeshPart MeshPart::Repeat(int count, Vec3 step) {
    Multiply(data_->copies, count, [&](int i) { return Translation(step * float(i)); });
    return *this;
}

MeshPart MeshPart::Paint(Color color) {
    return Paint([color](Vec3) { return color; });
}

MeshPart MeshPart::Paint(const std::function<Color(Vec3)>& colorAt) {
    EachCorner(data_->faces, [&](Vertex& corner) { corner.color = colorAt(corner.position); });
    return *this;
}

MeshPart MeshPart::PaintFaces(const std::function<Color(Vec3)>& colorAt) {
    for (Polygon& face : data_->faces) {
        // One colour for the whole face keeps the borders between faces sharp.
        const Color color = colorAt(CenterOf(face));
        for (Vertex& corner : face) corner.color = color;
    }
    return *this;
}

MeshPart MeshPart::Gradient(Color from, Color to, Vec3 axis) {
    // Colours are set at corners only, so a long face blends straight from one end to the other.
    const auto fraction = FractionAlong(data_->faces, axis);
    return Paint([&](Vec3 point) { return Lerp(from, to, fraction(point)); });
}

MeshPart MeshPart::Band(float from, float to, Color color, Vec3 axis) {
    // `from` and `to` may come in either order. The faces are cut at both before the middle is
    // painted, so the colour changes there and not across a face.
    axis = Normalized(axis);
    PolygonSplit lower = SplitPolygons(std::move(data_->faces), axis, std::min(from, to));
    PolygonSplit upper = SplitPolygons(std::move(lower.above), axis, std::max(from, to));
    EachCorner(upper.below, [&](Vertex& corner) { corner.color = color; });
    data_->faces = std::move(lower.below);
    std::ranges::move(upper.below, std::back_inserter(data_->faces));
    std::ranges::move(upper.above, std::back_inserter(data_->faces));
    return *this;
}

MeshPart MeshPart::Sectors(int count, const std::vector<Color>& colors) {
    return PaintFaces([&](Vec3 center) {
        // Counts turns from +z towards +x; the added 1 keeps them positive, so that the cast
        // rounds down. With a count of 8, a centre on +x gives 1.25 * 8 = 10, which is sector 2.
        // `colors` must not be empty.
        const float turns = std::atan2(center.x, center.z) / (2 * kPi) + 1;
        return colors.at(size_t(int(turns * count) % count) % colors.size());
    });
}

MeshPart MeshPart::Gloss(float amount) {
    EachCorner(data_->faces, [&](Vertex& corner) { corner.gloss = amount; });
    return *this;
}

MeshPart MeshPart::Glow(float amount) {
    EachCorner(data_->faces, [&](Vertex& corner) { corner.glow = amount; });
    return *this;
}

MeshPart MeshPart::Smooth(float creaseDegrees) {
    // Replaces the crease that the shape came with; on a merged mesh it replaces the mesh's own
    // normals.
    data_->creaseDegrees = creaseDegrees;
    return *this;
}

MeshPart MeshPart::TwoSided() {
    data_->twoSided = true;
    return *this;
}

MeshPart MeshPart::Warp(const std::function<Vec3(Vec3)>& moved) {
    // Normals are not touched here: a part with a crease gets them from the moved faces at the
    // build, one without keeps those it has.
    EachCorner(data_->faces, [&](Vertex& corner) { corner.position = moved(corner.position); });
    return *this;
}

MeshPart MeshPart::Taper(float x, float z) {
    const auto fraction = FractionAlong(data_->faces, kUp);
    // The bottom stays as it is and heights are kept. With x = 0.5, the width is 0.75 half way up
    // and 0.5 at the top.
    return Warp([&](Vec3 point) { return point * Lerp(Vec3(1), Vec3(x, 1, z), fraction(point)); });
}

MeshPart MeshPart::Roughen(float distance, int seed) {
    return Warp([&](Vec3 point) {
        // Faces hold their own copies of a shared corner. Seeding by its point moves them all
        // alike, so the surface does not tear, and the same seed gives the same shape again.
        const auto [x, y, z] = GridKey(point);
        RandomStream stream(uint64_t(x * 73856093 ^ y * 19349663 ^ z * 83492791 ^ seed * 2654435761L));
        return point + stream.InsideUnitSphere() * distance;
    });
}

}  // namespace corvenly
