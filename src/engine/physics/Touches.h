#pragma once

#include <algorithm>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"

namespace corvenly {

/// Calls `notice(component, own, other)` for the running components on a collider's object and on its body's, for as
/// long as both colliders stay in the world.
template <class Shape, class Notice>
void TellSide(const Shape& own, const Shape& other, const Notice& notice) {
    const auto tell = [&](const GameObject& object) {
        for (size_t i = 0; own.owner && other.owner && i < object.components().size(); ++i) {
            Component& component = *object.components()[i];
            if (component.running()) Guarded("contact", [&] { notice(component, *own.owner, *other.owner); });
        }
    };
    tell(*own.object);
    if (own.body && own.body->owner && own.body->object != own.object) tell(*own.body->object);
}

template <class Shape, class Notice>
void TellBoth(const Shape& a, const Shape& b, const Notice& notice) {
    TellSide(a, b, notice);
    TellSide(b, a, notice);
}

/// Two colliders that touch or overlap.
template <class Shape>
struct Touch {
    Touch(Shape& a, Shape& b, bool trigger) : a(&a), b(&b), trigger(trigger) { Identify(a.id, b.id); }
    void Identify(uint32_t first, uint32_t second) {
        key = uint64_t(std::min(first, second)) << 32 | uint64_t(std::max(first, second)) << 1 | trigger;
    }

    Shape* a;
    Shape* b;
    bool trigger;
    uint64_t key = 0;  ///< the same in every step that the pair lasts
};

enum class TouchPhase { Begin, Stay, End };

/// Tells new touches from those of the step before.
template <class Entry>
class TouchLog {
public:
    /// Of several entries with one key, one counts.
    void Add(const Entry& touch) { current_.push_back(touch); }

    /// Call before the records of disabled colliders are freed. Their touches end without a notice.
    void ForgetDisabled() {
        std::erase_if(previous_, [](const Entry& touch) { return !touch.a->owner || !touch.b->owner; });
    }

    /// Ends the step: calls `report(touch, phase)` for its touches and for those that have ended, in the keys' order.
    template <class Report>
    void Close(Report report) {
        std::ranges::sort(current_, {}, &Entry::key);
        current_.erase(std::ranges::unique(current_, {}, &Entry::key).begin(), current_.end());
        auto old = previous_.begin();
        for (const Entry& touch : current_) {
            while (old != previous_.end() && old->key < touch.key) report(*old++, TouchPhase::End);
            const bool stays = old != previous_.end() && old->key == touch.key;
            if (stays) ++old;
            report(touch, stays ? TouchPhase::Stay : TouchPhase::Begin);
        }
        while (old != previous_.end()) report(*old++, TouchPhase::End);
        previous_.swap(current_);
        current_.clear();
    }

private:
    std::vector<Entry> previous_, current_;
};

}  // namespace corvenly
