#pragma once

#include <string>
#include <vector>

#include "content/supports/Range.h"
#include "engine/render/MeshBuilder.h"
#include "targetmode/levels/LineKinds.h"
#include "targetmode/supports/PoleControl.h"

/// The pieces that supports are made of, with the tags, layers and records that bullets and the aim rely on. Positions
/// are local to the parent; a support stands on y = 0, faces +z and keeps to the `envelope`.
///
///     RegisterTemplate(ModelPath("单个摇摆支架"), [](GameObject& root) {
///         auto& support = root.Add<SwingPoleControl>();
///         parts::Base(root, {});
///         parts::Pole(root, {}, {0, 1.5f, 0});
///         GameObject& arm = root.AddChild("小圆盘1", {0, 1.5f, 0.2f});
///         parts::Rock(arm, eAxis::z, 25, 4);
///         parts::Hub(arm, {}, 0.2f);
///         support.diban.push_back(parts::Slot(arm, {1, 0, 0.3f}));
///     });
///
/// Keep solids behind or below the targets, and a support's own meshes under about 1,500 triangles.
namespace corvenly::parts {

inline constexpr Color kRed = Rgb(0xE8423F), kCream = Rgb(0xFFF4DC), kGold = Rgb(0xFFC533), kBlue = Rgb(0x2F8FE8),
                       kTeal = Rgb(0x1FBFAE), kPurple = Rgb(0x8E5BE0), kOrange = Rgb(0xFF8A2A), kGreen = Rgb(0x58C04A),
                       kSteel = Rgb(0xB4C0D0), kNavy = Rgb(0x33406B), kWood = Rgb(0xD99A55), kRubber = Rgb(0x3A3A48);

/// The key under which `MeshOnce` keeps a shape of these sizes and colours.
std::string MeshKey(std::string_view shape, Vec2 size, const std::vector<Color>& colors);
/// A flat disc that faces +z, in `count` wedges that take the colours in turn.
MeshPart Wedges(MeshBuilder& b, float radius, int count, const std::vector<Color>& colors);

/// A mesh that bullets pass through: ropes, flags, rotor blades.
GameObject& Trim(GameObject& parent, std::string name, MeshPtr mesh, Vec3 position = {});
/// A mesh that stops bullets and shatters with the support. Its collider is the box round the mesh, unless `boxes`
/// gives a closer fit, as a ring or a frame needs.
GameObject& Solid(GameObject& parent, std::string name, MeshPtr mesh, Vec3 position = {},
                  const std::vector<Bounds>& boxes = {});

/// A solid rod, striped with cream unless `striped` is off.
GameObject& Pole(GameObject& parent, Vec3 from, Vec3 to, Color color = kRed, float radius = 0.06f, bool striped = true);
/// A solid disc that faces +z, with a star that shows it turning.
GameObject& Hub(GameObject& parent, Vec3 position, float radius = 0.2f, Color color = kBlue);
/// A solid round foot, 0.3 high, for a pole to stand in.
GameObject& Base(GameObject& parent, Vec3 position, float radius = 0.4f, Color color = kBlue);
/// An iron weight, 0.3 across, that breaks after a few hits.
GameObject& Pedestal(GameObject& parent, Vec3 position);

inline constexpr float kWheelRadius = 0.18f;
inline constexpr float kChassisHeight = 0.45f;
/// A solid cart, 0.6 deep, that rolls along x. The rotators of its wheels, which are its direct children, are added to
/// `wheels`; unreversed, they roll towards -x at `unitsPerSecond`, which may be negative.
GameObject& Chassis(GameObject& parent, std::string name, Vec3 position, float length, Color color, MoverList& wheels,
                    float unitsPerSecond = 0.6f);

/// A slot for `PoleControl::diban`. Its target stands on its origin and is at most 0.72 x `scale` high and wide. Child
/// 0 is the holder, which shows nothing until the slot is filled; with `plate`, child 1 is the breakable plate below.
GameObject& Slot(GameObject& parent, Vec3 position, float scale = 1, bool plate = true, std::string name = "底板");
/// Gives an object a `DamBoardInfo` and the eight boards, which stand on its origin or with `hanging` hang from it.
void MakeShield(GameObject& object, bool hanging);
/// Gives an object the twelve trophies as its children, all hidden.
void MakeTrophy(GameObject& object);

/// Shapes for a mesh: a rod with cream stripes, and a row of `count` lit bulbs.
MeshPart StripedRod(MeshBuilder& b, Vec3 from, Vec3 to, float radius, Color color, float stripe = 0.3f);
void Bulbs(MeshBuilder& b, Vec3 from, Vec3 to, int count, float radius = 0.05f);

// Movers in seconds and degrees. Each is added stopped, for its support to start.

/// Along a sine, `reach` to either side.
PoleMove& Glide(GameObject& object, eAxis axis, float reach, float period);
/// At an even pace, `reach` to either side.
PoleMove& Shuttle(GameObject& object, eAxis axis, float reach, float period);
/// Along a sine, `degrees` to either side.
PoleRotate& Rock(GameObject& object, eAxis axis, float degrees, float period);
/// Round and round.
PoleRotate& Spin(GameObject& object, eAxis axis, float degreesPerSecond);
/// Keeps the object upright while what carries it turns, like a gondola. It is added playing.
PoleRotate& KeepLevel(GameObject& object);

}  // namespace corvenly::parts
