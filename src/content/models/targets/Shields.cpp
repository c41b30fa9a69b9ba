/*
 * Turns a board kind into a mesh. Shield uses the kind as an index into a table of builders and
 * passes the chosen one to MeshOnce with a text key. Each builder draws into the MeshBuilder it is
 * given, standing its board on y = 0 with the broad faces towards +z and -z. Surface details are
 * placed a hair in front of the face and mirrored to the back.
 */
#include "content/models/TargetModels.h"
#include "content/models/targets/Toybox.h"

namespace corvenly::toybox {
namespace {

constexpr Color kCement = Rgb(0xBDB9B0), kCrack = Rgb(0x77736E);

// The quarter turn about x points the cone along z, out of a board's front. The part is returned
// so that callers can still place, repeat and mirror it.
MeshPart Rivet(MeshBuilder& b) {
    return b.Cone(0.026f, 0.02f, kSteel, 5).Gloss().Turn(90, 0, 0);
}

/// A riveted plate with a strip of warning stripes across its middle.
void ArmourPlate(MeshBuilder& b, Vec2 size) {
    const float middle = size.y / 2;
    b.BevelBox({size, 0.08f}, 0.025f, kIron)
        .Gradient(kIron.Shaded(0.85f), kIron.Shaded(1.15f))
        .Gloss(0.7f)
        .At(0, middle, 0);
    // Half the plate's thickness is 0.04, so this panel at 0.042 clears the surface and the
    // stripes at 0.045 clear the panel. Layers at equal depth would flicker.
    Patch(b, size - 0.24f, kIron)
        .Gradient(kIron.Shaded(1.15f), kIron.Shaded(1.5f))
        .Gloss(0.7f)
        .At(0, middle, 0.042f)
        .MirrorZ();
    // The step comes from the height, so the top rivet keeps the bottom one's margin: on the 0.7
    // plate they sit at 0.07, 0.35 and 0.63.
    Rivet(b).At(size.x / 2 - 0.07f, 0.07f, 0.05f).Repeat(3, {0, middle - 0.07f, 0}).MirrorX().MirrorZ();
    MeshPart strip = Patch(b, {size.x - 0.24f, 0.17f}, kYellow).At(0, middle, 0.045f).MirrorZ();
    // Seven slanted stripes start from -0.44 to 0.34. Each covers half of the 0.13 step, which
    // leaves yellow gaps of the same width.
    for (float along = -0.44f; along < 0.45f; along += 0.13f) strip.Band(along, along + 0.065f, kInk, {1, 0.8f, 0});
}

void WideIronPlate(MeshBuilder& b) {
    ArmourPlate(b, {1.1f, 0.7f});
}

void UprightIronPlate(MeshBuilder& b) {
    ArmourPlate(b, {0.6f, 1});
}

void RotatingBoard(MeshBuilder& b) {
    const Vec3 hub(0, 0.45f, 0);
    b.Cylinder(0.45f, 0.05f, kWood, 16).Turn(90, 0, 0).At(hub);
    // Each wedge spans 45 degrees and is copied four times about the hub. The second colour starts
    // 45 degrees later and fills the gaps, giving eight alternating wedges.
    for (int blade = 0; blade < 2; ++blade)
        b.Extrude({{0, 0}, {0.41f, 0}, {0.379f, 0.157f}, {0.29f, 0.29f}}, 0.07f, blade ? kCream : kRed)
            .Turn(0, 0, 45.0f * blade)
            .At(hub)
            .Around(4, kForward, hub);
    b.Cylinder(0.09f, 0.12f, kGold, 10).Gloss().Turn(90, 0, 0).At(hub);
}

/// Thin sheet, ribbed like a tin roof.
void PierceablePlate(MeshBuilder& b) {
    Outline ribs;
    for (int i = 0; i <= 12; ++i) ribs.emplace_back(-0.39f + 0.065f * i, i % 2 ? 0.035f : 0.005f);
    // The way back repeats the zigzag 0.035 lower, which closes the outline into a folded strip of
    // even thickness. It must run from the last point to the first, or the edges would cross.
    for (int i = 12; i >= 0; --i) ribs.emplace_back(ribs[i].x, ribs[i].y - 0.035f);
    b.Extrude(ribs, 0.76f, kSteel)
        .Paint([](Vec3 p) { return p.y > 0.02f || p.y < -0.02f ? Rgb(0xD5E8F5) : Rgb(0x7FA3C0); })
        .Gloss()
        .Turn(90, 0, 0)
        .At(0, 0.4f, 0);
    b.Box({0.8f, 0.08f, 0.09f}, kBlue).At(0, 0.04f, 0).Repeat(2, {0, 0.72f, 0});
    Rivet(b).At(0.32f, 0.04f, 0.055f).Repeat(2, {0, 0.72f, 0}).MirrorX().MirrorZ();
}

void WoodenBoard(MeshBuilder& b) {
    for (int plank = 0; plank < 4; ++plank) {
        const Color wood = kWood.Shaded(plank % 2 ? 0.93f : 1.05f);
        // Planks 0.188 wide on a 0.2 pitch leave narrow gaps, with centres from -0.3 to 0.3.
        b.Extrude({{-0.094f, 0}, {0.094f, 0}, {0.094f, 0.73f}, {0, 0.8f}, {-0.094f, 0.73f}}, 0.05f, wood)
            .Gradient(wood.Shaded(0.88f), wood)
            .At(-0.3f + 0.2f * plank, 0, 0);
    }
    b.Box({0.8f, 0.1f, 0.1f}, kDarkWood).At(0, 0.14f, 0).Repeat(2, {0, 0.46f, 0});
    // The brace is a little thinner than the crossbars, so their faces stay in front where they
    // overlap.
    b.Box({0.74f, 0.09f, 0.085f}, kDarkWood.Shaded(1.15f)).Turn(0, 0, 36).At(0, 0.37f, 0);
    b.Disc(0.018f, kSteel, 5).At(-0.3f, 0.14f, 0.052f).Repeat(4, {0.2f, 0, 0}).Repeat(2, {0, 0.46f, 0}).MirrorZ();
}

/// Cracks and pits for both faces of a slab 0.11 thick.
void Weather(MeshBuilder& b) {
    // Half of 0.11 is 0.055, so marks at 0.057 lie just clear of the face. A thicker slab would
    // swallow them.
    constexpr float kFace = 0.057f;
    b.Sheet({{0.14f, 0.74f},
             {0.06f, 0.6f},
             {0.13f, 0.52f},
             {0.03f, 0.36f},
             {0.165f, 0.525f},
             {0.095f, 0.605f},
             {0.18f, 0.725f}},
            kCrack)
        .At(0, 0, kFace)
        .MirrorZ();
    b.Sheet({{-0.33f, 0.24f},
             {-0.2f, 0.27f},
             {-0.15f, 0.21f},
             {-0.04f, 0.25f},
             {-0.155f, 0.24f},
             {-0.2f, 0.3f},
             {-0.335f, 0.275f}},
            kCrack)
        .At(0, 0, kFace)
        .MirrorZ();
    // The z of each pit holds its radius, not a depth.
    for (Vec3 pit :
         {Vec3(-0.18f, 0.56f, 0.028f), {-0.11f, 0.63f, 0.016f}, {0.22f, 0.27f, 0.024f}, {0.14f, 0.18f, 0.015f}})
        b.Disc(pit.z, kCement.Shaded(0.78f), 5).At(pit.x, pit.y, kFace).MirrorZ();
}

void CementSlab(MeshBuilder& b) {
    b.Extrude({{-0.4f, 0}, {0.4f, 0}, {0.4f, 0.78f}, {-0.24f, 0.78f}, {-0.28f, 0.71f}, {-0.36f, 0.69f}, {-0.4f, 0.62f}},
              0.11f, kCement, 0.02f)
        .Gradient(kCement.Shaded(0.85f), kCement.Shaded(1.1f));
    // The arcs run past a half circle at both ends, so the rods end about 0.019 below the slab's
    // top and leave no gap.
    b.Tube(ArcPath(0.055f, -20, 200, 5), 0.013f, Rgb(0xA5562C), 4).At(-0.1f, 0.78f, 0).Repeat(2, {0.34f, 0, 0});
    Weather(b);
}

void RoundIronPlate(MeshBuilder& b) {
    const Vec3 hub(0, 0.4f, 0);
    b.Extrude(CircleOutline(0.4f, 18), 0.08f, kIron, 0.02f).Gloss(0.7f).At(hub);
    b.Disc(0.29f, kYellow, 18).At(hub + kForward * 0.042f).MirrorZ();
    b.Disc(0.24f, kIron, 18).Gradient(kIron.Shaded(1.15f), kIron.Shaded(1.5f)).At(hub + kForward * 0.045f).MirrorZ();
    // The dome is flattened along y before the turn, so it ends up shallow in z.
    b.Dome(0.11f, kSteel, 8).Gloss().Scale(1, 0.4f, 1).Turn(90, 0, 0).At(hub + kForward * 0.04f).MirrorZ();
    Rivet(b).At(hub + Vec3(0, 0.335f, 0.05f)).Around(8, kForward, hub).MirrorZ();
}

void RoundCementSlab(MeshBuilder& b) {
    b.Extrude(CircleOutline(0.4f, 16), 0.11f, kCement, 0.022f)
        .Gradient(kCement.Shaded(0.85f), kCement.Shaded(1.1f))
        .At(0, 0.4f, 0);
    // The crack corners lie within about 0.373 of the slab's centre, so marks laid out for the
    // square slab also fit inside the 0.4 radius.
    Weather(b);
}

}  // namespace
}  // namespace corvenly::toybox

namespace corvenly::models {

MeshPtr Shield(int kind) {
    using namespace toybox;
    // A row's position decides which kind it serves: 0 gives WideIronPlate and 5 gives
    // UprightIronPlate. Keep the rows in the order of the enum's values.
    static constexpr auto kBuilders = std::to_array<Builder<EDamBoardType>>({
        {EDamBoardType::宽铁板, WideIronPlate},
        {EDamBoardType::旋转板, RotatingBoard},
        {EDamBoardType::穿透铁板, PierceablePlate},
        {EDamBoardType::木板, WoodenBoard},
        {EDamBoardType::水泥板, CementSlab},
        {EDamBoardType::竖铁板, UprightIronPlate},
        {EDamBoardType::圆铁, RoundIronPlate},
        {EDamBoardType::原型水泥板, RoundCementSlab},
    });
    static_assert(OneRowForEachKind(kBuilders, kBoardKinds));
    // A negative kind becomes a huge size_t, so at throws for it just as for one past the end.
    return MeshOnce("shield " + std::to_string(kind), kBuilders.at(size_t(kind)).build);
}

}  // namespace corvenly::models
