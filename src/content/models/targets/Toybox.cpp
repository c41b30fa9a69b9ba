/*
 * Small reusable parts for the larger models. Most return their MeshPart, so the caller can go on
 * placing or colouring it, while the eye helpers place and mirror a finished pair themselves.
 */
#include "content/models/targets/Toybox.h"

namespace corvenly::toybox {

MeshPart Spot(MeshBuilder& b, Vec3 at, Vec3 normal, float radius, Color color, int sides) {
    return b.Disc(radius, color, sides).Turn(LookRotation(normal)).At(at);
}

void BeadEyes(MeshBuilder& b, Vec3 at, float radius) {
    const Vec3 facing = Normalized(Vec3(0.3f, 0.1f, 1));
    b.Cone(radius, radius * 0.7f, kInk, 7).Along(facing).At(at).MirrorX();
    // The offset scales with the radius, so the glint keeps its place on eyes of any size.
    b.Disc(radius * 0.32f, kWhite, 4).Glow().At(at + Vec3(0, 0.35f, 0.4f) * radius).MirrorX();
}

void GoogleEyes(MeshBuilder& b, Vec3 at, float radius) {
    b.Sphere(radius, kSnow, 6).Turn(90, 0, 0).Glow(0.3f).At(at).MirrorX();
    // At 1.01 radii the pupil just clears the eyeball's front.
    b.Disc(radius * 0.48f, kInk, 8).At(at + Vec3(-0.08f, 0, 1.01f) * radius).MirrorX();
}

MeshPart Smile(MeshBuilder& b, float width, float lineRadius, Color color) {
    // An arc from 220 to 320 degrees spans 2 * cos(40) radii, so 0.65 of the width gives nearly
    // the requested width.
    const float radius = width * 0.65f;
    return b.Tube(ArcPath(radius, 220, 320, 4), lineRadius, color, 3).Warp([=](Vec3 p) { return p + kUp * radius; });
}

MeshPart Leaf(MeshBuilder& b, float length, float width, Color color) {
    return b.Group([&](MeshBuilder& leaf) {
        leaf.Face(
                {{0, 0, 0}, {width / 2, length * 0.45f, 0}, {0, length, length * 0.3f}, {0, length * 0.5f, width / 4}},
                color)
            .TwoSided()
            .MirrorX();
    });
}

MeshPart Patch(MeshBuilder& b, Vec2 size, Color color) {
    const Vec2 h = size / 2.0f;
    return b.Sheet({h, {-h.x, h.y}, -h, {h.x, -h.y}}, color);
}

MeshPart Bullseye(MeshBuilder& b, float radius, const std::vector<Color>& colors, int sides) {
    const float count = float(colors.size());
    std::vector<Vec2> profile;
    // Each ring rises by 0.002, which lets the painter recover its index from the height. Three
    // colours on radius 0.18 give radii 0.18, 0.12, 0.06 and 0.
    for (float ring = count; ring >= 0; --ring) profile.push_back({radius * ring / count, (count - ring) * 0.002f});
    return b.Lathe(profile, kWhite, sides)
        .PaintFaces([&](Vec3 p) { return colors.at(std::min(size_t(p.y / 0.002f), colors.size() - 1)); })
        .Turn(90, 0, 0);
}

MeshPart StarBadge(MeshBuilder& b, float radius, Color color) {
    return b.Sheet(StarOutline(radius, radius * 0.45f), color);
}

}  // namespace corvenly::toybox
