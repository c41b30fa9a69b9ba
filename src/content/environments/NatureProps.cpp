/*
 * Builds the plants, landforms, clouds and birds that the landscapes share. The mesh functions
 * take colours, and some a seed that varies the shape, and leave size and position to the caller.
 * AddBirds also places what it builds, as its three birds need matching offsets and phases.
 */
#include "content/environments/Props.h"

namespace corvenly::scenery {

MeshPtr Cloud(Color top, Color underside, int seed) {
    return BuildMesh([&](MeshBuilder& b) {
        RandomStream random(seed);
        // Seeds 1, 2 and 3 give 4, 5 and 3 puffs.
        const int puffs = 3 + seed % 3;
        for (int i = 0; i < puffs; ++i) {
            const float x = i - (puffs - 1) / 2.0f;
            // Puffs shrink away from the middle. With five, the outermost have x = 2 and a radius
            // of at least 1.05 - 0.56 = 0.49, so they still reach below the cut at -0.4 that gives
            // the cloud its flat base.
            const float radius = random.Range(1.05f, 1.35f) - 0.28f * std::abs(x);
            const auto shade = [&](Vec3 at) { return Lerp(underside, top, at.y * 1.3f + 0.55f); };
            b.Disc(radius, top, 18)
                .Warp([](Vec3 at) { return Vec3(at.x, std::max(at.y, -0.4f), 0); })
                .Paint(shade)
                .At(x * 0.95f, 0, radius * 0.3f);
        }
    });
}

MeshPtr Hill(Color foot, Color top) {
    return BuildMesh([&](MeshBuilder& b) {
        b.Lathe({{3, 0}, {2.2f, 0.42f}, {1.4f, 0.78f}, {0.7f, 0.95f}, {0, 1}}, top, 12)
            .Gradient(foot, top)
            .Scale(1, 1, 0.5f);
    });
}

MeshPtr Mountain(Color rock, Color cap, int seed) {
    return BuildMesh([&](MeshBuilder& b) {
        // The profile starts 0.1 below the origin, which buries the foot. The cap's band ends at
        // 2, well above the peak, so it covers everything over its lower edge; the tilted axis
        // makes that edge slope.
        b.Lathe({{1.1f, -0.1f}, {0.62f, 0.35f}, {0.33f, 0.64f}, {0, 1}}, rock, 7)
            .Roughen(0.1f, seed)
            .Band(0.58f, 2, cap, Normalized(Vec3(0.15f, 1, 0)))
            .Flat();
    });
}

MeshPtr RoundTree(Color shade, Color light) {
    return BuildMesh([&](MeshBuilder& b) {
        b.Frustum(0.3f, 0.18f, 2, kDarkWood, 5).At(0, 1, 0);
        b.Sphere(1.5f, light, 8).Gradient(shade, light).At(0, 3.3f, 0);
        b.Sphere(1.05f, light, 8).Gradient(shade, light).At(1, 2.5f, 0.4f).MirrorX();
    });
}

MeshPtr Pine(Color needles, Color frosting) {
    return BuildMesh([&](MeshBuilder& b) {
        b.Cylinder(0.22f, 1, kDarkWood, 5).At(0, 0.5f, 0);
        // Cones 2 high are set 1.15 apart, so each overlaps the one below by 0.85 and hides its
        // tip. The top one is centred at 4 and ends at 5.
        for (int tier = 0; tier < 3; ++tier)
            b.Cone(1.6f - 0.4f * tier, 2, needles, 8)
                .Band(-0.45f + 0.15f * tier, 1, frosting)
                .At(0, 1.7f + 1.15f * tier, 0);
    });
}

MeshPtr Bush(Color shade, Color light) {
    return BuildMesh([&](MeshBuilder& b) {
        b.Dome(0.8f, light, 8).Gradient(shade, light).Scale(1, 1.2f, 1);
        b.Dome(0.55f, light, 6).Gradient(shade, light).At(0.75f, 0, 0.2f).MirrorX();
    });
}

MeshPtr Rock(Color color, int seed) {
    return BuildMesh([&](MeshBuilder& b) {
        b.Sphere(0.7f, color, 6).Roughen(0.16f, seed).Flat().Scale(1.2f, 0.8f, 1).At(0, 0.2f, 0);
    });
}

MeshPtr Flower(Color petals, Color heart) {
    return BuildMesh([&](MeshBuilder& b) {
        // A petal reaches in to 0.046 - 0.032 = 0.014 from the middle, so the heart, with radius
        // 0.026 and set slightly higher, covers the inner ends.
        Decal(b, CircleOutline(0.032f, 6), petals).At(0, 0.04f, 0.046f).Around(5).Glow(0.3f);
        Decal(b, CircleOutline(0.026f, 6), heart).At(0, 0.046f, 0);
    });
}

MeshPtr Tuft(Color color) {
    return BuildMesh([&](MeshBuilder& b) {
        b.Cone(0.022f, 0.14f, color, 3)
            .Gradient(color, color.Shaded(1.25f))
            .Turn(24, 0, 0)
            .At(0, 0.06f, 0.04f)
            .Around(3);
    });
}

void AddBirds(Scenery& s, Vec3 center, Color color) {
    const MeshPtr bird = BuildMesh([&](MeshBuilder& b) {
        b.Sheet(MirroredOutline({{0, -0.12f}, {0.4f, 0.17f}, {1, 0.08f}, {0.42f, 0.36f}, {0, 0.08f}}), color);
    });
    // Each bird is further along, higher and smaller than the last. A phase step of 0.05 in a
    // round of 26 seconds puts them 1.3 seconds apart.
    for (int i = 0; i < 3; ++i)
        s.Place(bird, center + Vec3(i, 1.3f * i, 0), 0.9f - 0.12f * i)
            .Luminous()
            .Orbit(26, {9, 1, 0}, {0, 1.5f, 5}, 0.05f * i);
}

}  // namespace corvenly::scenery
