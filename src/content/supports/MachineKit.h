#pragma once

#include "content/supports/SupportKit.h"

/// The larger pieces that the fairground machines share. What turns does so about z, facing the player: frames stand at
/// `kFrameZ`, each moving part a little in front of what carries it, and the targets in front of all.
namespace corvenly::parts {

inline constexpr Color kPink = Rgb(0xFF6FAE), kSky = Rgb(0x7FD4FF), kLamp = Rgb(0xFFF2A8);

inline constexpr float kFrameZ = -0.55f;
/// Seats may be up to 0.86 above or below this height.
inline constexpr float kAxleY = 1.75f;
inline constexpr float kRailTop = 0.14f;
inline constexpr float kBeamY = 2.72f;
/// The size of a target that is carried round.
inline constexpr float kRiderScale = 0.9f;

/// A point of the xy plane; 0 degrees is +x and 90 is straight up.
Vec3 Polar(float radius, float degrees, float z = 0);

// Shapes for a machine's own meshes.

/// Light bulbs that face +z, on a circle.
MeshPart BulbRing(MeshBuilder& b, float radius, float z, int count);
/// A flat star that faces +z.
MeshPart Star(MeshBuilder& b, float radius, Color color = kGold);
/// Boxes for `Solid` that fit a disc facing +z.
std::vector<Bounds> DiscBoxes(float radius, float depth);

// Frames. Each spans the line at `kFrameZ`.

/// A track on the deck, with a buffer at each end.
void Track(GameObject& parent, Color color, float z = kFrameZ);
/// Two posts and a beam at `kBeamY`, under a scalloped awning.
void Gantry(GameObject& parent, Color color);
/// Two straddling legs from the deck up to an axle.
void Trestle(GameObject& parent, Vec3 axle, float halfSpread, Color color);
/// A pole with a pennant.
void Flagpole(GameObject& parent, Vec3 foot, float height, Color color);

// Moving parts, centred on their parent.

/// A finned motor drum.
void Motor(GameObject& parent, Color color, float radius = 0.2f);
/// A sled on the track, with a mast up to `parent`, which stands `height` above the deck. It stays upright when the
/// parent turns.
void Sled(GameObject& parent, float height, Color color, float behind = 0);
/// A level bar with round ends and bulbs.
void Bar(GameObject& parent, float halfLength, Color color);
/// A disc of coloured wedges in a rim of bulbs.
void PrizeWheel(GameObject& parent, float radius, Color rim, const std::vector<Color>& colors);
/// An eight-sided ring with `spokes` spokes, the first at 45 degrees.
void Octagon(GameObject& parent, float radius, Color color, int spokes = 4);

/// A gondola that stays upright, with its target's middle about in front of `pivot`.
void Seat(PoleControl& support, GameObject& parent, Vec3 pivot);
/// `count` seats evenly on a circle.
void Seats(PoleControl& support, GameObject& parent, int count, float radius, float firstDegrees = 0);
/// A slot that stays upright by itself, for the classes that want their slots straight on the turning part.
GameObject& UprightSlot(GameObject& parent, Vec3 position, float scale = kRiderScale);
/// The two slots of the twin that a machine's single form leaves out.
void TwinSlots(PoleControl& support, GameObject& hiddenTwin);

/// A `Glide` without a start delay, for parts that keep pace with one another or with their wheels.
PoleMove& Drive(GameObject& object, eAxis axis, float reach, float period);

}  // namespace corvenly::parts
