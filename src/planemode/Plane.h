#pragma once

#include "engine/scene/GameObject.h"

namespace corvenly {

/// Forward flight, on the plane's root. Also lays the course (suidao, tunnel) ahead, one segment (duanluo) at a time.
class PlaneFly : public Component {
public:
    float speed = 5;  ///< units a second
    bool isStartSpwanSuidao = false;
    float suidaoDuanluoLength = 0;
    int reachSuidaoDuanluoCount = 0;  ///< segments laid
    Ref<GameObject> newspwanedSuidao, currentspwanedSuidao, lastspwanedSuidao;

private:
    void Update() override;
    void LayGateIfDue();
};

/// Crashes the plane, once, when its trigger meets an obstacle. It sits on a direct child of the `PlaneFly`.
class DestroyCheck : public Component {
public:
    static constexpr const char* kObstacleTag = "movePier";

    /// Shatters `go`, stops the flight and has the fail panel follow. `number` is ignored.
    void Explode(GameObject& go, int number);
    bool crashed() const { return crashed_; }

private:
    void OnTrigger(Collider& other) override;

    bool crashed_ = false;
};

/// Turns the propeller (jiangye).
class JiangyeRotate : public Component {
    void Update() override;
};

// Two markers without behaviour.
class PlaneDistanceControl : public Component {};
class PlaneFollowTarget : public Component {};

}  // namespace corvenly
