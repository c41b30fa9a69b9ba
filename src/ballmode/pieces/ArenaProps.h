#pragma once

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

/// Marks a beam of light (daoguang).
class ForDAOGUANG : public Component {};

}  // namespace corvenly
