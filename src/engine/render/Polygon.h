#pragma once

#include <array>
#include <vector>

#include "engine/render/Mesh.h"

namespace corvenly {

/// A convex face, wound as a mesh's triangles are. The mesh builder and the fracture cutter both work on these.
using Polygon = std::vector<Vertex>;

/// Points outwards; its length is twice the area.
Vec3 AreaNormal(const Polygon& polygon);
Vec3 CenterOf(const Polygon& polygon);

/// Appends the mesh's triangles.
void AppendPolygons(const Mesh& mesh, std::vector<Polygon>& polygons);
/// Normals follow, and a mirroring transform keeps the faces outwards.
void TransformPolygons(std::vector<Polygon>& polygons, const Mat4& transform);
/// Equal corners become one vertex.
MeshPtr MeshFromPolygons(const std::vector<Polygon>& polygons, Color inside = kClear);

/// Faces sorted by a plane, with those that cross it cut in two.
struct PolygonSplit {
    std::vector<Polygon> below, above;
    /// The new edges, each from start to end as a lid on `below` would run.
    std::vector<std::array<Vec3, 2>> seam;
};
/// The plane holds the points p with `dot(normal, p) == height`; a face that lies in it counts as below.
PolygonSplit SplitPolygons(std::vector<Polygon> polygons, Vec3 normal, float height);

/// Positive when the outline turns from +x towards +y.
float SignedArea(const std::vector<Vec2>& outline);
/// Triangles, as indices and turning as the outline does, that cover an outline which may be concave.
std::vector<std::array<int, 3>> Triangulate(const std::vector<Vec2>& outline);

}  // namespace corvenly
