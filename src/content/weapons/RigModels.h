#pragma once

#include "engine/render/Mesh.h"

namespace corvenly::models {

/// A gloved right hand and its sleeve, closed round a grip at the origin, with the barrel along +z.
MeshPtr GripHand();
/// A left hand that cups a barrel at the origin from below.
MeshPtr ForeHand();
/// What is seen through a rifle's scope, flat, facing +z, with half the screen's width as its unit: its solid rings,
/// and its hairs with their see-through edges and the dot in the middle.
MeshPtr ScopeRings();
MeshPtr ScopeHairs();
/// About 0.16 long, pointing along +z, with its tip at the origin.
MeshPtr Bullet();

}  // namespace corvenly::models
