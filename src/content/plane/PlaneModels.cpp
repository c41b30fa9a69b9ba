/*
 * Builds the flight's meshes out of simple solids and hand-placed faces. The unnamed helpers add
 * one kind of part each to a builder that the caller passes in, and the public functions combine
 * them inside MeshOnce. Where a mesh depends on a look or a width, that value goes into the name
 * given to MeshOnce, so variants don't share a name. The free-space measures from the header drive
 * cliffs, river, bunting and gates alike, so changing one of them moves these together.
 */
#include "content/plane/PlaneModels.h"

#include <fmt/core.h>

#include "engine/render/MeshBuilder.h"
#include "engine/scene/Random.h"

namespace corvenly::flight {
namespace {

constexpr Color kCherry = Rgb(0xF2383F), kCream = Rgb(0xFFF4DD), kSun = Rgb(0xFFCE2E), kSky = Rgb(0x2F9BFF);
constexpr Color kInk = Rgb(0x33195C), kViolet = Rgb(0x7A4BE0), kLeaf = Rgb(0x4FC23C), kPink = Rgb(0xFF5FB0);
constexpr Color kFlags[] = {kCherry, kSun, kSky, kLeaf, kPink};
// From floor to ceiling is 46 + 50 = 96, and the rim of the cliffs lies at 54, eight above the
// ceiling.
constexpr float kHeight = kCeiling - kFloor;
constexpr float kRim = kCeiling + 8;

// `size` is span by chord. The red stripes are measured from the middle of the span: with a span
// of 19 the tip is at 9.5, so they cover 6.9 to 8 and -8 to -6.9.
void Wing(MeshBuilder& b, Vec2 size, Vec3 at) {
    const float tip = size.x / 2;
    b.Extrude(RoundedOutline(size, size.y * 0.45f), 0.6f, kSun, 0.2f)
        .Band(tip - 2.6f, tip - 1.5f, kCherry, kRight)
        .Band(1.5f - tip, 2.6f - tip, kCherry, kRight)
        .Turn(90, 0, 0)
        .At(at)
        .Gloss(0.5f);
}

/// A cliff of coloured strata on the +z side. Its ends are the same for every seed.
void Cliff(MeshBuilder& b, uint64_t seed) {
    // One horizontal line of the cliff: its height, and how far it lies beyond kHalfWidth. The
    // colour fills the strip from this line up to the next.
    struct Stratum {
        float y, out;
        Color color;
    };
    // The rows run from bottom to top. The first starts below the water and 14 inside the half
    // width, and the second is above the water, so the bank rises out of the river without a gap.
    constexpr Stratum kStrata[] = {{kFloor - 1, -14, Rgb(0xFFE2A0)},
                                   {kFloor + 3, 2, Rgb(0xC9583A)},
                                   {-28, 7, Rgb(0xF08A4B)},
                                   {-12, 6, Rgb(0xFFC27A)},
                                   {-4, 11, Rgb(0xE86F45)},
                                   {18, 10, Rgb(0xFFAD66)},
                                   {32, 15, Rgb(0xF08A4B)},
                                   {kRim - 5, 13, kLeaf},
                                   {kRim, 17, kLeaf},
                                   {kRim + 4, 70, kLeaf}};
    constexpr int kColumns = 9, kRows = std::size(kStrata);

    RandomStream random(seed);
    Vec3 grid[kColumns + 1][kRows];
    for (int column = 0; column <= kColumns; ++column) {
        // As a factor this is 0 for the first and last column and 1 between them. It cancels the
        // random shift at both ends, which is what lets segments with different seeds meet edge to
        // edge.
        const float rough = column > 0 && column < kColumns;
        const float bulge = random.Range(-3.0f, 7.0f);
        for (int row = 0; row < kRows; ++row) {
            // The two lowest rows get no shift in height, so the bank keeps crossing the water
            // level. `bulge` is drawn once per column and pushes the whole column in or out.
            const Vec3 shift = random.InsideUnitSphere() * Vec3(7, row > 1 ? 4 : 0, 4) + Vec3(0, 0, bulge);
            const Vec3 rest(kSegmentLength * float(column) / kColumns, kStrata[row].y, kHalfWidth + kStrata[row].out);
            grid[column][row] = rest + shift * rough;
        }
    }
    for (int column = 0; column < kColumns; ++column) {
        const Vec3 *near = grid[column], *far = grid[column + 1];
        for (int row = 0; row + 1 < kRows; ++row) {
            const Color color = kStrata[row].color;
            // Two triangles fill the cell between two columns and two rows. Both go round in the
            // same direction, so they face the same side, and their separate random shades make
            // the facets visible.
            b.Face({near[row], near[row + 1], far[row + 1]}, color.Shaded(random.Range(0.93f, 1.04f)));
            b.Face({near[row], far[row + 1], far[row]}, color.Shaded(random.Range(0.9f, 1.0f)));
        }
        // The second row from the top is the rim's edge, where the green shelf begins. One tree
        // stands there for each column.
        const Vec3 top = near[kRows - 2];
        const float size = random.Range(6.0f, 10.0f);
        b.Cone(size, size * 2.8f, Rgb(0x2E9E4F).Shaded(random.Range(0.9f, 1.3f)), 6).At(top + Vec3(0, size, 3)).Flat();
        // Picks three of the nine columns for a boulder at the waterline. Seed 10 gives 10 % 3 = 1
        // and so columns 1, 4 and 7. The two cliffs of one canyon have seeds 10 apart, so their
        // boulders start at different columns.
        if (column % 3 == int(seed % 3))
            b.Sphere(size * 0.7f, Rgb(0xB8A5B8), 6).Roughen(1.2f, column).At(near[0] + Vec3(0, 0, 2)).Flat();
    }
}

void River(MeshBuilder& b, RandomStream& random) {
    // `at` is the middle of the patch's edge at low x. The patch runs size.x from there along the
    // course and half of size.y to either side.
    const auto patch = [&](Vec3 at, Vec2 size, Color color) {
        const Vec3 along(size.x, 0, 0), across(0, 0, size.y / 2);
        b.Face({at - across, at + across, at + along + across, at + along - across}, color);
    };
    patch({0, kFloor, 0}, {kSegmentLength, 2 * kHalfWidth}, Rgb(0x22B8E6));
    for (int i = 0; i < 16; ++i) {
        // A streak starts at 160 at the latest and is at most 20 long, so it ends within the
        // segment of 180. It lies 0.3 above the water because two faces in one plane would
        // flicker.
        const Vec3 at(random.Range(0.0f, kSegmentLength - 20), kFloor + 0.3f, random.Range(-36.0f, 36.0f));
        patch(at, {random.Range(8.0f, 20.0f), 1.2f}, Rgb(0xD5F7FF));
    }
}

/// A line of flags from rim to rim. They show where the free air ends.
void Bunting(MeshBuilder& b, float x, int firstColor) {
    constexpr int kCount = 14;
    // Turns a share from 0 to 1 into a point on the sagging line. `side` runs from -1 to 1, so the
    // height is 55 at both ends, near the rim, and 49 in the middle.
    const auto point = [x](float share) {
        const float side = 2 * share - 1;
        return Vec3(x, kCeiling + 3 + 6 * side * side, side * (kHalfWidth + 18));
    };
    for (int i = 0; i < kCount; ++i) {
        const Vec3 a = point(float(i) / kCount), z = point(float(i + 1) / kCount);
        b.Face({z, z + kUp * 0.6f, a + kUp * 0.6f, a}, kInk);
        // A flag takes the middle four fifths of its piece of the line and hangs 7 down. In the
        // middle of the canyon its tip is at about 42, just below the ceiling of 46.
        b.Face({Lerp(a, z, 0.9f), Lerp(a, z, 0.1f), Lerp(a, z, 0.5f) - kUp * 7.0f}, kFlags[(i + firstColor) % 5])
            .Glow(0.6f);
    }
}

void Cloud(MeshBuilder& b, Vec3 at, float size) {
    b.Ellipsoid(Vec3(1, 0.55f, 1.3f) * size, kWhite, 8).At(at).Glow(0.7f);
    for (const float side : {-1.0f, 1.0f})
        b.Ellipsoid(Vec3(0.7f, 0.36f, 0.9f) * size, kWhite, 6).At(at + Vec3(0, -0.15f, side * 1.2f) * size).Glow(0.7f);
}

// `at` is the origin of the envelope, which reaches 13.5 above it and 13 below. The basket hangs
// centred 17 below.
void HotAirBalloon(MeshBuilder& b, Vec3 at, Color color) {
    b.Lathe({{2.5f, -13}, {8, -5}, {11, 2}, {9, 9}, {4.5f, 12.5f}, {0, 13.5f}}, color, 12)
        .Sectors(12, {color, kCream})
        .At(at);
    b.Box({4, 3, 4}, Rgb(0x9A6233)).At(at - kUp * 17.0f);
}

}  // namespace

MeshPtr Biplane() {
    return MeshOnce([](MeshBuilder& b) {
        // The pairs are a radius and a place along the axis, from the tail at -8 to the nose at
        // 5.6. Along then lays that axis on +z.
        b.Lathe({{0, -8}, {0.7f, -7.6f}, {1.3f, -4}, {2, 0}, {2.2f, 3}, {2.1f, 4.6f}, {1.3f, 5.5f}, {0, 5.6f}}, kCherry,
                12)
            .Band(3.4f, 5.6f, kCream)
            .Band(-4.6f, -3.6f, kCream)
            .Along(kForward)
            .Gloss();
        Wing(b, {19, 4}, {0, 3.4f, 2.2f});
        Wing(b, {16, 3.8f}, {0, -1, 1.4f});
        Wing(b, {8.4f, 2.4f}, {0, 0.4f, -6.8f});
        // The outline is drawn from the side, and the turn brings its length onto the plane's long
        // axis.
        b.Extrude({{-1.6f, 0}, {1.9f, 0}, {0.2f, 3.3f}, {-0.7f, 3.9f}, {-1.6f, 3.4f}}, 0.6f, kSky, 0.15f)
            .Turn(0, -90, 0)
            .At(0, 0.4f, -6.4f);
        // The struts join the lower wing at -1 to the upper one at 3.4 and lean outwards. Moving a
        // wing means moving these ends too.
        for (const float z : {0.8f, 2.6f}) b.Rod({5.4f, -1, z}, {5.9f, 3.3f, z + 0.5f}, 0.2f, kCream, 5).MirrorX();
        b.Rod({1, -1.4f, 2.6f}, {2.4f, -3.4f, 3}, 0.25f, kInk, 5).MirrorX();
        b.Cylinder(1.1f, 0.8f, kInk, 10).Along(kRight).At(2.6f, -3.5f, 3).MirrorX();
        // The hub shares the wheel's centre but is 0.95 wide against 0.8, so it shows on both
        // faces.
        b.Cylinder(0.5f, 0.95f, kCream, 6).Along(kRight).At(2.6f, -3.5f, 3).MirrorX();

        // The pilot: a bear in a scarf.
        const Color fur = Rgb(0xB9763C);
        b.Sphere(1.2f, fur, 10).At(0, 2.7f, -1.4f);
        b.Sphere(0.48f, fur.Shaded(0.8f), 6).At(0.9f, 3.6f, -1.4f).MirrorX();
        b.Sphere(0.5f, kCream, 6).At(0, 2.45f, -0.4f);
        b.Sphere(0.34f, kInk, 6).At(0.48f, 3.05f, -0.5f).MirrorX().Gloss();
        b.Torus(0.95f, 0.35f, kSky, 8, 4).At(0, 1.85f, -1.4f);
        b.Box({0.8f, 0.15f, 2.6f}, kSky).Turn(10, -18, 0).At(0.7f, 2.2f, -3.4f);
    });
}

MeshPtr Propeller() {
    return MeshOnce([](MeshBuilder& b) {
        b.Cone(0.8f, 1.5f, kSun, 8).Along(kForward).At(0, 0, 0.5f).Gloss();
        // The blade is moved out from the axis before it is repeated, so the three copies stand
        // round the hub instead of crossing in it.
        b.Ellipsoid({0.6f, 2.5f, 0.15f}, kInk, 6).Band(1.4f, 2.5f, kCream).At(0, 2.6f, 0).Around(3, kForward);
    });
}

MeshPtr Canyon(int look) {
    return MeshOnce(fmt::format("canyon {}", look), [look](MeshBuilder& b) {
        RandomStream random(look + 1);
        b.Group([look](MeshBuilder& side) { Cliff(side, look); });
        // The half turn takes x to -x and z to -z, and the move by one segment length brings x
        // back to 0 to 180. This cliff thus stands on the -z side over the same stretch.
        b.Group([look](MeshBuilder& side) { Cliff(side, look + 10); }).Turn(0, 180, 0).At(kSegmentLength, 0, 0);
        River(b, random);
        // The lines hang at 45, 90 and 135. None hangs at an end, where the next segment would
        // meet it.
        for (int i = 1; i < 4; ++i) Bunting(b, kSegmentLength * float(i) / 4, i + look);
        const float side = look % 2 ? 1 : -1;
        Cloud(b, {60, 150 + 25 * float(look), side * 70}, 26);
        // Looks 0 and 2 have a balloon, at z 40 and -36. The look also indexes kFlags, so it must
        // stay below the number of colours.
        if (look != 1) HotAirBalloon(b, {130, 100 + 8 * float(look), 40 - 38 * float(look)}, kFlags[look]);
    });
}

MeshPtr GateFrame() {
    return MeshOnce([](MeshBuilder& b) {
        const float z = kHalfWidth + 5;
        // The towers reach from -51 to 59. The roof's centre at 67 is half its height of 16 above
        // that top.
        b.Cylinder(7, kHeight + 14, kViolet, 8).At(0, 4, z).MirrorZ();
        b.Cone(10, 16, kCherry, 8).Sectors(8, {kCherry, kCream}).At(0, kCeiling + 21, z).MirrorZ();
        b.BevelBox({13, 11, 2 * z}, 1.5f, kViolet).At(0, kCeiling + 4, 0);
        b.BevelBox({15, 6, 2 * z}, 1.5f, kViolet).At(0, kFloor + 1, 0);
        // Thirteen lamps, 8 apart, run from z -48 to 48. At x -6.7 they stand just in front of the
        // beam, whose face is at -6.5.
        b.Disc(2, kSun, 6).Turn(0, -90, 0).At(-6.7f, kCeiling + 4, -48).Repeat(13, {0, 0, 8}).Glow();
        b.Extrude(StarOutline(12, 5.5f), 3, kSun).Turn(0, -90, 0).At(-3, kCeiling + 19, 0).Glow(0.5f);
    });
}

MeshPtr LaserPillar() {
    return MeshOnce([](MeshBuilder& b) {
        const Color beam = Rgb(0xFF2D6F), core = Rgb(0xFFE3EE);
        b.Cylinder(kLaserRadius - 1, kHeight, beam, 8)
            .Paint([=](Vec3 point) { return std::abs(point.z) < 1 ? core : beam; })
            .Glow();
        for (const float end : {-1.0f, 1.0f})
            b.Frustum(kLaserRadius + 1.5f, kLaserRadius - 0.5f, 9, kInk, 8)
                .Along(kUp * -end)
                .At(0, end * (kHeight / 2 - 5), 0)
                .Gloss();
    });
}

MeshPtr SweeperPillar(int look) {
    return MeshOnce(fmt::format("sweeper {}", look), [look](MeshBuilder& b) {
        const Color stripe = look % 2 ? kSky : kCherry;
        // The part is kept in a variable because the loop below adds its stripes one by one.
        MeshPart column = b.Cylinder(kSweeperRadius, kHeight, kCream, 10).Gloss(0.6f);
        // With a height of 96 the stripes start at -40, -24, -8, 8, 24 and 40, and the last one
        // ends exactly at the top.
        for (float y = -kHeight / 2 + 8; y < kHeight / 2; y += 16) column.Band(y, y + 8, stripe);
        b.Torus(kSweeperRadius + 2, 3, kSun, 10, 5).At(0, 2 - kHeight / 2, 0);
        b.Sphere(kSweeperRadius + 1, kSun, 8).At(0, kHeight / 2 + 2, 0).Gloss();
    });
}

MeshPtr Barrier(float width) {
    return MeshOnce(fmt::format("barrier {}", width), [width](MeshBuilder& b) {
        b.BevelBox({4, kBarrierHeight, width}, 1, kInk);
        // The board is 4 smaller than the dark body both ways and 0.6 thicker, which leaves a dark
        // rim 2 wide and lifts the board out of both faces.
        MeshPart board = b.Box({4.6f, kBarrierHeight - 4, width - 4}, kSun).Glow(0.4f);
        // The stripes lie across a slanted direction, 6 wide and 12 apart. For a width of 40 they
        // start at -40, while the board's corners reach only about 22 that way, so no corner stays
        // bare.
        for (float at = -width; at < width; at += 12) board.Band(at, at + 6, kInk, Normalized(Vec3(0, 1, 1)));
    });
}

MeshPtr Hoop() {
    return MeshOnce([](MeshBuilder& b) {
        // Thick and lit, so that the way through reads from the far end of the fog.
        const Color green = Rgb(0x5DF05A), lime = Rgb(0xC8FF5A);
        b.Torus(17, 2.3f, green, 24, 6).Sectors(24, {green, kWhite}).Along(kRight).Glow(0.9f);
        b.Torus(13.6f, 0.7f, lime, 24, 4).Along(kRight).Glow();
        b.Sphere(1.5f, kSun, 6).At(-2.2f, 17, 0).Around(12, kRight).Glow();
        // Arrows on the inner ring that point into the middle.
        const Outline arrow = {{-3, 1.6f}, {0, -2.2f}, {3, 1.6f}, {1.5f, 1.6f}, {0, -0.3f}, {-1.5f, 1.6f}};
        // The outline's point looks down. Placed above the centre, it looks at the middle, and the
        // quarter turns keep that true for the other three.
        b.Extrude(arrow, 0.6f, kWhite).Turn(0, -90, 0).At(-0.8f, 10.4f, 0).Around(4, kRight).Glow();
    });
}

}  // namespace corvenly::flight
