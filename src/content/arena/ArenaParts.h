#pragma once

#include "content/arena/Arena.h"

/// What `BuildArena` is made of.
namespace corvenly::arena {

/// Each hands the field its templates of one sort.
void SetPieceTemplates(SpwanLittleBoll_2D& field);
void SetFenceTemplates(SpwanLittleBoll_2D& field);
void SetEffectTemplates(SpwanLittleBoll_2D& field);

/// The size of a canvas unit in the world.
inline constexpr float kWorldPerUnit = 1 / Canvas::kUnitsPerWorldUnit;
/// Where a fence layout's root comes to be, and how high the layouts' parent must stand for that.
inline constexpr float kLayoutX = 347, kLayoutY = 70;
inline constexpr float kLayoutParentY = kLayoutY + 1179;

/// A bomb's explosion: a fireball of a radius and, unless their width is 0, four beams. Canvas units.
Template Explosion(std::string name, float radius, float beamWidth, Color color);
/// A bar of light with a white core.
kit::Node AddBeam(kit::Node parent, std::string name, Vec2 size, Color color);

}  // namespace corvenly::arena
