#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

/// Small behaviours that a template or an object of the arena may carry.
namespace corvenly {

/// Gives its body the pieces' gravity scale.
class SetGRAVITY : public Component {
    void Start() override;
};

/// Enlarges its rectangle by the field's `shadowExpend`.
class SetSize : public Component {
    void OnCreate() override;
};

/// Hides its object at the first contact.
class CHECKcollider : public Component {
    void OnContact2D(const Contact2D&) override;
};

/// Throws its body to the left.
class AddForce : public Component {
    void Start() override;
};

/// At every tap, switches on the box collider of an object.
class Showobj : public Component {
public:
    Ref<GameObject> aimage;

private:
    void Update() override;
};

/// At every tap, takes a collider from the pool.
class PointSpwancollider : public Component {
public:
    Template mycollider;
    Ref<GameObject> coliiderFather;

private:
    void Update() override;
};

/// For an arena in 3D: at every tap, drops one of four balls just behind the point that was tapped.
class SpwanLittleBoll : public Component {
public:
    static inline Ref<SpwanLittleBoll> instance;

    std::array<Template, 4> kindsOfxiaoqiu;

private:
    void Start() override { instance = this; }
    void Update() override;
};

/// Marks a fence piece that starts with its material's hit points (xueliang).
class SetStartXueliang : public Component {};

/// Marks a beam of light (daoguang).
class ForDAOGUANG : public Component {};

}  // namespace corvenly
