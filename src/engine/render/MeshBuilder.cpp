/*
 * Turns shape parameters into coloured polygons and joins them into one mesh. Round shapes make a
 * profile that `Lathe` spins into rings, tubes set rings along a path, and `Extrude` stacks flat
 * outlines; skins and lids then turn the rings into faces. The faces go into a part that the
 * builder owns, and the returned `MeshPart` goes on changing that same part. Creases and placement
 * take effect when `Build` appends the parts, in the order they were made, to one model.
 */
#include "engine/render/MeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/render/EvenKeys.h"
#include "engine/render/MeshPartData.h"

namespace corvenly {
namespace {

using Ring = std::vector<Vec3>;

/// Lets a five-sided tube look round while the rim of a cylinder stays sharp.
constexpr float kRoundCrease = 73;
// Above the 60 degrees between neighbouring sides of a six-sided tube.
constexpr float kLatheCrease = 61;
// Joins the 30 degree bends of a twelve-sided outline, but not the 45 degrees between a face and
// its bevel.
constexpr float kOutlineCrease = 31;

/// Radius and height along an arc, from `fromDegrees` above level.
std::vector<Vec2> ArcProfile(float radius, float fromDegrees, float toDegrees, int steps, Vec2 center = {}) {
    // A point on the axis must have a radius of exactly 0: its ring then falls together into one
    // point, whose repeats `AddFace` drops by exact comparison.
    std::vector<Vec2> profile;
    for (Vec3 point : ArcPath(radius, fromDegrees, toDegrees, std::max(steps, 1)))
        profile.push_back(center + Vec2(std::abs(point.x) < radius * 1e-5f ? 0 : point.x, point.y));
    return profile;
}

// Starts at the frame's +z and turns towards +x; four sides give +z, +x, -z, -x. Rings in this
// order that follow each other along the frame's +y give a skin that faces outwards.
Ring RingAbout(Vec3 center, Quat frame, float radius, int sides) {
    Ring ring;
    for (int i = 0; i < sides; ++i) {
        const float angle = 2 * kPi * i / sides;
        ring.push_back(center + frame * Vec3(std::sin(angle), 0, std::cos(angle)) * radius);
    }
    return ring;
}

Ring RingAt(const Outline& outline, float z) {
    Ring ring;
    for (Vec2 point : outline) ring.emplace_back(point, z);
    return ring;
}

/// Without repeated points, and turning from +x towards +y.
Outline Tidied(const Outline& outline) {
    // Of a run of equal points the last stays, and a final point that repeats the first goes too.
    // `Inset` needs this, as it takes a direction from every edge.
    Outline tidy;
    for (size_t i = 0; i < outline.size(); ++i)
        if (glm::distance(outline[i], outline[(i + 1) % outline.size()]) > 1e-5f) tidy.push_back(outline[i]);
    if (SignedArea(tidy) < 0) std::ranges::reverse(tidy);
    return tidy;
}

// Returns one point for each point given, so that both outlines can be neighbouring rings of a
// skin. The inside must lie to the left of each edge, as `Tidied` leaves it.
Outline Inset(const Outline& outline, float distance) {
    constexpr float kShortestMitre = 0.35f;  // keeps the inset of a sharp point from running away
    const size_t count = outline.size();
    const auto inward = [&](size_t edge) {
        const Vec2 along = Normalized(outline[(edge + 1) % count] - outline[edge]);
        return Vec2(-along.y, along.x);
    };
    Outline inset;
    for (size_t i = 0; i < count; ++i) {
        // Dividing by the cosine between mitre and edge normal puts the point `distance` from both
        // edges: at a right angle it moves distance / 0.707. The lower limit stops it at about
        // 2.86 times the distance.
        const Vec2 mitre = Normalized(inward((i + count - 1) % count) + inward(i));
        inset.push_back(outline[i] + mitre * distance / std::max(glm::dot(mitre, inward(i)), kShortestMitre));
    }
    return inset;
}

/// Fills a tidied outline at depth `z`, seen from +z or from behind.
void Fill(MeshPart::Data& part, const Outline& outline, float z, bool front, Color color) {
    // Swapping b and c turns a triangle to face the other way, so one triangulation serves both
    // ends.
    const Ring ring = RingAt(outline, z);
    for (auto [a, b, c] : Triangulate(outline))
        part.AddFace({ring[a], ring[front ? b : c], ring[front ? c : b]}, color);
}

}  // namespace

MeshBuilder::MeshBuilder() = default;
// Deletes the parts, which takes the complete `MeshPart::Data`.
MeshBuilder::~MeshBuilder() = default;

// Parts are held by pointer, so the reference, and every `MeshPart` made earlier, stays good while
// `parts_` grows. A crease of 0 means flat faces; an unset one keeps the normals that the corners
// already have.
MeshPart::Data& MeshBuilder::NewPart(float creaseDegrees) {
    MeshPart::Data& part = *parts_.emplace_back(std::make_unique<MeshPart::Data>());
    part.creaseDegrees = creaseDegrees;
    return part;
}

MeshPart MeshBuilder::Box(Vec3 size, Color color) {
    const Vec3 h = size / 2.0f;
    const Outline outline{{h.x, h.y}, {-h.x, h.y}, {-h.x, -h.y}, {h.x, -h.y}};
    const std::vector<Ring> rings{RingAt(outline, -h.z), RingAt(outline, h.z)};
    MeshPart::Data& part = NewPart(0);
    part.AddSkin(rings, color);
    part.AddLids(rings, color);
    return MeshPart(part);
}

MeshPart MeshBuilder::BevelBox(Vec3 size, float bevel, Color color) {
    const Vec3 h = size / 2.0f;
    // Held to half the shortest side: a box of 2 by 1 by 1 with a bevel of 0.8 gets 0.5. Faces
    // that shrink to nothing are dropped by `AddFace`.
    bevel = std::min({bevel, h.x, h.y, h.z});
    const Vec3 inner = h - bevel;
    // Each corner has two points in a ring; in the end rings they fall together.
    const auto ring = [&](float out, float z) {
        const float x = inner.x, y = inner.y;
        return RingAt({{x + out, y},
                       {x, y + out},
                       {-x, y + out},
                       {-x - out, y},
                       {-x - out, -y},
                       {-x, -y - out},
                       {x, -y - out},
                       {x + out, -y}},
                      z);
    };
    const std::vector<Ring> rings{ring(0, -h.z), ring(bevel, -inner.z), ring(bevel, inner.z), ring(0, h.z)};
    MeshPart::Data& part = NewPart(0);
    part.AddSkin(rings, color);
    part.AddLids(rings, color);
    // Without a bevel the difference below would have no length to normalise, so the box keeps its
    // flat shading.
    if (bevel <= 0) return MeshPart(part);
    // Every corner belongs to one of the six sides and takes its normal, so the sides are flat and the edges round.
    part.creaseDegrees.reset();
    // For a cube of size 2 with a bevel of 0.2, the corner (1, 0.8, 0.8) lies (0.2, 0, 0) from the
    // inner box and gets the normal +x.
    for (Polygon& face : part.faces)
        for (Vertex& corner : face)
            corner.normal = glm::normalize(corner.position - glm::clamp(corner.position, -inner, inner));
    return MeshPart(part);
}

MeshPart MeshBuilder::Sphere(float radius, Color color, int sides) {
    // At least two steps, since a single one would go from pole to pole and enclose nothing.
    return Lathe(ArcProfile(radius, -90, 90, std::max(2, (sides + 1) / 2)), color, sides).Smooth();
}

MeshPart MeshBuilder::Ellipsoid(Vec3 radii, Color color, int sides) {
    // The corners themselves move, which leaves the part's own scale to the caller. Normals follow
    // the new form because they are worked out at the build.
    return Sphere(1, color, sides).Warp([&](Vec3 point) { return point * radii; });
}

MeshPart MeshBuilder::Dome(float radius, Color color, int sides) {
    return Lathe(ArcProfile(radius, 0, 90, (sides + 3) / 4), color, sides).Smooth(kRoundCrease);
}

MeshPart MeshBuilder::Cylinder(float radius, float height, Color color, int sides) {
    return Frustum(radius, radius, height, color, sides);
}

MeshPart MeshBuilder::Cone(float radius, float height, Color color, int sides) {
    // The top ring is a single point, so the sides become triangles and the upper lid vanishes.
    return Frustum(radius, 0, height, color, sides);
}

// Ten sides of a cylinder bend by 36 degrees and get a crease of 37. Four would need 91, are held
// to 73, and so stay flat.
MeshPart MeshBuilder::Frustum(float bottomRadius, float topRadius, float height, Color color, int sides) {
    // Just enough to join neighbouring sides, so that the rim of a shallow cone stays sharp.
    return Lathe({{bottomRadius, -height / 2}, {topRadius, height / 2}}, color, sides)
        .Smooth(std::min(kRoundCrease, 360.0f / sides + 1));
}

MeshPart MeshBuilder::Disc(float radius, Color color, int sides) {
    return Face(RingAt(CircleOutline(radius, sides), 0), color);
}

MeshPart MeshBuilder::Torus(float radius, float tubeRadius, Color color, int sides, int tubeSides) {
    std::vector<Vec2> profile = ArcProfile(tubeRadius, 0, 360, tubeSides, {radius, 0});
    // Rounding may keep the arc's ends apart, and `Lathe` takes a profile as closed only when they
    // are exactly equal; otherwise it would add lids.
    profile.back() = profile.front();
    return Lathe(profile, color, sides).Smooth();
}

MeshPart MeshBuilder::Capsule(float radius, float height, Color color, int sides) {
    // Where the half circles have their centres: 0.2 from the middle for a radius of 0.3 and a
    // height of 1. A height below two radii gives a sphere.
    const Vec2 end(0, std::max(height / 2 - radius, 0.0f));
    const int steps = (sides + 3) / 4;
    std::vector<Vec2> profile = ArcProfile(radius, -90, 0, steps, -end);
    std::ranges::copy(ArcProfile(radius, 0, 90, steps, end), std::back_inserter(profile));
    return Lathe(profile, color, sides).Smooth();
}

MeshPart MeshBuilder::Rod(Vec3 from, Vec3 to, float radius, Color color, int sides) {
    return Tube({from, to}, radius, color, sides);
}

MeshPart MeshBuilder::Lathe(const std::vector<Vec2>& profile, Color color, int sides) {
    std::vector<Ring> rings;
    for (Vec2 point : profile) rings.push_back(RingAbout({0, point.y, 0}, kNoRotation, point.x, sides));
    std::vector<Vec2> section = profile;
    // An empty profile throws here, before a part is made.
    const bool closed = profile.at(0) == profile.back();
    // Closes the section along the axis so that the sign of its area tells which way the profile
    // runs. From (1, -1) to (1, 1) it is positive; listed downwards it is negative, and the rings
    // are reversed to keep the faces outwards.
    if (!closed) section.insert(section.end(), {{0, profile.back().y}, {0, profile.front().y}});
    if (SignedArea(section) < 0) std::ranges::reverse(rings);
    MeshPart::Data& part = NewPart(kLatheCrease);
    part.AddSkin(rings, color);
    if (!closed) part.AddLids(rings, color);
    return MeshPart(part);
}

MeshPart MeshBuilder::Extrude(const Outline& outline, float depth, Color color, float bevel) {
    const float half = depth / 2;
    bevel = std::min(bevel, half);
    const Outline rim = Tidied(outline);
    const Outline face = Inset(rim, bevel);
    MeshPart::Data& part = NewPart(kOutlineCrease);
    // Without a bevel the outer rings equal the rims beside them, and the faces between are
    // dropped.
    part.AddSkin({RingAt(face, -half), RingAt(rim, bevel - half), RingAt(rim, half - bevel), RingAt(face, half)},
                 color);
    // The ends are triangulated rather than closed with lids, because an outline may be concave.
    Fill(part, face, half, true, color);
    Fill(part, face, -half, false, color);
    return MeshPart(part);
}

MeshPart MeshBuilder::Sheet(const Outline& outline, Color color) {
    MeshPart::Data& part = NewPart(0);
    Fill(part, Tidied(outline), 0, true, color);
    return MeshPart(part);
}

MeshPart MeshBuilder::Tube(const std::vector<Vec3>& path, float radius, Color color, int sides) {
    return TaperedTube(path, {radius}, color, sides);
}

MeshPart MeshBuilder::TaperedTube(const std::vector<Vec3>& path, const std::vector<float>& radii, Color color,
                                  int sides) {
    MeshPart::Data& part = NewPart(kRoundCrease);
    // One point gives no direction, and `i / last` would divide by zero.
    if (path.size() < 2) return MeshPart(part);
    const size_t last = path.size() - 1;
    std::vector<Ring> rings;
    Quat frame = kNoRotation;
    for (size_t i = 0; i <= last; ++i) {
        // The mean of the directions in and out, so a ring at a right-angled bend stands at 45
        // degrees to both. At either end one difference is zero and the other decides. A zero
        // heading keeps the frame before.
        const Vec3 heading =
            Normalized(Normalized(path[i] - path[i ? i - 1 : 0]) + Normalized(path[std::min(i + 1, last)] - path[i]));
        // The least turn from the ring before, so the tube does not twist.
        if (heading != Vec3(0)) frame = glm::normalize(Quat(frame * kUp, heading) * frame);
        // Radii go by point number, not by length: {0.1, 0} over five points gives 0.1, 0.075,
        // 0.05, 0.025 and 0. An empty list throws.
        rings.push_back(RingAbout(path[i], frame, SampleEvenKeys(radii, float(i) / float(last)), sides));
    }
    part.AddSkin(rings, color);
    part.AddLids(rings, color);
    return MeshPart(part);
}

MeshPart MeshBuilder::Face(const std::vector<Vec3>& corners, Color color) {
    MeshPart::Data& part = NewPart(0);
    part.AddFace(corners, color);
    return MeshPart(part);
}

MeshPart MeshBuilder::Add(const MeshPtr& mesh) {
    MeshPart::Data& part = NewPart(0);
    // Unset, so that `AppendTo` leaves the mesh's own normals alone.
    part.creaseDegrees.reset();
    AppendPolygons(*mesh, part.faces);
    return MeshPart(part);
}

MeshPart MeshBuilder::Group(const std::function<void(MeshBuilder&)>& build) {
    // The inner shapes are shaded and placed here, before the group is. The finished model takes
    // its inside colour from the outer builder.
    return Add(BuildMesh(build));
}

MeshPtr MeshBuilder::Build() const {
    std::vector<Polygon> model;
    for (const auto& part : parts_) part->AppendTo(model);
    return MeshFromPolygons(model, inside_);
}

MeshPtr BuildMesh(const std::function<void(MeshBuilder&)>& build) {
    // The parts die with this builder, so no `MeshPart` may be kept beyond `build`.
    MeshBuilder builder;
    build(builder);
    return builder.Build();
}

MeshPtr MeshOnce(const std::string& key, const std::function<void(MeshBuilder&)>& build) {
    static std::unordered_map<std::string, MeshPtr> built;
    if (const auto found = built.find(key); found != built.end()) return found->second;
    // Stored only once it is finished, so `build` may itself ask for other keys, and one that
    // throws is tried again next time. For a known key `build` is ignored.
    MeshPtr mesh = BuildMesh(build);
    built.emplace(key, mesh);
    return mesh;
}

}  // namespace corvenly
