#pragma once

#include <vector>

#include "engine/ui/Atlas.h"
#include "engine/ui/CanvasWalk.h"

namespace corvenly {

class DrawList2D;
class SvgPicture;
struct TurnedRaster;

/// One side of a line.
struct HalfPlane {
    Vec2 point;
    Vec2 inward;
};
/// The convex area inside all of them; everything when there are none.
using Cut = std::vector<HalfPlane>;

/// Draws for one graphic, in that object's own space and under the tint and the clip it inherits.
class Painter {
public:
    Painter(DrawList2D& list, Atlas& atlas, const Shown& shown)
        : list_(list), atlas_(atlas), shown_(shown), map_(shown.pictureMap()) {}

    Atlas& atlas() const { return atlas_; }
    /// The graphic stands in a mirrored place, drawn the right way round: what aligns to one side goes to the other.
    bool turnedBack() const { return shown_.turnedBack(); }
    /// How finely to rasterise. It changes in coarse steps, so that a scale tween seldom asks for a new raster.
    float texelsPerUnit() const;
    bool Sees(const Rect& rect) const;
    /// The nearest point on a corner of a real pixel, when the object is upright and drawn texel for pixel.
    Vec2 Snapped(Vec2 point) const;
    void Draw(const Region& region, const Rect& rect, Color color, const Cut& cut = {});
    /// When the object is turned, neither stretched nor mirrored, draws the picture over `rect` as an upright box of
    /// the screen's pixels rasterised turned, and says so; a software rasteriser copies such a box by rows, and a
    /// turned quad pixel by pixel. Not while the turn or the size keeps changing, which would rasterise it at every
    /// frame.
    bool DrawTurned(const SvgPicture& picture, const Rect& rect, Color color, TurnedRaster& last);

private:
    DrawList2D& list_;
    Atlas& atlas_;
    const Shown& shown_;
    Affine map_;  ///< from the graphic's own space to the screen
};

/// Adds every canvas's graphics and particles to the list.
void PaintCanvases(DrawList2D& list);

}  // namespace corvenly
