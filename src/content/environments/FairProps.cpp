/*
 * Builds the props that the environments share, such as tents, rides, fences and balloons. Most
 * functions return one mesh with its foot at the origin, and the caller places it and may set it
 * moving. The two Add functions instead place their meshes in the Scenery themselves, because
 * their motion belongs to the prop. Where there is a glow argument, it blends from a daytime look
 * at 0 to a lit one at 1.
 */
#include <array>

#include "content/environments/Props.h"

namespace corvenly::scenery {
namespace {

// The carousel and garland index this directly with 0 to 5, so it must keep at least six entries.
// Only the big wheel wraps its index.
constexpr std::array kPartyColors{kRed, kYellow, kTeal, kPink, kBlue, kOrange};

void Flag(MeshBuilder& b, Vec3 foot, Color color) {
    b.Rod(foot, foot + Vec3(0, 1.2f, 0), 0.05f, kCream, 3);
    b.Sheet({{0, 0}, {0, 0.55f}, {-1, 0.3f}}, color).TwoSided().Glow(0.4f).At(foot + Vec3(0, 0.65f, 0));
}

Outline Arch(float width, float height) {
    // The outline lists the right half from the foot up. An arch 2 wide and 2.8 high has straight
    // sides to 1.8 and shoulders at 2.5. Height must be at least half the width, or the sides
    // would drop below the foot.
    const float half = width / 2;
    return MirroredOutline(
        {{0, 0}, {half, 0}, {half, height - half}, {half * 0.7f, height - half * 0.3f}, {0, height}});
}

/// A striped roof with a scalloped hem, which is at its origin.
MeshPart Canopy(MeshBuilder& b, float radius, float height, Color stripe, Color cloth, float glow) {
    return b.Group([&](MeshBuilder& roof) {
        roof.Lathe({{radius, 0}, {radius * 0.42f, height * 0.48f}, {0, height}}, cloth, 16)
            .Sectors(16, {stripe, cloth})
            .Glow(glow * 0.45f);
        // The scallop is an arch turned upside down. Its height is half its width, so it has no
        // straight sides. A 16-sided ring has flat sides about 0.39 of the radius wide, with
        // middles 0.98 of the radius from the axis, and 11.25 degrees is half of one side's 22.5.
        // These numbers fit only 16 sides and must change with the Sectors and Around counts.
        roof.Sheet(Arch(radius * 0.38f, radius * 0.19f), kGold)
            .Turn(0, 0, 180)
            .Turn(0, 11.25f, 0)
            .At(Euler(0, 11.25f, 0) * Vec3(0, 0, radius * 0.98f))
            .Glow(0.3f + glow * 0.7f)
            .Around(16);
        Flag(roof, {0, height - 0.1f, 0}, stripe);
    });
}

}  // namespace

MeshPtr Tent(Color stripe, Color cloth, float glow) {
    return BuildMesh([&](MeshBuilder& b) {
        // The wall lists its two colours in the opposite order to the roof, so a cloth panel
        // stands under each stripe.
        b.Frustum(3.4f, 3.1f, 2.8f, cloth, 16).Sectors(16, {cloth, stripe}).At(0, 1.4f, 0).Glow(glow * 0.35f);
        Canopy(b, 3.6f, 3, stripe, cloth, glow).At(0, 2.8f, 0);
        // The doorway is 0.02 in front of the wall's foot, whose radius is 3.4. Glow also mixes
        // its colour, so the opening is dark purple at 0 and lamplight at 1.
        b.Sheet({{-1, 0}, {1, 0}, {0.3f, 1.5f}, {0, 2.3f}, {-0.3f, 1.5f}}, Lerp(Rgb(0x4A2A5E), kLamplight, glow))
            .At(0, 0, 3.42f)
            .Glow(glow);
    });
}

MeshPtr Booth(Color stripe, float glow) {
    return BuildMesh([&](MeshBuilder& b) {
        b.Box({3, 1, 1.8f}, stripe).Band(0.35f, 0.5f, kCream).At(0, 0.5f, 0);
        toybox::StarBadge(b, 0.3f, kYellow).At(0, 0.45f, 0.91f);
        b.Box({2.9f, 1.5f, 0.1f}, Lerp(stripe.Shaded(0.55f), kLamplight, glow)).At(0, 1.75f, -0.8f).Glow(glow);
        b.Box({0.12f, 1.5f, 0.12f}, kCream).At(1.4f, 1.75f, 0.8f).MirrorX();
        // Seven slices, each 0.48 wide, make an awning 3.36 wide, a little more than the counter.
        // The striped colour falls on even slices, so both ends match.
        for (int i = 0; i < 7; ++i) {
            const Color color = i % 2 ? kCream : stripe;
            const float x = (i - 3) * 0.48f;
            b.Extrude({{-1.1f, 0}, {1.1f, 0}, {0, 0.9f}}, 0.48f, color)
                .Turn(0, 90, 0)
                .At(x, 2.45f, 0)
                .Glow(glow * 0.4f);
            b.Disc(0.24f, color, 8).Scale(1, 0.8f, 1).At(x, 2.4f, 1.11f).Glow(glow * 0.4f);
        }
        // The prizes have a radius of 0.22 and are centred at 1.22, so they rest on the counter's
        // top at 1.
        for (int i = 0; i < 3; ++i) b.Sphere(0.22f, kPartyColors[i + 1], 6).At(0.8f * (i - 1), 1.22f, 0.4f);
    });
}

MeshPtr Carousel(Color stripe, float glow) {
    return BuildMesh([&](MeshBuilder& b) {
        b.Cylinder(3.6f, 0.5f, stripe, 16).Band(0.1f, 0.3f, kCream).At(0, 0.25f, 0);
        b.Cylinder(0.8f, 3.2f, kLamplight, 8).Sectors(8, {kLamplight, kOrange}).At(0, 2, 0).Glow(glow);
        Canopy(b, 3.9f, 2.2f, stripe, kCream, glow).At(0, 3.6f, 0);
        const Outline pony{{-0.8f, -0.7f}, {-0.35f, -0.25f}, {0.3f, -0.25f}, {0.8f, -0.6f}, {0.6f, 0.35f},
                           {0.95f, 0.3f},  {0.55f, 0.85f},   {0.2f, 0.25f},  {-0.6f, 0.25f}};
        for (int i = 0; i < 6; ++i) {
            // The pole turns about the carousel's axis, and the pony's offset is turned by the
            // same rotation, so each pony stays on its pole. Odd ponies sit at 2 instead of 1.5.
            const Quat turn = Euler(0, 60.0f * i, 0);
            b.Rod({0, 0.5f, 2.9f}, {0, 3.6f, 2.9f}, 0.06f, kGold, 3).Turn(turn).Glow(glow);
            b.Extrude(pony, 0.35f, kPartyColors[i])
                .Turn(turn)
                .At(turn * Vec3(0, 1.5f + 0.5f * (i % 2), 2.9f))
                .Glow(glow * 0.5f);
        }
    });
}

MeshPtr Castle(Color wall, Color roof, float glow) {
    return BuildMesh([&](MeshBuilder& b) {
        const Color opening = Lerp(roof.Shaded(0.6f), kLamplight, glow);
        const auto tower = [&](Vec3 at, float radius, float height) {
            b.Cylinder(radius, height, wall, 8).At(at + Vec3(0, height / 2, 0));
            b.Cone(radius * 1.35f, radius * 3, roof, 8).At(at + Vec3(0, height + radius * 1.5f, 0));
            b.Sheet(Arch(0.6f, 1.1f), opening).At(at + Vec3(0, height - 1.8f, radius + 0.02f)).Glow(glow);
            // The flag's foot is just below the roof's tip, which is 3 radii above the wall, so
            // the pole grows out of the cone instead of floating over it.
            Flag(b, at + Vec3(0, height + radius * 2.9f, 0), kYellow);
        };
        b.Box({9, 4, 3}, wall).At(0, 2, 0);
        b.Box({0.7f, 0.6f, 0.5f}, wall).At(-2.8f, 4.3f, 1.25f).Repeat(5, {1.4f, 0, 0});
        b.Sheet(Arch(2, 2.8f), opening).At(0, 0, 1.52f).Glow(glow);
        tower({0, 0, -1}, 1.4f, 10);
        for (float side : {-1.0f, 1.0f}) {
            tower({4.6f * side, 0, 1}, 1.1f, 5.6f);
            tower({2.3f * side, 0, -1}, 0.9f, 7.6f + side * 0.6f);
        }
    });
}

MeshPtr Cottage(Color wall, Color roof, Color window) {
    return BuildMesh([&](MeshBuilder& b) {
        b.Extrude(MirroredOutline({{0, 0}, {2, 0}, {2, 2.4f}, {0, 4.2f}}), 3.6f, wall);
        // The roof is 0.6 deeper than the walls, which gives eaves of 0.3 at the front and back.
        // Its underside peaks at 4.1 while the wall reaches 4.2, so the two overlap and leave no
        // gap.
        b.Extrude(MirroredOutline({{0, 4.1f}, {2.4f, 1.95f}, {2.6f, 2.35f}, {0, 4.7f}}), 4.2f, roof);
        b.Box({0.6f, 1.5f, 0.6f}, wall.Shaded(0.8f)).Band(0.5f, 0.8f, roof).At(1.2f, 4, 0);
        b.Sheet(Arch(0.9f, 1.7f), kDarkWood.Shaded(0.8f)).At(0, 0, 1.82f);
        Patch(b, {0.7f, 0.8f}, window).At(1.2f, 1.35f, 1.82f).Glow().MirrorX();
        b.Disc(0.38f, window).At(0, 2.9f, 1.82f).Glow();
    });
}

MeshPtr Coaster(Color track, Color frame, float glow) {
    return BuildMesh([&](MeshBuilder& b) {
        const auto path = CurvePath(
            {{-17, 0, 0}, {-12, 6, 0}, {-8, 11, 0}, {-3, 3, 0}, {2, 8, 0}, {7, 2.5f, 0}, {12, 5.5f, 0}, {17, 0, 0}}, 5);
        b.Tube(path, 0.32f, track, 4).Glow(glow);
        // The brace reads two points ahead, and this limit keeps that index inside the path.
        // Adding to i rather than subtracting from the unsigned size avoids a wrap on a short
        // path.
        for (size_t i = 2; i + 3 < path.size(); i += 2) {
            b.Rod(path[i] * Vec3(1, 0, 1), path[i], 0.11f, frame, 3);
            // Multiplying by the vector scales each axis: the brace runs from a fifth of this
            // post's height to three quarters of the next one's.
            b.Rod(path[i] * Vec3(1, 0.2f, 1), path[i + 2] * Vec3(1, 0.75f, 1), 0.07f, frame, 3);
        }
        Flag(b, path[10], kYellow);
    });
}

MeshPtr PicketFence(Color color) {
    return BuildMesh([&](MeshBuilder& b) {
        // Ten pickets 0.4 apart run from -1.8 to 1.8, leaving half a step at each end of the 4
        // wide span. Spans set end to end therefore keep an even rhythm.
        b.Sheet(MirroredOutline({{0, 0}, {0.12f, 0}, {0.12f, 0.85f}, {0, 1.02f}}), color)
            .At(-1.8f, 0, 0.03f)
            .Repeat(10, {0.4f, 0, 0})
            .Glow(0.3f);
        Patch(b, {4, 0.1f}, color.Shaded(0.88f)).At(0, 0.3f, 0).Repeat(2, {0, 0.38f, 0});
    });
}

MeshPtr RailFence(Color color) {
    return BuildMesh([&](MeshBuilder& b) {
        // Posts stand at -1 and 1, so they stay 2 apart across the joint between two spans.
        b.Box({0.2f, 1.2f, 0.2f}, color.Shaded(0.85f)).At(1, 0.6f, 0).MirrorX();
        b.Box({4, 0.15f, 0.08f}, color).At(0, 0.45f, 0.12f).Repeat(2, {0, 0.45f, 0});
    });
}

MeshPtr Garland(Color post, bool lanterns) {
    return BuildMesh([&](MeshBuilder& b) {
        // The rope is a parabola, 2.6 high in the middle and 3.12 at the posts. Lanterns and
        // pennants take their places from the same function, so they follow any change to the
        // curve.
        const auto sag = [](float x) { return Vec3(x, 2.6f + 0.13f * x * x, 0); };
        b.Cylinder(0.06f, 3.2f, post, 4).At(2, 1.6f, 0).MirrorX();
        b.Sphere(0.14f, kGold, 6).At(2, 3.25f, 0).Glow(lanterns).MirrorX();
        b.Tube({sag(-2), sag(-1), sag(0), sag(1), sag(2)}, 0.018f, post, 3);
        for (int i = 0; i < 6; ++i) {
            const float x = (i - 2.5f) * 0.62f;
            // Lantern discs hang 0.16 below the rope with a radius of 0.17, so their tops just
            // touch it. Pennants are tilted by 14 degrees per unit of x, close to the rope's own
            // slope there.
            if (lanterns)
                b.Disc(0.17f, kWhite).Gradient(kLamplight, kPartyColors[i]).At(sag(x) - Vec3(0, 0.16f, 0)).Glow();
            else
                b.Sheet({{-0.24f, 0}, {0.24f, 0}, {0, -0.5f}}, kPartyColors[i])
                    .Turn(0, 0, x * 14)
                    .At(sag(x))
                    .Glow(0.5f);
        }
    });
}

MeshPtr BalloonBunch() {
    return BuildMesh([&](MeshBuilder& b) {
        for (int i = 0; i < 5; ++i) {
            // The balloons stand 72 degrees apart at heights of 2.5, 3, 3.5, 2.5 and 3, so
            // neighbours do not line up. The strings below meet at the origin, where a hand or
            // post would be.
            const Vec3 at = Euler(0, 72.0f * i, 0) * Vec3(0.5f, 2.5f + 0.5f * (i % 3), 0);
            b.Ellipsoid({0.34f, 0.42f, 0.34f}, kPartyColors[i], 8).At(at).Gloss();
            b.Rod({}, at, 0.012f, kCream, 3);
        }
    });
}

void AddHotAirBalloon(Scenery& s, Vec3 position, float scale, Color stripe, Color cloth) {
    const MeshPtr balloon = BuildMesh([&](MeshBuilder& b) {
        b.Lathe({{0.4f, 1.1f}, {1.5f, 2.6f}, {1.9f, 3.7f}, {1.65f, 4.7f}, {0.9f, 5.4f}, {0, 5.6f}}, cloth, 12)
            .Sectors(12, {stripe, cloth})
            .Glow(0.25f);
        b.Box({0.7f, 0.5f, 0.7f}, kDarkWood).At(0, 0.25f, 0);
        b.Rod({0.3f, 0.5f, 0}, {0.4f, 1.2f, 0}, 0.03f, kInk, 3).MirrorX();
    });
    s.Place(balloon, position, scale).Orbit(s.random.Range(30.0f, 44.0f), {2.5f, 0, 0}, {0, 1.2f, 0});
}

void AddBigWheel(Scenery& s, Vec3 position, float scale, Color frame, float glow) {
    constexpr int kCabins = 12;
    constexpr float kRadius = 9, kSecondsARound = 60;
    const Vec3 axle{0, 12, 0};
    const MeshPtr legs = BuildMesh([&](MeshBuilder& b) {
        b.Rod({5, 0, 1}, axle + Vec3(0, 0, 1), 0.3f, frame, 4).MirrorX().Glow(glow * 0.3f);
        b.Disc(1.5f, kRed, 12).At(axle + Vec3(0, 0, 1.4f)).Glow(glow);
        toybox::StarBadge(b, 1.2f, kYellow).At(axle + Vec3(0, 0, 1.5f)).Glow(glow);
    });
    const MeshPtr wheel = BuildMesh([&](MeshBuilder& b) {
        b.Torus(kRadius, 0.24f, frame, 24, 3).Along(kForward).Glow(0.3f + glow * 0.7f);
        b.Torus(kRadius * 0.6f, 0.17f, kYellow, 24, 3).Along(kForward).Glow(0.3f + glow * 0.7f);
        b.Rod({}, {0, kRadius, 0}, 0.12f, kCream, 3).Glow(0.5f + glow * 0.3f).Around(kCabins, kForward);
        b.Disc(0.28f, kLamplight, 6).At(0, kRadius, 0.4f).Glow().Around(kCabins * 3, kForward);
    });
    // Place settles which way the legs face. The cabins need that rotation because their orbit is
    // given as offsets from the hub, not in the wheel's own axes.
    const Quat facing = s.Place(legs, position, scale).rotation;
    const Vec3 hub = position + axle * scale;
    // The wheel is a separate mesh from the legs so that it can turn about the hub while they
    // stand still.
    s.Place(wheel, hub, scale).Spin(kForward, kSecondsARound);
    for (int i = 0; i < kCabins; ++i) {
        // The cabin hangs from its origin down to -2, so its pivot is at the rim. At the lowest
        // point of the ride its floor is 12 - 9 - 2 = 1 above the ground, before scaling. With six
        // colours for twelve cabins, opposite ones match.
        const MeshPtr cabin = BuildMesh([&](MeshBuilder& b) {
            const Color color = kPartyColors[i % kPartyColors.size()];
            b.Lathe({{0.6f, -2}, {0.95f, -1.5f}, {0.95f, -0.7f}, {0, 0}}, color, 6)
                .Band(-1.3f, -0.8f, kCream)
                .At(0, 0, 0.5f)
                .Glow(glow * 0.8f);
        });
        // Cabins orbit instead of being part of the spinning wheel, so they stay upright. They
        // share its period, and the phase i / 12 spaces them evenly around the rim. The offsets
        // must include the scale, or the cabins would leave the rim on a resized wheel.
        s.Place(cabin, hub, scale)
            .Orbit(kSecondsARound, facing * Vec3(-kRadius * scale, 0, 0), kUp * kRadius * scale, float(i) / kCabins);
    }
}

}  // namespace corvenly::scenery
