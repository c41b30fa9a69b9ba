#pragma once

#include <functional>
#include <vector>

#include "engine/ui/RectTransform.h"

/// The one walk over the canvases that drawing, the pointer and the queries share, so that they always agree.
namespace corvenly {

class Canvas;
class Graphic;

inline const Rect kScreenRect{{0, 0}, {kScreenWidth, kScreenHeight}};

/// A map of the plane: where the axes and the origin go.
struct Affine {
    Vec2 x{1, 0}, y{0, 1}, origin{0};

    Vec2 Apply(Vec2 p) const { return origin + x * p.x + y * p.y; }
    /// Zero when the map is flat.
    Vec2 Unapply(Vec2 p) const;
    Rect Bounds(const Rect& rect) const;
    /// This map after `inner`.
    Affine After(const Affine& inner) const;
    float determinant() const { return x.x * y.y - x.y * y.x; }
};

/// From an object's own space to screen pixels, mirrored where the canvas is; without a canvas, as one at rest would
/// show it.
Affine ToScreen(const GameObject& object, const Canvas* canvas);
/// The mirror that a canvas puts over the object's place, if any: the identity when the canvas reads left to right.
Affine MirrorOver(const GameObject& object, const Canvas* canvas);

/// An object as the canvas shows it.
struct Shown {
    GameObject* object = nullptr;
    const Canvas* canvas = nullptr;
    const RectTransform* rectangle = nullptr;  ///< may be null
    const Graphic* graphic = nullptr;          ///< may be null
    Affine toScreen;
    Rect clip = kScreenRect;
    Color tint;  ///< of the groups and controls above
    bool catchesPointer = false;
    /// Its place is mirrored, so its graphic is drawn through `pictureMap`.
    bool mirrored = false;
    /// What the canvas puts over the places of the subtree; particles go through it.
    Affine mirror;

    /// Where the graphic's own space is drawn: as `toScreen`, turned back the right way round about the rectangle's
    /// middle in a mirrored place, unless the graphic flips with the layout.
    Affine pictureMap() const;
    /// The graphic stands in a mirrored place but is drawn the right way round, so that what aligns to one side of it,
    /// a text or a fill, goes to the other.
    bool turnedBack() const;

    /// Both need a rectangle.
    Rect visibleBox() const { return toScreen.Bounds(rectangle->rect()).Clipped(clip); }
    bool Covers(Vec2 screen) const;
};

enum class PressFeedback { Without, With };

/// Visits every active object of non-zero scale under a canvas, back to front. `visit` must not change the scene.
void WalkCanvases(PressFeedback feedback, const std::function<void(const Shown&)>& visit);

}  // namespace corvenly
