#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/MeshPart.h"
#include "engine/render/Outlines.h"

namespace corvenly {

/// Composes one mesh from coloured shapes:
///
///     MeshPtr Mushroom() {
///         return MeshOnce([](MeshBuilder& b) {
///             b.Cylinder(0.1f, 0.4f, kCream).At(0, 0.2f, 0);
///             b.Dome(0.3f, kRed).At(0, 0.4f, 0).Scale(1, 0.7f, 1).Gloss();
///             b.Sphere(0.05f, kWhite, 6).At(0.2f, 0.53f, 0).Around(5);
///         });
///     }
///
/// A shape is centred on the origin unless it says otherwise, and a round one has y as its axis. The comments give
/// each shape's triangles, for n sides.
class MeshBuilder {
public:
    MeshBuilder();
    ~MeshBuilder();

    /// 12.
    MeshPart Box(Vec3 size, Color color);
    /// 44, with soft edges.
    MeshPart BevelBox(Vec3 size, float bevel, Color color);
    /// n(n - 2) for an even n.
    MeshPart Sphere(float radius, Color color, int sides = 10);
    MeshPart Ellipsoid(Vec3 radii, Color color, int sides = 10);
    /// The upper half of a sphere, closed below, standing on the origin.
    MeshPart Dome(float radius, Color color, int sides = 10);
    /// 4n - 4.
    MeshPart Cylinder(float radius, float height, Color color, int sides = 10);
    /// 2n - 2; the tip is up.
    MeshPart Cone(float radius, float height, Color color, int sides = 10);
    MeshPart Frustum(float bottomRadius, float topRadius, float height, Color color, int sides = 10);
    /// n - 2: a flat circle seen from +z, for eyes, spots and dials.
    MeshPart Disc(float radius, Color color, int sides = 10);
    /// Lies flat; 2n for each of the tube's sides.
    MeshPart Torus(float radius, float tubeRadius, Color color, int sides = 12, int tubeSides = 5);
    /// `height` includes the round ends.
    MeshPart Capsule(float radius, float height, Color color, int sides = 8);
    /// A cylinder between two points.
    MeshPart Rod(Vec3 from, Vec3 to, float radius, Color color, int sides = 6);
    /// Spins a profile of (radius, y) points, listed up the outside, about y; 2n for each step. Ends off the axis get
    /// flat lids, unless the profile ends where it began.
    MeshPart Lathe(const std::vector<Vec2>& profile, Color color, int sides = 10);
    /// An xy outline given depth along z; 4 for each point, or 8 with a bevel. Seen from +z, +x is on the left.
    MeshPart Extrude(const Outline& outline, float depth, Color color, float bevel = 0);
    /// A flat xy outline seen from +z, for emblems and leaves.
    MeshPart Sheet(const Outline& outline, Color color);
    /// A pipe with closed ends; 2n for each step.
    MeshPart Tube(const std::vector<Vec3>& path, float radius, Color color, int sides = 6);
    /// The radii are spread evenly along the path: `{0.1f, 0}` makes a horn.
    MeshPart TaperedTube(const std::vector<Vec3>& path, const std::vector<float>& radii, Color color, int sides = 6);
    /// One flat convex face, seen from where its corners run clockwise.
    MeshPart Face(const std::vector<Vec3>& corners, Color color);

    /// Merges a finished mesh, with its own colours and shading.
    MeshPart Add(const MeshPtr& mesh);
    /// Several shapes that are placed and copied as one.
    MeshPart Group(const std::function<void(MeshBuilder&)>& build);

    /// The colour that shows where the model breaks, as the flesh of a fruit; otherwise a paler shade of its surface.
    void SetInside(Color color) { inside_ = color; }

    MeshPtr Build() const;

private:
    MeshPart::Data& NewPart(float creaseDegrees);
    std::vector<std::unique_ptr<MeshPart::Data>> parts_;
    Color inside_ = kClear;
};

MeshPtr BuildMesh(const std::function<void(MeshBuilder&)>& build);

/// Builds the mesh the first time its key is asked for, and keeps it for the rest of the process.
MeshPtr MeshOnce(const std::string& key, const std::function<void(MeshBuilder&)>& build);

/// The same for a lambda without captures, which needs no key.
template <class Lambda>
requires std::is_empty_v<Lambda> MeshPtr MeshOnce(Lambda build) {
    static const MeshPtr mesh = BuildMesh(+build);
    return mesh;
}

}  // namespace corvenly
