#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace corvenly {

/// A value at a normalised time. Between two keys it eases in and out; outside them it holds.
struct Keyframe {
    float time;
    Vec3 value;
};

/// One named state of an `Animator`. Times are normalised: 0 at the start, 1 after the state's length.
class AnimationState {
public:
    AnimationState(std::string name, float seconds) : name_(std::move(name)), seconds_(seconds) {}

    AnimationState& Loop();
    /// Called every frame with the time in 0..1: held at 1 past the end, or wrapped in a loop.
    AnimationState& Pose(std::function<void(float time)> pose);
    /// Keys, in order of time, for an object's local position, Euler angles or scale.
    AnimationState& Move(GameObject& target, std::vector<Keyframe> keys);
    AnimationState& Turn(GameObject& target, std::vector<Keyframe> keys);
    AnimationState& Scale(GameObject& target, std::vector<Keyframe> keys);
    /// Runs whenever play passes that time.
    AnimationState& Event(float time, std::function<void()> action);

    // Transitions are tried once a frame, in the order they were added.

    /// Goes to `next` as soon as the flag has that value.
    AnimationState& When(std::string flag, bool value, std::string next);
    /// Goes to `next` at the end.
    AnimationState& Then(std::string next);
    /// Goes to `next` at or after the end, once the flag has that value.
    AnimationState& ThenWhen(std::string flag, bool value, std::string next);

private:
    friend class Animator;

    struct TimedEvent {
        float time;
        std::function<void()> action;
    };
    struct Transition {
        std::string flag;  ///< empty for none
        bool value;
        bool atEnd;
        std::string next;
    };

    AnimationState& Track(GameObject& target, void (GameObject::*set)(Vec3), std::vector<Keyframe> keys);

    std::string name_;
    float seconds_;
    bool loop_ = false;
    std::vector<std::function<void(float)>> poses_;
    std::vector<TimedEvent> events_;
    std::vector<Transition> transitions_;
};

/// Plays one state at a time, after the frame's tweens:
///
///     animator.AddState("Idle", 2).Loop().Pose(breathe).When("Aim", true, "Aim");
///     animator.AddState("Shoot", 0.3f).Move(gun, {{0, rest}, {0.2f, kicked}, {1, rest}}).Then("Idle");
///
/// The first state added is the default. Deactivating the object goes back to it and clears the flags.
class Animator : public Component {
public:
    float speed = 1;
    bool unscaledTime = false;

    AnimationState& AddState(std::string name, float seconds);

    /// The state is current at once and posed later in the frame. Throws for an unknown name.
    void Play(std::string_view state, float normalizedTime = 0);
    void SetBool(std::string_view flag, bool value);
    /// False until set.
    bool GetBool(std::string_view flag) const;

    /// Empty while there are no states.
    std::string_view stateName() const;
    bool IsIn(std::string_view state) const { return stateName() == state; }
    /// Runs on past 1, looping or not.
    float normalizedTime() const { return time_; }

private:
    friend class AnimationWorld;

    void OnEnable() override;
    void OnDisable() override;
    void Enter(size_t state, float time);
    void Step();
    void SendEvents();
    void ApplyPose() const;
    const AnimationState::Transition* DueTransition() const;

    std::deque<AnimationState> states_;
    std::map<std::string, bool, std::less<>> flags_;
    size_t current_ = 0;
    float time_ = 0;
    float eventsFrom_ = 0;  ///< events before this time have been sent or skipped
    uint32_t plays_ = 0;    ///< shows that an event has changed the state
    bool listed_ = false;
};

}  // namespace corvenly
