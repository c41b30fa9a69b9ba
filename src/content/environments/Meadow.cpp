/*
 * Plans a fairground on a summer lawn: Meadow sets the few look values that differ from the
 * defaults, lays the painted ground, then adds fences, rides, greenery, hills and sky. The painted
 * ring and path are positioned from the same constants that Litter uses to keep flowers away, so
 * both move together if the lookout or the first line moves.
 */
#include "content/environments/Props.h"

namespace corvenly::scenery {
namespace {

/// A mown lawn, with a carpeted path that opens into a sawdust ring round the first line.
void PaintLawn(MeshBuilder& b) {
    const Color sawdust = Rgb(0xF7DC9B);
    // Bands 1.5 deep repeat at steps of 3, so mown and plain grass get equal widths.
    Strip(b, {-60, 22}, {60, 23.5f}, Rgb(0x8BD650)).Repeat(20, {0, 0, -3});
    Strip(b, {-0.85f, 8}, {0.85f, 26}, sawdust, 2).At(kLookout.x, 0, 0);
    const Vec3 ring = kFirstLine;
    Decal(b, CircleOutline(kRingRadius, 32), sawdust, 2).At(ring);
    // The mark is first moved to the ring and then copied about the ring's centre. Sixteen copies
    // at radius 4.2 are about 1.65 apart, twice the mark's width of 0.82, which leaves gaps as
    // wide as the marks.
    Decal(b, {{-0.41f, 4.2f}, {0.41f, 4.2f}, {0.37f, 3.75f}, {-0.37f, 3.75f}}, kRed, 3).At(ring).Around(16, kUp, ring);
    // The star's points reach 3.4 and the red marks begin at 3.75, so the two can share layer 3
    // without overlapping.
    Decal(b, StarOutline(3.4f, 2.2f, 12), Rgb(0xFFC85C), 3).At(ring);
    Decal(b, StarOutline(0.42f, 0.2f), Rgb(0xFFF3CF), 3).At(kLookout.x, 0, 12.2f).Repeat(8, {0, 0, 1.5f});
}

}  // namespace

void Meadow(Scenery& s) {
    s.look.towardsSun = {0.25f, 0.8f, 0.65f};
    s.look.fogEnd = 330;
    s.Ground(Rgb(0x79C944), PaintLawn);
    // Meshes are taken in turn, so listing the tuft twice makes it two in five. The lane of 0.95
    // is a little wider than the path's half width of 0.85.
    s.Litter({Flower(kWhite, kGold), Tuft(Rgb(0x55B03A)), Flower(kPink, kYellow), Tuft(Rgb(0x55B03A)),
              Flower(kYellow, kOrange)},
             170, 0.95f);
    s.Enclose(PicketFence(kSnow));
    s.Enclose(Garland(kCream, false));

    AddBigWheel(s, Spot(10.5f, 92), 1.3f, Rgb(0xFF7FA8));
    s.Place(Tent(kRed, kCream), Spot(-11, 58), 1.7f);
    s.Place(Tent(kBlue, kCream), Spot(14, 52));
    s.Place(Tent(kPurple, kYellow), Spot(-40, 36), 1.15f);
    s.Place(Tent(kTeal, kCream), Spot(44, 46), 1.4f);
    s.Place(Carousel(kPink), Spot(29, 38)).Spin(kUp, 18);
    s.Place(Coaster(kOrange, kSnow), Spot(-26, 85), 1.3f);
    s.Place(Castle(kCream, kRed), Spot(29, 120), 1.8f);
    s.Place(Booth(kOrange), Spot(1.5f, 47));
    s.Place(Booth(kTeal), Spot(-19, 40));
    s.Place(Booth(kBlue), Spot(-29, 33));
    s.Place(Booth(kRed), Spot(41, 25));
    const MeshPtr balloons = BalloonBunch();
    for (float bearing : {-33.0f, -14.0f, 21.0f}) s.Place(balloons, Spot(bearing, 37));

    s.Scatter({Bush(kLeaf, kGreen), Bush(kLeaf, Rgb(0x9BDD4A))}, 16, {-52, 52}, {36, 41}, {0.9f, 1.4f});
    // The bearings go 2 degrees past the field of regard, so the row of trees doesn't stop short
    // of the edge of the view.
    s.Scatter(
        {RoundTree(kLeaf, Rgb(0x86DB4B)), RoundTree(Rgb(0x23905A), kGreen), RoundTree(Rgb(0xF078AA), Rgb(0xFFC4DD))},
        30, {-54, 54}, {66, 84}, {1.1f, 1.7f});
    s.Scatter({Hill(Rgb(0x5DB94C), Rgb(0x9ADF5C)), Hill(Rgb(0x45A85A), Rgb(0x7CCF5E))}, 9, {-58, 58}, {140, 165},
              {10, 16});
    s.Scatter({Hill(Rgb(0x4BA58A), Rgb(0x62B996))}, 6, {-60, 60}, {230, 250}, {26, 36});
    s.Clouds(kWhite, Rgb(0xCFE6FF), 17);
    AddHotAirBalloon(s, Spot(-9.5f, 90, 25), 1.3f, kOrange, kYellow);
    AddHotAirBalloon(s, Spot(37, 80, 24), 1.1f, kPurple, kCream);
    AddHotAirBalloon(s, Spot(-36, 110, 30), 1.2f, kRed, kCream);
    AddBirds(s, Spot(8, 70, 26), kWhite);
}

}  // namespace corvenly::scenery
