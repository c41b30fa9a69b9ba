#pragma once

#include "engine/render/ScreenSpace.h"
#include "engine/ui/RectTransform.h"

namespace corvenly {

/// The root of a tree of widgets, drawn over the 3D picture in hierarchy order. Adding it makes its object a
/// 1080 x 1920 rectangle of scale 0.01, which belongs at the world origin. Canvases do not nest.
///
/// A subtree that is inactive or has scale 0 is not drawn and takes no taps.
///
/// When the UI system reads right to left, the canvas is shown mirrored: every rectangle takes its mirrored place, as
/// if its anchors, pivot and position were mirrored, so rows run from the right and tracks fill from the right, and the
/// pointer follows. Graphics are still drawn the right way round, texts aligned to the other side.
class Canvas final : public Widget, public ScreenSpace {
public:
    static constexpr float kUnitsPerWorldUnit = 100;

    /// Higher ones are drawn later and tapped first; of equals, the one enabled later.
    int sortOrder = 0;

    /// From now on the picture shifts as if seen by `camera` whenever that leaves its present local x and y.
    void SetCamera(GameObject* camera);

    /// Screen pixels from the bottom left.
    Vec2 WorldToScreen(Vec3 world) const;
    Vec3 ScreenToWorld(Vec2 screen) const;

private:
    void OnAttach() override;
    void OnEnable() override;
    void OnDisable() override;
    Vec2 cameraOffset() const;

    Ref<GameObject> camera_;
    Vec2 cameraRest_{0};
};

/// The running canvases, back to front.
std::vector<Canvas*> Canvases();

/// A screen point in the own space of an object under a canvas.
Vec2 ScreenToLocal(const GameObject& object, Vec2 screen);
/// The screen box around a rectangle.
Rect ScreenRect(const RectTransform& rectangle);

/// Keeps a subtree the right way round on a mirrored canvas: the whole moves to its mirrored place, as one picture
/// would, and nothing inside it moves or turns. For pictures of things that are made of parts, such as a play field.
class Unmirrored final : public Component {};

/// Inside a subtree kept the right way round, mirrors its own subtree again, about the middle of the kept picture:
/// for a control that sits on a picture but belongs to the screen's layout, such as the close button of a cabinet,
/// which then stands in the same corner as every other close button.
class MirroredInside final : public Component {};

/// Fades a subtree, or takes it away from the pointer.
class CanvasGroup final : public Widget {
public:
    float alpha = 1;
    /// When false the controls below do not answer, but still cover what is behind them.
    bool interactable = true;
    /// When false taps pass through the whole subtree.
    bool blocksRaycasts = true;
};

/// Clips the drawing and the taps of its descendants to the screen box around its rectangle.
class RectMask final : public Widget {};

}  // namespace corvenly
