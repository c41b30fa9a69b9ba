#pragma once

#include "targetmode/movers/PoleRotateAndMoveControl.h"

namespace corvenly {

/// `Default` waits its start delay; `Car` moves at once.
enum class EMoveType { Default, Car };

/// Moves its object along one axis. It takes its rest pose and draws its start delay on its first frame, and the delay
/// runs down whether it plays or not.
class PoleMove : public PoleRotateAndMoveControl {
public:
    EMoveType etype = EMoveType::Default;
    /// The swing runs between `lerpL` and `lerpR`; a smooth range that is not centred lies on the positive side.
    bool isStaggered = false;
    float lerpL = 0;
    float lerpR = 0;
    float sinValue = 0;  ///< the phase of the last smooth step

    /// A new start delay, then `InitPos`.
    void Init();
    /// Back to the rest pose and the start of the sine.
    void InitPos();
    /// A new start delay, then `InitPos1`.
    void InitValue();
    /// Takes where it stands as the rest pose, at the start of the sine.
    void InitPos1();
    /// One smooth step now, whatever the flags say.
    void SmoothnessOnce() { Smoothness(); }

private:
    void Start() override;
    void Update() override;
    void Swing() override;
    void NotSwing() override;
    void Smoothness() override;
    void Displace(float distance);
};

/// Glides along world x while it plays, covering the way between its two points in `kCrossingTime`.
class MoveY : public PoleRotateAndMoveControl {
public:
    static constexpr float kCrossingTime = 2.84f;

    Ref<GameObject> start;
    Ref<GameObject> end;
    Ref<PoleMove> moveY;  ///< adds the up and down of a throw; the first one on or below the object unless set

    /// Keeps the two points and goes to the first.
    void SetMoveDirection(GameObject& start, GameObject& end);
    /// Back to the first point, with `moveY` reset.
    void InitPos();

private:
    void Update() override;
    // It has none of the three modes.
    void Swing() override;
    void NotSwing() override { Swing(); }
    void Smoothness() override { Swing(); }
};

}  // namespace corvenly
