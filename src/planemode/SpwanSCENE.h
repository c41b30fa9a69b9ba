#pragma once

#include "engine/scene/GameObject.h"

namespace corvenly {

/// Keeps the scene camera behind the plane.
class FollowCamera : public Component {
public:
    Ref<GameObject> followObj;

    /// Moves to the start of the course and keeps, from now on, the distance that it has there.
    void SetFollowObj(GameObject& followOBJ);

private:
    void LateUpdate() override;

    float Xdistance = 0, Ydistance = 0;
};

/// The plane mode's controller. The flight is along +x, so the screen's right is -z.
class SpwanSCENE : public Component {
public:
    static inline Ref<SpwanSCENE> instance;
    static constexpr float kStartX = -149;

    Template flyPlanePerf;         ///< the plane
    Template baozhaTexiao;         ///< the explosion effect
    Template jiguang;              ///< one segment of the course, with its laser (jiguang) gate
    Ref<GameObject> firstJiguang;  ///< the segment that the scene holds; the others are laid in a row from it
    Ref<GameObject> stagePanel;
    Ref<corvenly::FollowCamera> FollowCamera;

    Ref<GameObject> flyPlane;
    bool isGameStart = false;

    /// Puts a plane at the start of the course and the camera behind it.
    void SpwanScene();

private:
    void Start() override { instance = this; }
};

}  // namespace corvenly
