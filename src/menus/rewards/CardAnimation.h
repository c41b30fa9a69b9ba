#pragma once

#include "engine/tween/Tween.h"

namespace corvenly {

/// Flies its card from where it was made to `pos2`, each time the card becomes active.
class CardAnimation : public Component {
public:
    static constexpr float kSeconds = 0.7f;

    Ref<GameObject> pos2;

    void TweenerRestart();
    /// Puts the card back and hides it.
    void Reset();

private:
    void OnCreate() override;
    void OnEnable() override;

    Vec3 startpOS{};  ///< local, like the scale
    Vec3 startScale{};
    Tween t1, t2;
};

/// Brings the card's info block out of the box with its card. Between cards it waits in the box's mouth, small and
/// hidden, so that no part of it is ever seen beyond the screen's edge.
class CardInfoTweenControl : public Component {
public:
    /// Shows the block and grows it on its way to `to`, a world position, as the card flies.
    void Show(Vec3 to);
    /// Stops the block, puts it back and hides it.
    void Reset();

private:
    void OnCreate() override;

    Vec3 startpOS{};  ///< local, like the scale
    Vec3 startScale{};
};

/// Does nothing.
class CardManager : public Component {};

}  // namespace corvenly
