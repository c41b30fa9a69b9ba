#pragma once

#include "engine/tween/Tween.h"
#include "targetmode/movers/PoleRotateAndMoveControl.h"

// Movers along an ellipse, a staged line and a parabola. No shipped template carries one.
namespace corvenly {

/// Runs round an ellipse about the place where it starts.
class PoleSin : public Component {
public:
    /// The plane; the first letter takes the cosine.
    enum class EAxisMixed { xy, yx, xz, zx, yz, zy };

    EAxisMixed etype = EAxisMixed::xy;
    bool isPlay = false;
    bool isSwing = false;  ///< there is no such mode: playing it throws
    float speed = 1;
    float pos = 0;       ///< phase, in half turns
    float w = 0, h = 0;  ///< the half-axes
    float angle = 0;
    Vec3 startVector3{};

private:
    void Start() override { startVector3 = object().position(); }
    void Update() override;
    static void Swing();
};

/// Crosses between two points in stages, once `SetDirection` and `StartMove` have been called.
class PoleMoveStage : public Component {
public:
    eAxis axis = eAxis::x;
    bool isPlay = true;
    bool reverseDirection = true;
    float time = 5;    ///< of one crossing
    int pauseNum = 1;  ///< stops in a crossing
    int nowNum = 0;    ///< stages done
    Vec3 offset{};     ///< one stage
    float pauseTime = 0.25f;
    float moveTime = 1;  ///< of one stage
    Ref<GameObject> start;
    Ref<GameObject> end;
    Vec3 startPos{};
    Vec3 endPos{};

    void SetDirection();
    void StartMove();

private:
    void MyPingPong(Vec3 to);
    void EndStage();

    Tween stage_;
};

/// Flies from `pointA` to `pointB` in `time`, hides its child 0, rests and flies again.
class PoleParabola : public Component {
public:
    bool isPlay = false;
    float time = 3;
    Ref<GameObject> pointA;
    Ref<GameObject> pointB;
    float g = -10;
    Vec3 speed{};    ///< at the start of a flight
    Vec3 Gravity{};  ///< the velocity that gravity has added
    bool restart = false;
    float waitTime = 1;
    float dTime = 0;  ///< flown so far

private:
    void Start() override;
    void Update() override;
    void Init();
};

}  // namespace corvenly
