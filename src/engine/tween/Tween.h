#pragma once

#include <functional>
#include <memory>

#include "engine/scene/GameObject.h"

namespace corvenly {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InOutSine, InQuart, OutQuart, InExpo, OutExpo, InBack, OutBack };
enum class LoopType { Restart, Yoyo };

/// The eased share of the way at time `t` in 0..1.
float Eased(Ease ease, float t);

/// A handle on a running tween; safe to keep and to use after the tween has gone. A tween reads its start value when
/// its delay is over, first moves in the next tween pass (also with no duration), runs on while its object is
/// inactive, and is dropped when that is destroyed. Of two tweens of one value the later one writes last.
class Tween {
public:
    struct State;
    /// Writes the value for an eased share of the way.
    using Step = std::function<void(float share)>;

    Tween() = default;
    /// The general form: `begin` reads the start value and returns the step.
    Tween(GameObject& target, float seconds, std::function<Step()> begin);

    /// Out-quad unless set.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    /// -1 loops for ever.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    /// Runs in real time, also while the time scale is 0.
    Tween Unscaled() const;
    /// Stays after its end, so that it can be restarted.
    Tween Keep() const;
    /// A tween has one completion action; a second replaces the first.
    Tween OnComplete(std::function<void()> action) const;
    /// Runs after every step.
    Tween OnUpdate(std::function<void()> action) const;

    void Pause() const;
    void Play() const;
    /// Back to the start value it read, and on.
    void Restart() const;
    /// Stops where it is, without its completion action.
    void Kill() const;
    /// Not killed, and not ended unless kept.
    bool alive() const;
    bool playing() const;

private:
    template <class Change>
    Tween With(Change change) const;
    std::weak_ptr<State> state_;
};

/// Kills every tween whose target is the object.
void KillTweens(const GameObject& target);

/// Any value through a getter and a setter; it lives and is killed with `target`.
Tween TweenFloat(GameObject& target, std::function<float()> get, std::function<void(float)> set, float to,
                 float seconds);
Tween TweenVec3(GameObject& target, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to, float seconds);
Tween TweenColor(GameObject& target, std::function<Color()> get, std::function<void(Color)> set, Color to,
                 float seconds);

Tween TweenMove(GameObject& target, Vec3 to, float seconds);
Tween TweenMoveX(GameObject& target, float to, float seconds);
Tween TweenMoveY(GameObject& target, float to, float seconds);
Tween TweenMoveZ(GameObject& target, float to, float seconds);
Tween TweenLocalMove(GameObject& target, Vec3 to, float seconds);
Tween TweenLocalMoveX(GameObject& target, float to, float seconds);
Tween TweenLocalMoveY(GameObject& target, float to, float seconds);
Tween TweenLocalMoveZ(GameObject& target, float to, float seconds);
Tween TweenScale(GameObject& target, Vec3 to, float seconds);
Tween TweenScale(GameObject& target, float to, float seconds);

enum class Turn {
    Shortest,  ///< each angle goes the short way round
    Full,      ///< from the angles as read (0..360) to the given ones, whole turns included
    By,        ///< adds the given angles about the object's own axes
};
Tween TweenRotate(GameObject& target, Vec3 eulerDegrees, float seconds, Turn turn = Turn::Shortest);
Tween TweenLocalRotate(GameObject& target, Vec3 eulerDegrees, float seconds, Turn turn = Turn::Shortest);

/// Shakes the local position in x and y, `shakesPerSecond` times a second and fading out, and ends where it began.
Tween TweenShake(GameObject& target, float seconds, float strength, int shakesPerSecond = 10);

}  // namespace corvenly
