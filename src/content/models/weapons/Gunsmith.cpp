/*
 * Turns short design calls into gun meshes. The part makers draw on the builder that bench_ points
 * at, which is the body by default. Action swaps in a second builder while its callback runs, so
 * the same helpers can shape fixed or sliding parts. Nozzle, Sights, Scope and Action also record
 * the muzzle, sight and travel in model_, where a later call overwrites an earlier one. Finish
 * comes last and builds the body, the moving part and both together.
 */
#include "content/models/weapons/Gunsmith.h"

namespace corvenly::models {

using namespace toy;

namespace {

constexpr float kPlastic = 0.55f;  ///< gloss
constexpr float kScopeHeight = 0.245f;

}  // namespace

MeshPart Gunsmith::Slab(const Outline& side, float width, Color color) {
    // The quarter turn swings the outline's first axis onto z and its thickness onto x. The bevel
    // shrinks with thin slabs: a width of 0.014 gets 0.0035, while widths from 0.044 up get the
    // full 0.011.
    return shapes().Extrude(side, width, color, std::min(0.011f, width * 0.25f)).Turn(0, -90, 0).Gloss(kPlastic);
}

// `from` must be the rear lower corner and `to` the front upper one, or the size and bevel turn
// negative. Corners (-0.08, -0.106) and (0.028, -0.076) give a box 0.03 high and 0.108 long,
// centred on z -0.026 and y -0.091.
MeshPart Gunsmith::Block(Vec2 from, Vec2 to, float width, Color color) {
    const Vec3 size{width, to.y - from.y, to.x - from.x};
    const Vec2 middle = (from + to) / 2.0f;
    const float bevel = std::min({size.x, size.y, size.z, 0.05f}) * 0.28f;
    return shapes().BevelBox(size, bevel, color).At(0, middle.y, middle.x).Gloss(kPlastic);
}

MeshPart Gunsmith::Spun(const std::vector<Vec2>& profile, Color color, float height, int sides) {
    // The turn lays the lathe's upright axis along z, so the second number of a profile point ends
    // up as its z on the gun.
    return shapes().Lathe(profile, color, sides).Turn(90, 0, 0).At(0, height, 0).Gloss(kPlastic);
}

MeshPart Gunsmith::Pipe(float fromZ, float toZ, float radius, Color color, float height) {
    return Spun({{radius, fromZ}, {radius, toZ}}, color, height);
}

void Gunsmith::Badge(const Outline& emblem, Vec2 at, float out, Color color) {
    // The extra 0.001 lifts the sheet off the flank, so callers can pass exactly half the slab's
    // width without the two surfaces flickering.
    shapes().Sheet(emblem, color).Turn(0, -90, 0).At(-out - 0.001f, at.y, at.x).Glow(0.25f).MirrorX();
}

void Gunsmith::Eyes(Vec3 at, float radius) {
    shapes().Sphere(radius, kWhite, 8).At(at).Gloss().MirrorX();
    // The pupil's centre sits about 0.64 of the radius out and its own radius is 0.56, so it
    // reaches 1.2 radii and bulges through the white.
    shapes().Sphere(radius * 0.56f, kInk, 6).At(at + Vec3(0.6f, 0.1f, 0.2f) * radius).Gloss().MirrorX();
}

void Gunsmith::Grip(Color color, Color trim) {
    Slab({{-0.035f, 0.08f}, {0.05f, 0.08f}, {0.036f, 0}, {0.016f, -0.085f}, {-0.07f, -0.085f}, {-0.04f, 0.02f}}, 0.062f,
         color);
    Block({-0.08f, -0.106f}, {0.028f, -0.076f}, 0.074f, trim);
    // Tube points are (x, y, z), unlike the (z, y) outlines above.
    shapes().Tube({{0, 0, 0.03f}, {0, -0.004f, 0.085f}, {0, 0.025f, 0.112f}, {0, 0.08f, 0.116f}}, 0.009f, trim, 4);
    shapes().TaperedTube({{0, 0.08f, 0.062f}, {0, 0.04f, 0.062f}, {0, 0.02f, 0.078f}}, {0.012f, 0.006f}, kCream, 4);
}

void Gunsmith::Stock(Color color, Color pad) {
    Slab({{-0.05f, 0.145f},
          {-0.14f, 0.125f},
          {-0.18f, 0.145f},
          {-0.3f, 0.145f},
          {-0.3f, -0.02f},
          {-0.13f, 0.062f},
          {-0.05f, 0.07f}},
         0.066f, color);
    Block({-0.325f, -0.032f}, {-0.29f, 0.155f}, 0.078f, pad);
}

void Gunsmith::WireStock(Color color, Color pad) {
    shapes().Rod({0, 0.135f, -0.06f}, {0, 0.135f, -0.24f}, 0.015f, color).Gloss(kPlastic);
    shapes().Rod({0, 0.09f, -0.06f}, {0, 0.025f, -0.24f}, 0.013f, color).Gloss(kPlastic);
    Block({-0.265f, -0.005f}, {-0.228f, 0.165f}, 0.062f, pad);
}

void Gunsmith::Magazine(float z, float length, Color color, Color foot) {
    // The length counts down from y 0.08, but the box runs on up to 0.09 to sink into the gun. A
    // length of 0.13 puts the bottom at -0.05.
    const float bottom = 0.08f - length;
    Block({z, bottom}, {z + 0.068f, 0.09f}, 0.048f, color);
    Block({z - 0.008f, bottom - 0.015f}, {z + 0.076f, bottom + 0.015f}, 0.06f, foot);
}

void Gunsmith::Drum(Vec2 at, float radius, Color color, Color hub) {
    const float soft = radius - 0.012f;
    shapes()
        .Lathe({{soft, -0.04f}, {radius, -0.028f}, {radius, 0.028f}, {soft, 0.04f}}, color, 12)
        .Along(kRight)
        .At(0, at.y, at.x)
        .Gloss(kPlastic);
    // 0.04 is half the drum's thickness in the profile above, so the two must change together.
    Badge(CircleOutline(radius * 0.55f, 6), at, 0.04f, hub);
}

// `z` is the front of the mouth, and the flare starts 0.05 behind it. A barrel should run a little
// past that start to leave no gap.
void Gunsmith::Nozzle(float z, float radius, Color color) {
    Spun({{radius * 0.75f, z - 0.05f}, {radius, z - 0.036f}, {radius, z - 0.008f}, {radius * 0.82f, z}}, color);
    shapes().Disc(radius * 0.56f, kInk, 8).At(0, kBore, z + 0.001f);
    MuzzleAt(z);
}

// The posts start at the barrel's centre line, so their feet are hidden in the barrel whatever its
// thickness. `top` must be more than 0.013 above kBore, or the crossbar has no height.
void Gunsmith::Sights(float rearZ, float frontZ, float top, Color color) {
    const float post = top - kBore;
    const float middle = kBore + post / 2;
    shapes().Box({0.011f, post, 0.018f}, color).At(0.017f, middle, rearZ).MirrorX();
    // Shortening the bar by 0.013 and lowering its centre by half of that keeps its foot level
    // with the posts and leaves a notch 0.013 deep.
    shapes().Box({0.034f, post - 0.013f, 0.016f}, color).At(0, middle - 0.0065f, rearZ);
    shapes().Box({0.011f, post, 0.04f}, color).Taper(0.8f, 0.35f).At(0, middle - 0.001f, frontZ).Glow(0.3f);
    model_.sight = {0, top, rearZ};
}

// The fixed steps in the profile use up 0.165 of the length, so toZ must lie further than that
// from fromZ or the outline folds back. From -0.06 to 0.25, the narrow tube runs from 0.005 to
// 0.15.
void Gunsmith::Scope(float fromZ, float toZ, float radius, Color color, Color rim) {
    const float tube = 0.026f, eyepiece = 0.037f;
    Spun({{eyepiece, fromZ},
          {eyepiece, fromZ + 0.04f},
          {tube, fromZ + 0.065f},
          {tube, toZ - 0.1f},
          {radius, toZ - 0.055f},
          {radius, toZ}},
         color, kScopeHeight)
        .Band(fromZ, fromZ + 0.018f, rim)
        .Band(toZ - 0.022f, toZ, rim);
    const auto lens = [&](float size, float z, float yaw) {
        shapes().Disc(size, kBlue).Gradient(kNavy, kIce).Turn(0, yaw, 0).At(0, kScopeHeight, z).Gloss().Glow(0.6f);
    };
    // The half turn makes the rear lens face the shooter. Each lens sits 0.001 outside its end of
    // the scope.
    lens(eyepiece * 0.76f, fromZ - 0.001f, 180);
    lens(radius * 0.8f, toZ + 0.001f, 0);
    // The shift back by 0.017 centres the mount on the narrow tube, which lies behind the scope's
    // own middle because the front flare is longer.
    const float middle = (fromZ + toZ) / 2 - 0.017f;
    shapes().Cylinder(0.015f, 0.082f, rim, 6).Along(kRight).At(0, kScopeHeight, middle);
    shapes().Box({0.024f, 0.1f, 0.022f}, rim).At(0, 0.18f, middle - 0.04f).Repeat(2, {0, 0, 0.08f});
    model_.sight = {0, kScopeHeight, fromZ};
}

// Calls must not be nested: the inner one would put the bench back on the body while the outer
// build is still drawing. The callback finishes before this returns, so it may capture locals by
// reference.
void Gunsmith::Action(float travel, const std::function<void()>& build) {
    model_.travel = {0, 0, -travel};
    bench_ = &action_;
    build();
    bench_ = &body_;
}

void Gunsmith::Pump(float fromZ, float toZ, Color color, Color rib) {
    Action(0.07f, [&] {
        // Five equal steps, with ribs on the second and fourth.
        const float step = (toZ - fromZ) / 5;
        Spun({{0.03f, fromZ}, {0.043f, fromZ + 0.015f}, {0.043f, toZ - 0.015f}, {0.03f, toZ}}, color, 0.055f, 8)
            .Band(fromZ + step, fromZ + 2 * step, rib)
            .Band(fromZ + 3 * step, fromZ + 4 * step, rib);
    });
}

void Gunsmith::Bolt(float z, Color knob) {
    Action(0.06f, [&] {
        const Vec3 end{0.082f, kBore + 0.01f, z};
        shapes().Rod({0, kBore + 0.025f, z}, end, 0.009f, kSteel, 5).MirrorX();
        shapes().Sphere(0.019f, knob, 6).At(end).Gloss().MirrorX();
    });
}

WeaponModel Gunsmith::Finish() {
    model_.body = body_.Build();
    model_.action = action_.Build();
    // The body mesh has to be taken before this line, since the action is merged into the same
    // builder for the whole. A second Finish would therefore return a body with the action already
    // in it.
    body_.Add(model_.action);
    model_.whole = body_.Build();
    return model_;
}

}  // namespace corvenly::models
