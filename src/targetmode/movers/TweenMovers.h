#pragma once

#include <functional>

#include "targetmode/movers/PoleRotateAndMoveControl.h"

// Movers that tween the world position.
namespace corvenly {

/// After `waitTime`, makes bursts of `num` moves from `A` to `B`.
class PoleTweenMove : public Component {
public:
    Ref<GameObject> A;
    Ref<GameObject> B;
    int num = 0;
    float interval = 0;  ///< between the moves of a burst
    int nowNum = 0;      ///< moves made in this burst
    float moveTime = 1;
    float waitTime = 1;              ///< before the first burst and between bursts
    std::function<void()> waitting;  ///< runs when a pause begins
    std::function<void()> waitted;   ///< runs when the move after a pause has started
    float time = 0;
    bool isStart = false;  ///< `time` counts towards the first move

    void SetWaittingAction(std::function<void()> action) { waitting = std::move(action); }
    void SetWaittedAction(std::function<void()> action) { waitted = std::move(action); }

private:
    void Start() override;
    void FixedUpdate() override;
    void Init();
    void StartMove();
    void WaitTime();
    Routine DelayFunction(float pause);
};

/// Travels along a world axis in steps of `speed` / 10 and turns round on a timer.
class PoleRun : public Component {
public:
    eAxis axis = eAxis::x;
    bool isPlay = true;
    float proTime = 0;       ///< running time; its first value is a phase
    float NextTime = 0;      ///< `proTime` at the last step
    float intervalTime = 0;  ///< of one step
    float pauseTime = 0;     ///< after a step
    float pingPongTime = 1;  ///< between turns
    bool reverseDirection = false;
    float temptime = 0;  ///< the first value of `proTime`
    int timer = 0;       ///< the whole second of the last turn, shifted by `temptime`
    float speed = 5;

private:
    void OnCreate() override { temptime = proTime; }
    void FixedUpdate() override;
};

class TempPoleTweenMove : public PoleTweenMove {};
class TempPoleRun : public PoleRun {};

/// Base of the movers that a support sends along a course between two points.
class CourseMover : public Component {
public:
    float moveTime = 0;
    float pauseTime = 0;
    Ref<GameObject> start;
    Ref<GameObject> end;

    /// Keeps the two points and goes to the first.
    virtual void SetMoveDirection(GameObject& start, GameObject& end);
    void InitPos() { object().SetPosition(start->position()); }
};

/// Makes one of the `pauseNum` + 1 equal steps of its course each time it is told to.
class IntermittentMove : public CourseMover {
public:
    int pauseNum = 0;
    Vec3 movePos{};  ///< one step
    Vec3 startPos{};

    void Init(float moveTime, float pauseTime, int pauseNum);
    void SetMoveDirection(GameObject& start, GameObject& end) override;
    void Move();
    void ChangeDirection() { movePos = -movePos; }
};

/// Crosses its course in one throw, during which child 0 rises and sinks by 1.
class TargetCastMove : public CourseMover {
public:
    void Init(float moveTime, float pauseTime);
    void Move();
};

}  // namespace corvenly
