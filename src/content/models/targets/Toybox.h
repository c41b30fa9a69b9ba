#pragma once

#include "engine/render/MeshBuilder.h"

/// The paints and small parts that targets, shields and trophies share, and the targets' builders.
namespace corvenly::toybox {

inline constexpr Color kRed = Rgb(0xEE3B3B), kOrange = Rgb(0xFF8A1E), kYellow = Rgb(0xFFD335), kGreen = Rgb(0x4FC447),
                       kLeaf = Rgb(0x2F9B3C), kTeal = Rgb(0x22C3BC), kBlue = Rgb(0x2F86F0), kNavy = Rgb(0x27398A),
                       kPurple = Rgb(0x8B53DE), kPink = Rgb(0xFF8FBF), kCream = Rgb(0xFFF0D0), kSnow = Rgb(0xFAFAFF),
                       kInk = Rgb(0x27222F), kWood = Rgb(0xDDA05A), kDarkWood = Rgb(0x96592B), kSteel = Rgb(0xC2CEDC),
                       kIron = Rgb(0x66758C), kGold = Rgb(0xFFC52E);

/// A flat dot on a surface that faces `normal`.
MeshPart Spot(MeshBuilder& b, Vec3 at, Vec3 normal, float radius, Color color, int sides = 8);
/// A pair of dark bead eyes with a glint; `at` is the one on the +x side.
void BeadEyes(MeshBuilder& b, Vec3 at, float radius);
/// A pair of bulging white eyes with pupils that look ahead.
void GoogleEyes(MeshBuilder& b, Vec3 at, float radius);
/// A smile in the xy plane, centred on its lowest point.
MeshPart Smile(MeshBuilder& b, float width, float lineRadius, Color color);
/// A folded leaf that grows from the origin along +y and curls towards +z.
MeshPart Leaf(MeshBuilder& b, float length, float width, Color color);
/// A flat rectangle seen from +z.
MeshPart Patch(MeshBuilder& b, Vec2 size, Color color);
/// Rings of the colours, outermost first, seen from +z.
MeshPart Bullseye(MeshBuilder& b, float radius, const std::vector<Color>& colors, int sides);
/// A five-pointed star seen from +z.
MeshPart StarBadge(MeshBuilder& b, float radius, Color color);

void Pear(MeshBuilder& b);
void Apple(MeshBuilder& b);
void Pineapple(MeshBuilder& b);
void Melon(MeshBuilder& b);
void Watermelon(MeshBuilder& b);
void PumpkinBomb(MeshBuilder& b);
void WineBottle(MeshBuilder& b);
void BeerBottle(MeshBuilder& b);
void RoundBottle(MeshBuilder& b);
void ColaCan(MeshBuilder& b);
void BigCola(MeshBuilder& b);
void WineJar(MeshBuilder& b);

void BowlingPin(MeshBuilder& b);
void RubberBall(MeshBuilder& b);
void Basketball(MeshBuilder& b);
void Football(MeshBuilder& b);
void BaseballCap(MeshBuilder& b);
void ToyCar(MeshBuilder& b);
void Dinosaur(MeshBuilder& b);
void TeddyBear(MeshBuilder& b);
void PinkBear(MeshBuilder& b);
void FlyDoll(MeshBuilder& b);
void SpiderDoll(MeshBuilder& b);
void FrogDoll(MeshBuilder& b);
void Scarecrow(MeshBuilder& b);

void TargetDisc(MeshBuilder& b);
void FogBox(MeshBuilder& b);
void BulletSupply(MeshBuilder& b);
void FrisbeeBox(MeshBuilder& b);
void PetrolDrum(MeshBuilder& b);
void RoadCone(MeshBuilder& b);
void RecyclingBin(MeshBuilder& b);
void Mailbox(MeshBuilder& b);
void PrizeMachine(MeshBuilder& b);
void AlarmClock(MeshBuilder& b);
void Toaster(MeshBuilder& b);

}  // namespace corvenly::toybox
