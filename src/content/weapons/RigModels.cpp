#include "content/weapons/RigModels.h"

#include "content/theme/Theme.h"
#include "engine/render/MeshBuilder.h"

namespace corvenly::models {
namespace {

constexpr Color kGlove = Rgb(0xfffaf0);
constexpr Color kSleeve = Rgb(0xf2464e);
constexpr float kFinger = 0.021f;

void Finger(MeshBuilder& b, const std::vector<Vec3>& joints) {
    b.Tube(CurvePath(joints, 2), kFinger, kGlove, 7);
    b.Sphere(kFinger, kGlove, 8).At(joints.back());
}

/// A rolled cuff and a striped sleeve, long enough to leave the screen.
void Arm(MeshBuilder& b, Vec3 wrist, Vec3 direction) {
    b.Torus(0.052f, 0.02f, kGlove, 12, 6).Along(direction).At(wrist);
    MeshPart sleeve = b.Lathe({{0.052f, 0}, {0.068f, 0.05f}, {0.1f, 0.9f}}, kSleeve, 12);
    sleeve.Band(0.02f, 0.05f, palette::kGold);
    for (float along = 0.12f; along < 0.8f; along += 0.14f) sleeve.Band(along, along + 0.06f, palette::kPaper);
    sleeve.Along(direction).At(wrist);
}

/// A flat ring that faces +z, shading from its inner edge to its outer one.
void Ring(MeshBuilder& b, float inner, float outer, Color inside, Color outside) {
    constexpr int kSides = 64;
    const Quat step = AngleAxis(360.0f / kSides, kForward);
    b.Face({kRight * inner, kRight * outer, step * kRight * outer, step * kRight * inner}, inside)
        .Paint([=](Vec3 point) { return Lerp(inside, outside, (glm::length(point) - inner) / (outer - inner)); })
        .Around(kSides, kForward);
}

MeshPart Strip(MeshBuilder& b, float from, float to, float halfWidth, Color color) {
    return b.Sheet({{from, -halfWidth}, {to, -halfWidth}, {to, halfWidth}, {from, halfWidth}}, color);
}

}  // namespace

MeshPtr GripHand() {
    return MeshOnce([](MeshBuilder& b) {
        b.Ellipsoid({0.058f, 0.068f, 0.066f}, kGlove, 12).At(0.022f, -0.012f, -0.04f);
        for (const float y : {-0.015f, -0.054f})
            Finger(b, {{0.05f, y, -0.02f}, {0.04f, y, 0.04f}, {-0.015f, y, 0.052f}, {-0.044f, y, 0.015f}});
        Finger(b, {{0.05f, 0.025f, -0.02f}, {0.046f, 0.036f, 0.06f}, {0, 0.036f, 0.088f}});
        Finger(b, {{0, 0.025f, -0.07f}, {-0.042f, 0.04f, -0.04f}, {-0.052f, 0.044f, 0.025f}});
        Arm(b, {0.042f, -0.05f, -0.095f}, {0.4f, -0.6f, -0.75f});
    });
}

MeshPtr ForeHand() {
    return MeshOnce([](MeshBuilder& b) {
        b.Ellipsoid({0.066f, 0.045f, 0.072f}, kGlove, 12).At(-0.022f, -0.022f, 0);
        for (const float z : {-0.02f, 0.02f, 0.06f})
            Finger(b, {{0, -0.03f, z}, {0.055f, -0.005f, z}, {0.062f, 0.05f, z}});
        Finger(b, {{-0.05f, -0.015f, -0.02f}, {-0.068f, 0.025f, 0.005f}, {-0.06f, 0.062f, 0.045f}});
        Arm(b, {-0.06f, -0.06f, -0.05f}, {-0.42f, -0.72f, -0.6f});
    });
}

MeshPtr ScopeRings() {
    return MeshOnce([](MeshBuilder& b) {
        using palette::kGold;
        using palette::kInk;
        Ring(b, 0.92f, 0.935f, kInk, kInk);
        Ring(b, 0.935f, 0.975f, kGold.Shaded(0.85f), kGold);
        Ring(b, 0.975f, 0.99f, kInk, kInk);
        // Beyond the last ring the world is darkened by the view's surround, and inside the first one shaded by its
        // rim.
    });
}

MeshPtr ScopeHairs() {
    return MeshOnce([](MeshBuilder& b) {
        using palette::kInk;
        // Light edges keep the hairs visible on dark targets.
        Strip(b, 0.06f, 0.92f, 0.008f, kWhite.WithAlpha(0.55f)).Around(4, kForward);
        Strip(b, 0.06f, 0.92f, 0.004f, kInk).Around(4, kForward);
        Strip(b, 0.6f, 0.92f, 0.014f, kInk).Around(4, kForward);
        for (const float mark : {0.2f, 0.33f, 0.46f}) Strip(b, mark, mark + 0.008f, 0.028f, kInk).Around(4, kForward);
        // One over the other in the same plane, which only see-through faces draw in their order.
        b.Disc(0.02f, kWhite, 16);
        b.Disc(0.013f, Rgb(0xff2a3c), 16);
    });
}

MeshPtr Bullet() {
    return MeshOnce([](MeshBuilder& b) {
        b.Lathe({{0.032f, -0.16f}, {0.032f, -0.145f}, {0.027f, -0.14f}, {0.028f, -0.07f}, {0.019f, -0.028f}, {0, 0}},
                palette::kGold, 12)
            .Band(-0.075f, 0, Rgb(0xff6a45))
            .Band(-0.092f, -0.08f, kWhite)
            .Along(kForward)
            .Gloss()
            .Glow(0.2f);
        b.Cylinder(0.024f, 0.002f, Rgb(0xe8930c), 12).Along(kForward).At(0, 0, -0.161f);
        b.Sheet(StarOutline(0.019f, 0.009f), kWhite).Turn(0, 180, 0).At(0, 0, -0.163f).Glow();
    });
}

}  // namespace corvenly::models
