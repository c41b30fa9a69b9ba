/*
 * Models the bodies of six toy animals from simple solids and lists them with their colours,
 * sizes, speeds and scores. Every body function adds its parts around the middle of the trunk,
 * with y up and z towards the head. A part is shaped at its own origin, then turned, then moved,
 * and `MirrorX` comes after that to make the matching part on the other side. Shared helpers make
 * the trunk, head, ears, collar and markings.
 */
#include "content/creatures/AnimalModels.h"

#include "content/models/targets/Toybox.h"

namespace corvenly {
namespace {

using namespace toybox;

constexpr Color kPigSkin = Rgb(0xFFA3BE), kSnout = Rgb(0xF0709A), kFoxFur = Rgb(0xFF7A22), kDeerFur = Rgb(0xD08A48),
                kElephantSkin = Rgb(0x8FB4F0), kSoot = Rgb(0x554A66);
const Vec3 kHead{0, 0.26f, 0.52f};

// `girth` widens the trunk but never lengthens it. `Markings` repeats the 0.32 and 0.52 to find
// the skin, so the numbers must change in both places, and a body must pass the same girth to
// both.
void Trunk(MeshBuilder& b, Color color, float girth = 1) {
    b.Ellipsoid({0.32f * girth, 0.32f * girth, 0.52f}, color);
}

/// With its eyes on the sides, since the player sees it in profile.
void Head(MeshBuilder& b, Vec3 at, float radius, Color color) {
    b.Sphere(radius, color).At(at);
    // Nine tenths of the way out, so the eye is partly sunk. On the pig's head of 0.29 its centre
    // is at 0.261, and the white, 0.072 in radius, stands out by about 0.04.
    const Vec3 eye = at + Normalized(Vec3(0.72f, 0.32f, 0.6f)) * radius * 0.9f;
    b.Sphere(0.072f, kWhite, 6).At(eye).Glow(0.5f).MirrorX();
    // Shifted outwards by about 0.043, so the pupil breaks through the white by some 0.017 instead
    // of vanishing inside it.
    b.Sphere(0.046f, kInk, 6).At(eye + Vec3(0.035f, 0.005f, 0.025f)).Gloss().MirrorX();
}

void Ears(MeshBuilder& b, Vec3 at, Vec3 radii, float droop, Color color) {
    // `droop` is in degrees from upright: 55 leans the deer's ears out, 80 holds the cow's almost
    // level, and 120 lets the sheep's hang below the horizontal.
    b.Ellipsoid(radii, color, 6).Turn(0, 0, -droop).At(at).MirrorX();
}

void Collar(MeshBuilder& b, Vec3 at, float radius, Color color) {
    b.Torus(radius, 0.045f, color, 10, 4).Turn(55, 0, 0).At(at);
    // The offset grows with the radius, so the tag stays at the low front edge of a collar of any
    // size.
    b.Sphere(0.065f, kGold, 6).At(at + Vec3(0, -0.95f, 0.62f) * radius).Gloss();
}

/// Markings on both flanks, each given as (z, y, radius).
void Markings(MeshBuilder& b, std::initializer_list<Vec3> marks, float girth, Color color) {
    for (Vec3 mark : marks) {
        // Brings the mark to the scale of a unit sphere, so that the next line can solve for the x
        // at which the trunk's skin lies. The cow's first mark has z = -0.385 and y = 0.217 at a
        // radius of 0.368, which gives x = 0.33. The squares of z and y must not add up to more
        // than 1, or the root is not a number.
        const float radius = 0.32f * girth, z = mark.x / 0.52f, y = mark.y / radius;
        const float x = radius * std::sqrt(1 - z * z - y * y);
        // A flattened blob laid against the skin and sunk by 0.02. The exact normal of the trunk
        // would scale z by (radius / 0.52) squared, 0.50 for the cow and 0.27 for the deer; 0.4
        // serves both closely enough.
        b.Ellipsoid({mark.z, mark.z * 0.3f, mark.z}, color, 8)
            .Along({x, mark.y, mark.x * 0.4f})
            .At(x - 0.02f, mark.y, mark.x)
            .MirrorX();
    }
}

void Pig(MeshBuilder& b) {
    const Vec3 head{0, 0.12f, 0.48f};
    Trunk(b, kPigSkin, 1.2f);
    Head(b, head, 0.29f, kPigSkin);
    b.Cylinder(0.12f, 0.16f, kSnout, 8).Along(kForward).At(head + Vec3(0, -0.04f, 0.3f));
    // The snout is centred at 0.3 and 0.16 long, so it ends at 0.38. The nostrils sit 0.002 in
    // front of that, so that the two surfaces do not coincide.
    b.Disc(0.025f, kInk, 6).At(head + Vec3(0.045f, -0.04f, 0.382f)).MirrorX();
    b.Cone(0.11f, 0.2f, kSnout, 5).Turn(20, 0, -25).At(head + Vec3(0.16f, 0.28f, 0)).MirrorX();
    b.Tube(CurvePath({{0, 0.1f, -0.48f},
                      {0, 0.14f, -0.64f},
                      {0.03f, 0.27f, -0.64f},
                      {0.05f, 0.22f, -0.55f},
                      {0.07f, 0.16f, -0.74f}}),
           0.022f, kSnout, 4);
}

void Sheep(MeshBuilder& b) {
    // The wool replaces `Trunk`: three rings of five balls about the z axis. Balls in a ring are
    // 72 degrees apart and the middle ring is turned by 36, so its balls fill the gaps between
    // those of its neighbours.
    for (int ring = 0; ring < 3; ++ring)
        b.Sphere(ring == 1 ? 0.23f : 0.2f, kSnow, 8)
            .At(Euler(0, 0, 36.0f * ring) * Vec3(0, 0.19f, 0.26f * (ring - 1)))
            .Glow(0.25f)
            .Around(5, kForward);
    b.Sphere(0.13f, kSnow, 6).At(0, 0.12f, -0.5f);
    Head(b, kHead, 0.22f, kSoot);
    b.Ellipsoid({0.13f, 0.12f, 0.17f}, kSoot, 8).At(kHead + Vec3(0, -0.07f, 0.15f));
    b.Sphere(0.15f, kSnow, 8).At(kHead + Vec3(0, 0.18f, -0.05f)).Glow(0.25f);
    Ears(b, kHead + Vec3(0.25f, 0.02f, -0.05f), {0.04f, 0.12f, 0.06f}, 120, kPink);
}

void Cow(MeshBuilder& b) {
    Trunk(b, kSnow, 1.15f);
    Markings(b, {{-0.2f, 0.08f, 0.17f}, {0.15f, -0.08f, 0.13f}, {0.08f, 0.27f, 0.12f}}, 1.15f, kInk);
    Head(b, kHead, 0.26f, kSnow);
    b.Ellipsoid({0.2f, 0.15f, 0.16f}, kPigSkin, 8).At(kHead + Vec3(0, -0.1f, 0.21f));
    b.Cone(0.05f, 0.2f, kGold, 5).Turn(10, 0, -22).At(kHead + Vec3(0.14f, 0.3f, 0)).MirrorX();
    Ears(b, kHead + Vec3(0.28f, 0.1f, -0.08f), {0.04f, 0.11f, 0.07f}, 80, kInk);
    Collar(b, {0, 0.1f, 0.4f}, 0.26f, kRed);
    // The radii run along the path: thin at first, swelling to 0.06 for the tuft and closing at 0.
    b.TaperedTube({{0, 0.16f, -0.46f}, {0, 0.14f, -0.62f}, {0, 0, -0.72f}, {0, -0.1f, -0.76f}},
                  {0.02f, 0.02f, 0.06f, 0}, kInk, 5);
}

void Fox(MeshBuilder& b) {
    Trunk(b, kFoxFur, 0.82f);
    b.Sphere(0.2f, kSnow, 8).At(0, -0.02f, 0.36f);
    Head(b, kHead, 0.25f, kFoxFur);
    b.Cone(0.15f, 0.32f, kSnow, 8).Along(kForward).At(kHead + Vec3(0, -0.07f, 0.28f));
    b.Sphere(0.045f, kInk, 6).At(kHead + Vec3(0, -0.06f, 0.43f)).Gloss();
    b.Cone(0.11f, 0.28f, kFoxFur, 5)
        .Band(0.02f, 0.2f, kInk)
        .Turn(0, 0, -14)
        .At(kHead + Vec3(0.14f, 0.3f, -0.03f))
        .MirrorX();
    // The profile gives radius and height from the root of the tail to its tip at 0.72. The turn
    // tips it backwards and up, so it ends about 0.61 behind its root and 0.38 above it.
    b.Lathe({{0.04f, 0}, {0.17f, 0.24f}, {0.17f, 0.44f}, {0, 0.72f}}, kFoxFur, 8)
        .Band(0.46f, 0.8f, kSnow)
        .Turn(-58, 0, 0)
        .At(0, 0.05f, -0.42f);
}

void Deer(MeshBuilder& b) {
    const Vec3 head{0, 0.5f, 0.52f};
    Trunk(b, kDeerFur, 0.85f);
    Markings(b, {{-0.25f, 0.1f, 0.06f}, {-0.05f, 0.15f, 0.06f}, {0.13f, 0.08f, 0.06f}, {-0.1f, 0, 0.05f}}, 0.85f,
             kCream);
    // This head sits at 0.5 instead of the usual 0.26, too high to touch the trunk, so a neck has
    // to join them.
    b.Rod({0, 0.05f, 0.3f}, head, 0.12f, kDeerFur);
    Head(b, head, 0.21f, kDeerFur);
    b.Ellipsoid({0.11f, 0.1f, 0.16f}, kCream, 8).At(head + Vec3(0, -0.06f, 0.17f));
    b.Sphere(0.045f, kInk, 6).At(head + Vec3(0, -0.03f, 0.32f)).Gloss();
    Ears(b, head + Vec3(0.2f, 0.13f, -0.1f), {0.04f, 0.12f, 0.06f}, 55, kDeerFur);
    const Vec3 fork = head + Vec3(0.13f, 0.36f, -0.05f);
    b.Rod(head, fork, 0.028f, kCream, 4).MirrorX();
    // Three prongs from the fork, shorter the further they lean: they rise by 0.12, 0.22 and 0.14.
    for (float z : {-0.2f, 0.0f, 0.16f})
        b.TaperedTube({fork, fork + Vec3(0.04f, 0.22f - std::abs(z) / 2, z)}, {0.028f, 0.012f}, kCream, 4).MirrorX();
    Collar(b, {0, 0.26f, 0.4f}, 0.14f, kTeal);
    b.Ellipsoid({0.06f, 0.11f, 0.06f}, kSnow, 6).Turn(-35, 0, 0).At(0, 0.18f, -0.5f);
}

void Elephant(MeshBuilder& b) {
    Trunk(b, kElephantSkin, 1.25f);
    // A blanket that follows the trunk, whose radius is 0.4 at this girth, from just outside:
    // 0.415 around the middle, and 0.36 at the back edge where the trunk has narrowed to 0.35. A
    // larger girth would push the skin through it.
    b.Lathe({{0.36f, -0.25f}, {0.415f, -0.16f}, {0.415f, 0.1f}, {0.38f, 0.19f}}, kRed)
        .Band(-0.25f, -0.18f, kGold)
        .Band(0.12f, 0.19f, kGold)
        .Along(kForward);
    // Turned to face sideways and set at 0.42, just clear of the blanket's 0.415.
    StarBadge(b, 0.12f, kYellow).Turn(0, 90, 0).At(0.42f, 0.02f, -0.03f).MirrorX();
    Head(b, kHead, 0.3f, kElephantSkin);
    b.Ellipsoid({0.04f, 0.25f, 0.19f}, kPigSkin, 8).Turn(0, -32, 0).At(kHead + Vec3(0.33f, 0.03f, -0.14f)).MirrorX();
    b.TaperedTube(CurvePath({{0, 0.22f, 0.72f}, {0, 0.12f, 0.92f}, {0, 0.24f, 1.06f}, {0, 0.42f, 1.05f}}),
                  {0.11f, 0.055f}, kElephantSkin);
    b.Cone(0.12f, 0.26f, kYellow, 8).Band(-0.04f, 0.02f, kRed).At(kHead + Vec3(0, 0.4f, 0));
    b.Rod({0, 0.12f, -0.48f}, {0, -0.05f, -0.66f}, 0.022f, kElephantSkin, 4);
}

// The smaller and quicker an animal, the more it pays.
constexpr AnimalModel kAnimals[] = {
    {"Pig", Pig, kPigSkin, kSnout, 0.3f, 0.09f, 0.95f, 2.4f, 3},
    {"Sheep", Sheep, kSoot, kInk, 0.38f, 0.06f, 0.95f, 2.4f, 3},
    {"Cow", Cow, kSnow, kInk, 0.4f, 0.085f, 1.15f, 2.1f, 2},
    {"Fox", Fox, kFoxFur, kInk, 0.38f, 0.055f, 0.85f, 3, 5},
    {"Deer", Deer, kDeerFur, kInk, 0.56f, 0.05f, 0.95f, 2.8f, 4},
    {"Elephant", Elephant, kElephantSkin, kCream, 0.36f, 0.13f, 1.25f, 2, 2},
};

}  // namespace

// The span views a table that lasts as long as the program, so references to its entries may be
// kept, as the builders in `RegisterAnimals` do.
std::span<const AnimalModel> AnimalModels() {
    return kAnimals;
}

}  // namespace corvenly
