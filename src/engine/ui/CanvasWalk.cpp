#include "engine/ui/CanvasWalk.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Scroller.h"
#include "engine/ui/UiSystem.h"

namespace corvenly {
namespace {

/// What an object hands down to its children.
struct Inherited {
    Rect clip = kScreenRect;
    Color tint;
    Affine squeeze;  ///< of the pressed controls above, on the screen
    bool blocksRaycasts = true;
    bool rightToLeft = false;
    Affine mirror;          ///< over the places below, before the squeeze
    bool mirrored = false;  ///< `mirror` is a mirror, not yet straightened by a subtree above
};

/// From the screen's left-to-right picture to the right-to-left one.
const Affine kMirror{{-1, 0}, {0, 1}, {kScreenWidth, 0}};

/// Flips x about a vertical line.
Affine FlipAbout(float x) {
    return {{-1, 0}, {0, 1}, {2 * x, 0}};
}

/// The object's place in the left-to-right picture.
Affine LaidOut(const GameObject& object, const Canvas* canvas) {
    constexpr float kScale = Canvas::kUnitsPerWorldUnit;
    const Mat4& world = object.localToWorld();
    const Vec2 origin = canvas ? canvas->WorldToScreen(world[3]) : Vec2(world[3]) * kScale + kScreenRect.center();
    return {Vec2(world[0]) * kScale, Vec2(world[1]) * kScale, origin};
}

/// The mirror, moved so that it keeps the object's subtree the right way round about its middle.
Affine Straightened(const GameObject& object, const Affine& laidOut) {
    const auto* rectangle = object.Get<RectTransform>();
    const Vec2 middle = laidOut.Apply(rectangle ? rectangle->rect().center() : Vec2(0));
    return kMirror.After(FlipAbout(middle.x));
}

template <class Mark>
bool Marked(const GameObject& object) {
    const auto* mark = object.Get<Mark>();
    return mark && mark->enabled();
}

/// Hands the mirror of a place down to its subtree: a kept subtree only moves across, as one picture, and a mirrored
/// one inside it takes the whole mirror again. Once the kept picture has moved across, the mirror of the screen is the
/// mirror about the picture's own middle.
void Descend(const GameObject& object, const Affine& laidOut, Affine& mirror, bool& mirrored) {
    if (mirrored && Marked<Unmirrored>(object)) {
        mirror = Straightened(object, laidOut);
        mirrored = false;
    } else if (!mirrored && Marked<MirroredInside>(object)) {
        mirror = kMirror;
        mirrored = true;
    }
}

/// The running widgets of one object.
struct Widgets {
    const RectTransform* rectangle = nullptr;
    const Graphic* graphic = nullptr;
    const Control* control = nullptr;
    const CanvasGroup* group = nullptr;
    const Scroller* scroller = nullptr;
    const RectMask* mask = nullptr;

    explicit Widgets(const GameObject& object) {
        for (const auto& component : object.components()) {
            auto* widget = component->running() ? dynamic_cast<const Widget*>(component.get()) : nullptr;
            if (widget)
                Take(widget, graphic) || Take(widget, control) || Take(widget, group) || Take(widget, scroller) ||
                    Take(widget, mask);
        }
        rectangle = object.Get<RectTransform>();
    }

    template <class T>
    static bool Take(const Widget* widget, const T*& slot) {
        auto* match = dynamic_cast<const T*>(widget);
        if (match) slot = match;
        return match;
    }
};

struct Walk {
    const Canvas& canvas;
    PressFeedback feedback;
    const std::function<void(const Shown&)>& visit;

    void Enter(GameObject& object, Inherited state) const {
        if (!object.activeInHierarchy() || object.localScale().x == 0 || object.localScale().y == 0) return;
        const Widgets widgets(object);
        Affine placed = LaidOut(object, &canvas);
        if (state.rightToLeft) {
            Descend(object, placed, state.mirror, state.mirrored);
            placed = state.mirror.After(placed);
        }
        if (widgets.group) {
            state.tint.a *= Clamp01(widgets.group->alpha);
            state.blocksRaycasts &= widgets.group->blocksRaycasts;
        }
        if (widgets.control && feedback == PressFeedback::With) {
            const float scale = widgets.control->drawnScale();
            const Vec2 center = placed.Apply(widgets.rectangle->rect().center());
            state.squeeze = state.squeeze.After({{scale, 0}, {0, scale}, center * (1 - scale)});
            state.tint = state.tint * widgets.control->drawnTint();
        }

        const bool catches = widgets.control || widgets.scroller || (widgets.graphic && widgets.graphic->raycastTarget);
        const Shown shown{&object,
                          &canvas,
                          widgets.rectangle,
                          widgets.graphic,
                          state.squeeze.After(placed),
                          state.clip,
                          state.tint,
                          catches && state.blocksRaycasts,
                          state.mirrored,
                          state.mirror};
        visit(shown);

        if (widgets.mask) state.clip = shown.visibleBox();
        for (GameObject* child : object.children()) Enter(*child, state);
    }
};

}  // namespace

Vec2 Affine::Unapply(Vec2 p) const {
    const float area = determinant();
    if (area == 0) return Vec2(0);
    p -= origin;
    return Vec2(p.x * y.y - p.y * y.x, p.y * x.x - p.x * x.y) / area;
}

Rect Affine::Bounds(const Rect& rect) const {
    const Vec2 center = Apply(rect.center());
    const Vec2 reach = (glm::abs(x) * rect.size().x + glm::abs(y) * rect.size().y) * 0.5f;
    return {center - reach, center + reach};
}

Affine Affine::After(const Affine& inner) const {
    return {x * inner.x.x + y * inner.x.y, x * inner.y.x + y * inner.y.y, Apply(inner.origin)};
}

Affine MirrorOver(const GameObject& object, const Canvas* canvas) {
    if (!canvas || !Service<UiSystem>().rightToLeft()) return {};
    std::vector<const GameObject*> line;
    for (const GameObject* at = &object; at; at = at->parent()) {
        line.push_back(at);
        if (at == &canvas->object()) break;
    }
    Affine mirror = kMirror;
    bool mirrored = true;
    for (auto at = line.rbegin(); at != line.rend(); ++at) Descend(**at, LaidOut(**at, canvas), mirror, mirrored);
    return mirror;
}

Affine ToScreen(const GameObject& object, const Canvas* canvas) {
    const Affine laidOut = LaidOut(object, canvas);
    return canvas && Service<UiSystem>().rightToLeft() ? MirrorOver(object, canvas).After(laidOut) : laidOut;
}

bool Shown::turnedBack() const {
    return mirrored && rectangle && !(graphic && graphic->flipsWhenMirrored);
}

Affine Shown::pictureMap() const {
    if (!turnedBack()) return toScreen;
    const Rect& rect = rectangle->rect();
    return toScreen.After(FlipAbout((rect.min.x + rect.max.x) * 0.5f));
}

bool Shown::Covers(Vec2 screen) const {
    return clip.Contains(screen) && toScreen.determinant() != 0 && rectangle->rect().Contains(toScreen.Unapply(screen));
}

void WalkCanvases(PressFeedback feedback, const std::function<void(const Shown&)>& visit) {
    Inherited top;
    if (Service<UiSystem>().rightToLeft()) {
        top.rightToLeft = top.mirrored = true;
        top.mirror = kMirror;
    }
    for (Canvas* canvas : Canvases()) Walk{*canvas, feedback, visit}.Enter(canvas->object(), top);
}

}  // namespace corvenly
