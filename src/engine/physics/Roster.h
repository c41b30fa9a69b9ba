#pragma once

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/physics/PoseTrack.h"
#include "engine/scene/Service.h"

namespace corvenly {

inline constexpr float kGravity = 9.81f;

/// A world's record of a component, from its enabling to the first step after its disabling. Since the record outlives
/// that moment, a notice may take away anything while the world still holds pointers to it.
template <class Owner>
struct Proxy {
    Owner* owner = nullptr;  ///< null once disabled; enabling it again makes a new record
    GameObject* object = nullptr;
    uint32_t id = 0;  ///< rises in the order of enabling, which is the order of everything a world does
};

template <class Owner>
struct MovingProxy : Proxy<Owner> {
    PoseTrack track;
    int depth = 0;  ///< in the hierarchy
};

template <class Owner, class Body>
struct ShapeProxy : Proxy<Owner> {
    Body* body = nullptr;
    uint32_t poseStamp = 0;  ///< with `bodyChanges`, as of the last search for `body`
    uint32_t bodyChanges = 0;
};

/// What the 2D and the 3D world share: who is in the world, which collider belongs to which body, and drawing.
template <class Body, class Shape>
class Roster : public System {
public:
    template <class Owner>
    Body* AddBody(Owner& owner) {
        ++bodyChanges_;
        return bodyOn_[&owner.object()] = Enrol(bodies_, owner);
    }
    void RemoveBody(Body& body) {
        ++bodyChanges_;
        bodyOn_.erase(body.object);
        body.owner = nullptr;
    }
    template <class Owner>
    Shape* AddCollider(Owner& owner) {
        return Enrol(colliders_, owner);
    }

    /// Calls `visit` with every enabled collider on the layers.
    template <class Visit>
    void ForEachCollider(LayerMask layers, Visit visit) const {
        for (const auto& collider : colliders_)
            if (collider->owner && (layers >> collider->object->layer() & 1)) visit(*collider->owner);
    }

    void BeforeDraw() override {
        for (const auto& body : bodies_)
            if (body->owner) body->track.Show(*body->object);
    }
    void AfterDraw() override {
        for (const auto& body : bodies_)
            if (body->owner) body->track.Restore(*body->object);
    }

protected:
    template <class Record, class Owner>
    Record* Enrol(std::vector<std::unique_ptr<Record>>& records, Owner& owner) {
        Record* record = records.emplace_back(std::make_unique<Record>()).get();
        record->owner = &owner;
        record->object = &owner.object();
        record->id = ++lastId_;
        return record;
    }

    template <class Record>
    static void EraseDisabled(std::vector<std::unique_ptr<Record>>& records) {
        std::erase_if(records, [](const auto& record) { return !record->owner; });
    }

    Body* BodyOn(const GameObject& object) const {
        const auto found = bodyOn_.find(&object);
        return found == bodyOn_.end() ? nullptr : found->second;
    }

    /// Searches again only when the collider may have a new parent, or bodies have come or gone.
    void FindBody(Shape& collider) const {
        const bool ownsBody = collider.body && collider.body->object == collider.object;
        const uint32_t stamp = collider.object->poseStamp();
        if (collider.bodyChanges == bodyChanges_ && (ownsBody || collider.poseStamp == stamp)) return;
        collider.bodyChanges = bodyChanges_;
        collider.poseStamp = stamp;
        collider.body = nullptr;
        for (const GameObject* at = collider.object; at && !collider.body; at = at->parent())
            collider.body = BodyOn(*at);
    }

    /// Orders the bodies so that moving them in turn never disturbs one that has been moved.
    void SortParentsFirst() {
        for (const auto& body : bodies_) {
            body->depth = 0;
            for (const GameObject* at = body->object; at; at = at->parent()) ++body->depth;
        }
        const auto shallower = [](const auto& a, const auto& b) { return a->depth < b->depth; };
        if (!std::ranges::is_sorted(bodies_, shallower)) std::ranges::stable_sort(bodies_, shallower);
    }

    std::vector<std::unique_ptr<Body>> bodies_;
    std::vector<std::unique_ptr<Shape>> colliders_;

private:
    std::unordered_map<const GameObject*, Body*> bodyOn_;
    uint32_t bodyChanges_ = 1;
    uint32_t lastId_ = 0;
};

/// A body scaled to nothing waits: it has no shape, and may have no way from world space back to its parent's.
inline bool HasExtent(const GameObject& object) {
    const Vec3 scale = glm::abs(object.worldScale());
    return scale.x > 1e-6f && scale.y > 1e-6f;
}

/// Keeps a mass that the solvers divide by above zero.
inline float UsableMass(float mass) {
    return std::max(mass, 1e-4f);
}

}  // namespace corvenly
