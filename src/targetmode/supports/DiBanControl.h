#pragma once

#include "targetmode/movers/PoleRotateAndMoveControl.h"

// A "diban" is a slot plate.
namespace corvenly {

struct DiBan {
    bool ismove = false;
};

/// Slides a slot between its first local position and two fifths of that, for as long as `diban.ismove` is set.
class DiBanControl : public Component {
public:
    DiBan diban;
    float time = 1;   ///< seconds for one stroke
    Vec3 startPos{};  ///< taken at creation, so that a plate that is enabled late has it too

    void StartMove();
    /// The plate stays where it is. Does nothing unless `diban.ismove`.
    void StopMove();
    void MyPingPong(Vec3 from, Vec3 to);

private:
    void OnCreate() override { startPos = object().localPosition(); }
    void Start() override { StartMove(); }
};

/// Two ranges of seconds. About seven delays in ten are drawn from `late`.
struct StartDelays {
    Vec2 early, late;
};
inline constexpr StartDelays kShortDelays{{0, 0.7f}, {0.5f, 1.2f}}, kLongDelays{{0, 1.5f}, {1.5f, 3}};

/// Enables a plate and sets it off after a delay of its own.
Routine StartAfterDelay(Ref<DiBanControl> plate, StartDelays delays);

/// Follows another object, with the world angle about `axis` held at its first value.
class PoleDiBan : public Component {
public:
    Ref<GameObject> followTrans;
    bool isRotate = true;
    bool isPos = true;
    eAxis axis = eAxis::x;
    Vec3 startEulerAngle{};

private:
    void Start() override { startEulerAngle = object().eulerAngles(); }
    void Update() override;
};

}  // namespace corvenly
