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

/// Remembers where the card's info block waits.
class CardInfoTweenControl : public Component {
public:
    /// Stops the block and puts it back.
    void Reset();

private:
    void OnCreate() override { startpOS = object().localPosition(); }

    Vec3 startpOS{};
};

/// Does nothing.
class CardManager : public Component {};

}  // namespace corvenly
