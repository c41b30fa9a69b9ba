#pragma once

#include "engine/scene/Component.h"

namespace corvenly {

/// Slides a fence layout from border to border, first to the right. The layout needs a kinematic body.
class MoveZhalan : public Component {
public:
    float movetime = 5;  ///< seconds that a slide would take if no border stopped it

private:
    void Start() override;
    void OnContact2D(const Contact2D& contact) override;

    int i = 0;  ///< turns so far
};

/// Turns a fence layout, or one piece of it.
class RotateZhalan : public Component {
public:
    float rotatespeed = 50;  ///< degrees a second, anticlockwise

private:
    void Update() override;
};

/// Swings the funnel (loudou) from side to side.
class LoudouMove : public Component {
    void Start() override { Swing(1); }
    void Swing(float side);
};

}  // namespace corvenly
