#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "framework/core/GameObjectPool.h"

namespace corvenly {

enum class MoveType { leftRight, upDown };
enum class StartMoveDIR { left, right, up, down };

/// A pillar (pier) that swings 50 units out and back along one local axis.
class PierMover : public Component {
public:
    MoveType moveType = MoveType::leftRight;
    StartMoveDIR startMoveDIR = StartMoveDIR::left;
    float tweentTime = 0;  ///< seconds for one leg of the swing

    /// One swing; it takes its time also when the type and the direction make no move.
    Routine PlayMove();

protected:
    explicit PierMover(Vec3 axis) : axis_(axis) {}
    void OnCreate() override { startPos = object().localPosition(); }
    /// 1 or -1 for the side that the swing goes to, 0 for none.
    virtual float side() const;
    Routine Repeat(int swings);

private:
    Vec3 axis_;
    Vec3 startPos{};
};

/// Sweeps across the course for ever, at a pace of its own.
class MovePier : public PierMover {
public:
    MovePier() : PierMover(kForward) {}

private:
    void OnCreate() override;
    void Start() override;
};

/// A pillar of a laser gate. One in ten rises or sinks twice; the others stand still.
class JiguangPierMove : public PierMover {
public:
    JiguangPierMove() : PierMover(kUp) { tweentTime = 0.01f; }

private:
    void Start() override;
    float side() const override;
};

/// A laid segment of the course. Once the camera has left it behind, it goes back to the pool; laid again, it is made
/// afresh from `bodyLook`, with another canyon and another opening.
class CourseSegment : public Component, public IReset {
public:
    Template bodyLook;
    Ref<GameObject> body;  ///< what `bodyLook` made, under the segment
    float length = 0;

    void ResetStatus() override;

private:
    void Update() override;
};

}  // namespace corvenly
