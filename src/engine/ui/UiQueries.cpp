/*
 * Tells which texts can be seen and where objects can be tapped, by probing points on the screen.
 * Each query takes a `Snapshot` of what the canvases show, back to front, and works on that list
 * alone. For taps, `Reach` tries the parts of an object and compares what `Hit` finds at each
 * probe with what should answer; for texts, `Peeps` looks for a probe that nothing drawn later
 * hides.
 */
#include "engine/ui/UiQueries.h"

#include <algorithm>
#include <ranges>
#include <span>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/SvgPicture.h"
#include "engine/ui/Text.h"

namespace corvenly {
namespace {

constexpr float kFaintest = 0.01f;

/// The object that answers a tap on this one.
GameObject* Answering(const GameObject* object) {
    return NearestWith<PressHandler, ClickHandler>(const_cast<GameObject*>(object));
}

bool Refuses(const GameObject* answering) {
    const auto* control = answering ? HandlerOn<Control>(*answering) : nullptr;
    return control && !control->usable();
}

/// Points spread over a box, as shares of it, from the middle outwards.
const std::vector<Vec2>& Probes() {
    // A grid of 81 points at shares from 0.04 to 0.96, as 4 * 0.115 is 0.46. Sorted by distance,
    // it makes the first probe that succeeds the one nearest the middle.
    static const std::vector<Vec2> probes = [] {
        std::vector<Vec2> points;
        for (int y = -4; y <= 4; ++y)
            for (int x = -4; x <= 4; ++x) points.push_back(Vec2(x, y) * 0.115f + 0.5f);
        std::ranges::stable_sort(points, {}, [](Vec2 point) { return glm::distance(point, Vec2(0.5f)); });
        return points;
    }();
    return probes;
}

/// The rectangles that the canvases show at one moment, back to front.
class Snapshot {
public:
    // Entries without a rectangle are left out, as later code reads `rectangle` unchecked. The
    // rest point at live objects, so a snapshot is good only until those change.
    Snapshot() {
        WalkCanvases(PressFeedback::Without, [&](const Shown& shown) {
            if (shown.rectangle) all.push_back(shown);
        });
    }

    TapPoint Reach(const GameObject& object) const {
        TapPoint best{TapPoint::Hidden, {}, "hidden"};
        for (const Shown& part : all) {
            if (part.tint.a < kFaintest || !part.object->IsUnder(object)) continue;
            // The object's own rectangle is tried even if it does not catch the pointer, since
            // another part with the same answer may catch the tap.
            if (part.object != &object && !part.catchesPointer) continue;
            if (TapPoint attempt = ReachThrough(part, object); attempt.status > best.status) best = std::move(attempt);
            if (best) break;
        }
        // Asked last, so that an object is reported as disabled only where a tap would get to it;
        // a covered one stays covered.
        if (best && Refuses(Answering(&object))) return {TapPoint::Disabled, best.point, "not interactable"};
        return best;
    }

    GameObject* Hit(Vec2 point) const {
        for (const Shown& shown : std::views::reverse(all))
            if (shown.catchesPointer && shown.Covers(point)) return shown.object;
        return nullptr;
    }

    std::vector<Shown> all;

private:
    TapPoint ReachThrough(const Shown& part, const GameObject& object) const {
        const Rect box = part.visibleBox();
        if (box.empty()) return {TapPoint::OffScreen, {}, "off screen"};

        const GameObject* answering = Answering(&object);
        for (Vec2 probe : Probes()) {
            const Vec2 point = glm::round(box.At(probe));
            if (!part.Covers(point)) continue;
            const GameObject* hit = Hit(point);
            const bool onIt = hit && hit->IsUnder(object);
            // An object that answers for itself loses the tap to a child with a handler of its
            // own. An icon whose button answers is reached wherever the hit leads to that button.
            // Where nothing answers, a hit on an ancestor or on nothing also counts.
            const bool reached = answering == &object ? Answering(hit) == answering
                                 : answering          ? onIt || Answering(hit) == answering
                                                      : onIt || !hit || object.IsUnder(*hit);
            if (reached) return {TapPoint::Reachable, point, ""};
        }
        const GameObject* cover = Hit(box.center());
        return {TapPoint::Covered, box.center(), cover ? "covered by " + cover->path() : "lets taps through"};
    }
};

bool HidesWhatIsBehind(const Shown& shown, Vec2 point) {
    // In doubt the answer is no: an image that is faded, partly filled or held to its aspect
    // counts as letting things show, and so does a graphic that is no image.
    if (!shown.graphic || shown.graphic->color.a * shown.tint.a < 1 || !shown.Covers(point)) return false;
    const auto* image = dynamic_cast<const Image*>(shown.graphic);
    if (!image || image->fill != Fill::None || image->preserveAspect) return false;
    if (!image->sprite) return true;
    const SvgPicture* picture = SvgPicture::Find(image->sprite.name());
    return picture && picture->OpaqueAt(shown.pictureMap().Unapply(point), shown.rectangle->rect(), image->borderScale);
}

/// Whether any of the text's lines show past its masks and past what is drawn over it.
bool Peeps(const Text& text, const Shown& shown, std::span<const Shown> over) {
    if (shown.visibleBox().empty()) return false;
    const Rect& rect = shown.rectangle->rect();
    const Vec2 corner = rect.min + text.BlockCorner(rect.size(), shown.turnedBack());
    // The box of the lines as drawn, not of the whole rectangle, whose empty parts would otherwise
    // count as text in view.
    const Rect box = shown.toScreen.Bounds({corner, corner + text.drawnSize()}).Clipped(shown.clip);
    const auto shows = [&](Vec2 probe) {
        return std::ranges::none_of(over, [&](const Shown& later) { return HidesWhatIsBehind(later, box.At(probe)); });
    };
    return !box.empty() && std::ranges::any_of(Probes(), shows);
}

/// Whether the object has the path's last name, and ancestors with the names before it.
bool Matches(const GameObject& object, std::string_view path) {
    const size_t slash = path.rfind('/');
    // Without a slash, `npos + 1` wraps to 0 and the whole path is the last name.
    const std::string_view last = path.substr(slash + 1);
    if (object.name() != last && object.name() != std::string(last) + "(Clone)") return false;
    if (slash == path.npos) return true;
    // Levels may be skipped: `Shop/Buy` finds a `Buy` at any depth below `Shop`.
    for (const GameObject* above = object.parent(); above; above = above->parent())
        if (Matches(*above, path.substr(0, slash))) return true;
    return false;
}

}  // namespace

std::vector<Text*> VisibleTexts() {
    const Snapshot screen;
    std::vector<Text*> texts;
    for (auto shown = screen.all.begin(); shown != screen.all.end(); ++shown) {
        const auto* text = dynamic_cast<const Text*>(shown->graphic);
        if (!text || text->text().empty() || text->color.a * shown->tint.a < kFaintest) continue;
        // The list runs back to front, so only what comes after the text can cover it.
        if (Peeps(*text, *shown, {shown + 1, screen.all.end()})) texts.push_back(const_cast<Text*>(text));
    }
    return texts;
}

std::vector<Pressable> Pressables() {
    const Snapshot screen;
    std::vector<Pressable> pressables;
    for (const Shown& shown : screen.all)
        if (HandlerOn<PressHandler>(*shown.object) || HandlerOn<ClickHandler>(*shown.object))
            if (const TapPoint tap = screen.Reach(*shown.object)) pressables.push_back({shown.object, tap.point});
    return pressables;
}

TapPoint FindTapPoint(const GameObject& object) {
    return Snapshot().Reach(object);
}

// Several objects may match one name: the one with the best status wins, and on a tie the first
// that was found.
TapPoint FindTapPoint(std::string_view name) {
    const Snapshot screen;
    TapPoint best{TapPoint::Missing, {}, "no such object"};
    for (const Canvas* canvas : Canvases())
        for (const RectTransform* rectangle : canvas->object().GetAllInChildren<RectTransform>(true))
            if (Matches(rectangle->object(), name))
                if (TapPoint tap = screen.Reach(rectangle->object()); tap.status > best.status) best = std::move(tap);
    return best;
}

}  // namespace corvenly
