#pragma once

#include "engine/render/Mesh.h"

/// The plane mode's art. The course runs along +x through a canyon.
namespace corvenly::flight {

// The free space of the canyon.
inline constexpr float kHalfWidth = 56;
inline constexpr float kFloor = -50;
inline constexpr float kCeiling = 46;
inline constexpr float kSegmentLength = 180;

inline constexpr float kSweeperRadius = 7;
inline constexpr float kLaserRadius = 5;
inline constexpr float kBarrierHeight = 30;

/// A biplane with its nose along +z and a span of 19.
MeshPtr Biplane();
/// Turns about z.
MeshPtr Propeller();

inline constexpr int kCanyonLooks = 3;
/// One segment of cliffs, river and bunting, from x = 0; any two join up.
MeshPtr Canyon(int look);
/// The two towers and the beam that hold a gate, about x = 0.
MeshPtr GateFrame();
/// Each of these is centred on its origin.
MeshPtr LaserPillar();
MeshPtr SweeperPillar(int look);
/// A striped board across the way through a gate.
MeshPtr Barrier(float width);
/// The ring that marks the way through.
MeshPtr Hoop();

}  // namespace corvenly::flight
