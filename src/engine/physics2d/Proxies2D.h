#pragma once

#include <box2d/box2d.h>

#include "engine/physics/Roster.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace corvenly {

struct BodyProxy2D : MovingProxy<Rigidbody2D> {
    ~BodyProxy2D();

    // A step takes over what game code has changed, before and after the colliders have been fitted, and then gives
    // its outcome to the object.
    void ReadPose(b2World& world);
    void ReadMotion(float seconds);
    void Write();

    b2Body* native = nullptr;
    bool dynamic = false;  ///< Box2D moves it in this step
    bool reshaped = true;
    float thinnest = 0;  ///< half the least width of this step's solids

private:
    void Weigh();
};

/// The solids of a dynamic body are fixtures of that body. Every other collider has a kinematic Box2D body of its own.
struct ColliderProxy2D : ShapeProxy<Collider2D, BodyProxy2D> {
    ~ColliderProxy2D() { Unfit(); }

    static ColliderProxy2D& Of(b2Fixture& fixture) {
        return *reinterpret_cast<ColliderProxy2D*>(fixture.GetUserData().pointer);
    }

    /// Brings the fixtures up to date, and sets a loose solid moving to where its object now is.
    void Read(b2World& world, float seconds);
    /// Puts a loose collider where its object is, at once.
    void Place();
    void Unfit();

    const std::vector<b2Fixture*>& fixtures() const { return fixtures_; }
    bool movesWithBody() const { return fit_.carrier; }
    bool watches() const { return host_ && !fit_.carrier && (fit_.trigger || body); }

private:
    /// All that the fixtures are made from, in world units.
    struct Fit {
        BodyProxy2D* carrier = nullptr;  ///< null for a loose collider
        Vec2 halfSize{0};
        Vec2 center{0};  ///< on the carrier, like the angle
        float angle = 0;
        float friction = 0;
        float bounce = 0;
        bool trigger = false;

        bool Like(const Fit& other) const;
    };

    Fit WantedFit() const;
    void Refit(b2World& world, const Fit& fit);
    void AddFixture(const b2Shape& shape);
    void Glide(float seconds);

    Fit fit_;
    b2Body* host_ = nullptr;
    std::vector<b2Fixture*> fixtures_;
};

}  // namespace corvenly
