#pragma once

#include "engine/scene/Math.h"

namespace corvenly {

/// Draws a thin world-space line through the screen cameras, in this frame only.
void DrawLine(Vec3 from, Vec3 to, Color color);

/// A developer's line, which shows only after `ShowDebugLines(true)`.
void DrawDebugLine(Vec3 from, Vec3 to, Color color);
void ShowDebugLines(bool shown);

}  // namespace corvenly
