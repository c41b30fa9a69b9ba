#pragma once

#include <functional>
#include <vector>

#include "engine/render/Mesh.h"

namespace corvenly {

/// One shape of a model. In whatever order the calls come, the shape is scaled, then turned, then moved, then copied.
/// Painting and warping act at once, in the shape's own space.
class MeshPart {
public:
    struct Data;
    explicit MeshPart(Data& data) : data_(&data) {}

    MeshPart At(Vec3 position);
    MeshPart At(float x, float y, float z) { return At({x, y, z}); }
    /// Euler degrees; a further turn comes after the earlier ones.
    MeshPart Turn(float x, float y, float z) { return Turn(Euler(x, y, z)); }
    MeshPart Turn(Quat rotation);
    /// Turns the shape's +y, the axis of all round shapes, to a direction.
    MeshPart Along(Vec3 direction);
    MeshPart Scale(Vec3 factors);
    MeshPart Scale(float x, float y, float z) { return Scale({x, y, z}); }
    MeshPart Scale(float factor) { return Scale(Vec3(factor)); }

    // Copies are made in the model's space and multiply: `.MirrorX().MirrorZ()` gives four wheels.

    MeshPart MirrorX();
    MeshPart MirrorZ();
    /// `count` in all, evenly about an axis through `pivot`.
    MeshPart Around(int count, Vec3 axis = kUp, Vec3 pivot = {});
    /// `count` in all, each one `step` further.
    MeshPart Repeat(int count, Vec3 step);

    MeshPart Paint(Color color);
    /// A colour for each corner, blended across the faces.
    MeshPart Paint(const std::function<Color(Vec3 point)>& colorAt);
    /// One colour for each face, with crisp edges.
    MeshPart PaintFaces(const std::function<Color(Vec3 faceCenter)>& colorAt);
    /// From one end of the shape to the other.
    MeshPart Gradient(Color from, Color to, Vec3 axis = kUp);
    /// A crisp stripe between two heights along `axis`; the faces are cut to fit it.
    MeshPart Band(float from, float to, Color color, Vec3 axis = kUp);
    /// `count` wedges about y that take the colours in turn, as on a tent. The shape's sides should be a multiple.
    MeshPart Sectors(int count, const std::vector<Color>& colors);
    MeshPart Gloss(float amount = 1);
    MeshPart Glow(float amount = 1);

    /// Round shapes start smooth with sharp rims, the others faceted.
    MeshPart Flat() { return Smooth(0); }
    /// Faces that meet at less than the angle are shaded as one surface.
    MeshPart Smooth(float creaseDegrees = 180);
    /// Also seen from behind, for open shapes; doubles the triangles.
    MeshPart TwoSided();

    MeshPart Warp(const std::function<Vec3(Vec3 point)>& moved);
    /// Narrows the shape along y, until its top has this fraction of its width (x) and depth (z).
    MeshPart Taper(float x, float z);
    /// Moves every corner by up to `distance`, the same for the same seed: rocks, bushes, clouds.
    MeshPart Roughen(float distance, int seed = 0);

private:
    Data* data_;
};

}  // namespace corvenly
