#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Template.h"

// Props for trying out ways of shooting. No shipped scene carries them.
namespace corvenly {

/// A test gun: W fires a copy of `Prefabs` that lasts 5 s, and A and D turn `parent`.
class BUlletscr : public Component {
public:
    Template Prefabs;
    Ref<GameObject> bullet;  ///< the last one fired
    Ref<GameObject> parent;
    Ref<GameObject> posin;  ///< the pose at which a copy appears

private:
    void Update() override;
};

/// The settings of a `BullentControl`.
struct Bullent {
    float time_Collision = 1;  ///< seconds from landing to hiding
};

/// A test projectile that hides a moment after it has met something on `kStopLayer`.
class BullentControl : public Component {
public:
    static constexpr std::string_view kStopLayer = "Ground";

    Bullent info;
    Vec3 postion{};  ///< where it was last activated
    bool isMove = true;

    void DisableGameOject();

private:
    void OnEnable() override;
    void OnContact(const Contact& contact) override;
};

/// A ball with a `Rigidbody` that arcs to the first object tagged "Target".
class SphereScript : public Component {
public:
    float speed = 10000;
    float min_distance = 0.5f;  ///< this near, it jumps to the target and stops homing

private:
    void Start() override;
    void OnContact(const Contact& contact) override;
    Routine Parabola(Ref<GameObject> target);
};

/// Draws, in dashes, the flight of something thrown along its object's forward.
class Parabola : public Component {
public:
    float gravity = 0.13f;
    float maxLength = 50;

    std::vector<Vec3> Points() const;

private:
    void LateUpdate() override;
    void CreateLineMaterial();

    std::optional<Color> m_LineMat;  ///< a colour is all the material that a line needs
};

}  // namespace corvenly
