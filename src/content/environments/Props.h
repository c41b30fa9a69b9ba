#pragma once

#include "content/environments/Scenery.h"
#include "content/models/targets/Toybox.h"

/// Things that stand in more than one landscape, life size. Each call builds a mesh that stands on its origin and faces
/// +z.
namespace corvenly::scenery {

using toybox::kBlue, toybox::kCream, toybox::kDarkWood, toybox::kGold, toybox::kGreen, toybox::kInk, toybox::kLeaf,
    toybox::kNavy, toybox::kOrange, toybox::kPink, toybox::kPurple, toybox::kRed, toybox::kSnow, toybox::kTeal,
    toybox::kWood, toybox::kYellow, toybox::Patch;

inline constexpr Color kLamplight = Rgb(0xFFE28A);

// Nature (NatureProps.cpp)

MeshPtr Cloud(Color top, Color underside, int seed);
/// 1 high and 6 wide.
MeshPtr Hill(Color foot, Color top);
/// 1 high.
MeshPtr Mountain(Color rock, Color cap, int seed);
MeshPtr RoundTree(Color shade, Color light);
/// `frosting` lies on each tier.
MeshPtr Pine(Color needles, Color frosting);
MeshPtr Bush(Color shade, Color light);
MeshPtr Rock(Color color, int seed);
MeshPtr Flower(Color petals, Color heart);
MeshPtr Tuft(Color color);
/// Three birds that wheel round a point.
void AddBirds(Scenery& s, Vec3 center, Color color);

// What people put up (FairProps.cpp). `glow` lights windows, doors and bulbs.

MeshPtr Tent(Color stripe, Color cloth, float glow = 0);
MeshPtr Booth(Color stripe, float glow = 0);
MeshPtr Carousel(Color stripe, float glow = 0);
MeshPtr Castle(Color wall, Color roof, float glow = 0);
MeshPtr Cottage(Color wall, Color roof, Color window);
MeshPtr Coaster(Color track, Color frame, float glow = 0);
/// 4 long, like the next two.
MeshPtr PicketFence(Color color);
MeshPtr RailFence(Color color);
/// A string of pennants, or with `lanterns` of lights, from a post.
MeshPtr Garland(Color post, bool lanterns);
MeshPtr BalloonBunch();
void AddHotAirBalloon(Scenery& s, Vec3 position, float scale, Color stripe, Color cloth);
/// At scale 1 it is 21 high.
void AddBigWheel(Scenery& s, Vec3 position, float scale, Color frame, float glow = 0);

}  // namespace corvenly::scenery
