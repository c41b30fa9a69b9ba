/*
 * Plays keyed poses, timed events and flag-driven transitions for animators. `AnimationWorld`
 * holds the enabled ones and calls `Step` on each once a frame, which advances the time, poses,
 * sends events and then tries the transitions. An event may itself call `Play` or disable the
 * object, so `plays_`, raised by each `Enter`, tells the rest of the step that the state it began
 * with is no longer current.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/scene/Prelude.h"

namespace corvenly {

/// Steps the running animators once a frame.
class AnimationWorld : public System {
public:
    std::vector<Ref<Animator>> animators;

    void Animate() override {
        // By index: an event may enable more animators.
        for (size_t i = 0; i < animators.size(); ++i)
            if (Animator* animator = animators[i].get(); animator && animator->running())
                Guarded("Animator", [&] { animator->Step(); });
        // Removal waits until the loop is over, so the indices above hold. Clearing `listed_` lets
        // `OnEnable` add the animator again later.
        std::erase_if(animators, [](const Ref<Animator>& animator) {
            if (animator) animator->listed_ = animator->running();
            return !animator || !animator->listed_;
        });
    }
};

namespace {

Vec3 Sample(const std::vector<Keyframe>& keys, float time) {
    // Finds the first key later than `time`, so of two keys at the same time the later one wins,
    // which gives a jump. The two times passed to `smoothstep` therefore differ. A quarter of the
    // way between keys gives about 0.16 of the change. An empty list throws at `keys.at(0)`.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
    if (next == keys.begin()) return keys.at(0).value;
    const Keyframe& last = *(next - 1);
    if (next == keys.end()) return last.value;
    return Lerp(last.value, next->value, glm::smoothstep(last.time, next->time, time));
}

}  // namespace

AnimationState& AnimationState::Loop() {
    loop_ = true;
    return *this;
}

AnimationState& AnimationState::Pose(std::function<void(float)> pose) {
    poses_.push_back(std::move(pose));
    return *this;
}

AnimationState& AnimationState::Track(GameObject& target, void (GameObject::*set)(Vec3), std::vector<Keyframe> keys) {
    return Pose([target = Ref(target), set, keys = std::move(keys)](float time) {
        // The target may be destroyed before the animator is; its track then does nothing.
        if (target) ((*target).*set)(Sample(keys, time));
    });
}

AnimationState& AnimationState::Move(GameObject& target, std::vector<Keyframe> keys) {
    return Track(target, &GameObject::SetLocalPosition, std::move(keys));
}

AnimationState& AnimationState::Turn(GameObject& target, std::vector<Keyframe> keys) {
    return Track(target, &GameObject::SetLocalEulerAngles, std::move(keys));
}

AnimationState& AnimationState::Scale(GameObject& target, std::vector<Keyframe> keys) {
    return Track(target, &GameObject::SetLocalScale, std::move(keys));
}

AnimationState& AnimationState::Event(float time, std::function<void()> action) {
    // Keeps the events sorted by time, and those at equal times in the order they were added.
    events_.insert(std::ranges::upper_bound(events_, time, {}, &TimedEvent::time), {time, std::move(action)});
    return *this;
}

AnimationState& AnimationState::When(std::string flag, bool value, std::string next) {
    transitions_.push_back({std::move(flag), value, false, std::move(next)});
    return *this;
}

AnimationState& AnimationState::Then(std::string next) {
    // The empty flag is never set by name, so it reads false and matches the `false` given here.
    return ThenWhen("", false, std::move(next));
}

AnimationState& AnimationState::ThenWhen(std::string flag, bool value, std::string next) {
    transitions_.push_back({std::move(flag), value, true, std::move(next)});
    return *this;
}

AnimationState& Animator::AddState(std::string name, float seconds) {
    // A deque keeps its elements in place as it grows at the end, so references returned for
    // earlier states stay valid.
    return states_.emplace_back(std::move(name), seconds);
}

void Animator::Play(std::string_view state, float normalizedTime) {
    const auto found = std::ranges::find(states_, state, &AnimationState::name_);
    if (found == states_.end()) throw std::out_of_range(fmt::format("{} has no animation state {}", name(), state));
    Enter(size_t(found - states_.begin()), normalizedTime);
}

void Animator::Enter(size_t state, float time) {
    current_ = state;
    time_ = time;
    // Starting at 0.5 skips the events before 0.5 but still sends one at exactly 0.5.
    eventsFrom_ = time;
    ++plays_;
}

void Animator::SetBool(std::string_view flag, bool value) {
    flags_[std::string(flag)] = value;
}

bool Animator::GetBool(std::string_view flag) const {
    const auto found = flags_.find(flag);
    return found != flags_.end() && found->second;
}

std::string_view Animator::stateName() const {
    return states_.empty() ? std::string_view() : states_[current_].name_;
}

void Animator::OnEnable() {
    if (!std::exchange(listed_, true)) Service<AnimationWorld>().animators.emplace_back(this);
}

void Animator::OnDisable() {
    // Disabling only the component keeps the state, time and flags, and play goes on from there
    // when it is enabled again.
    if (object().activeInHierarchy()) return;
    Enter(0, 0);
    flags_.clear();
}

void Animator::Step() {
    if (states_.empty()) return;
    const float seconds = (unscaledTime ? Time::unscaledDelta() : Time::delta()) * speed;
    const float length = states_[current_].seconds_;
    // 0.03 seconds of a 0.3 second state add 0.1. A state without length reaches its end in one
    // step.
    time_ += length > 0 ? seconds / length : 1;
    ApplyPose();

    const uint32_t play = plays_;
    SendEvents();
    if (!running()) return;
    // If an event has changed the state, the new one's transitions wait until the next frame. Time
    // past the end isn't carried over: the next state starts at 0.
    if (const auto* transition = play == plays_ ? DueTransition() : nullptr) Play(transition->next);
    // Poses the new state in this same frame, so the old pose isn't left showing.
    if (play != plays_) ApplyPose();
}

void Animator::SendEvents() {
    const AnimationState& state = states_[current_];
    // The next window opens just above `time_`, so an event exactly there isn't sent twice. It is
    // set before the actions run, so that a `Play` inside one can set its own start.
    const float from = std::exchange(eventsFrom_, std::nextafter(time_, INFINITY));
    const uint32_t play = plays_;
    // An event at time 1 belongs to the lap before the one that starts there.
    const int firstLap = state.loop_ ? std::max(int(from) - 1, 0) : 0;
    const int lastLap = state.loop_ ? int(time_) : 0;
    for (int lap = firstLap; lap <= lastLap; ++lap)
        for (const auto& event : state.events_) {
            // In a loop going from 1.8 to 2.1, an event at 0.9 falls at 0.9, 1.9 and 2.9, and only
            // 1.9 is sent. A long frame sends the events of each lap it crosses.
            const float at = float(lap) + event.time;
            if (at >= from && at <= time_) event.action();
            // The remaining events belong to a state that is no longer playing.
            if (play != plays_) return;
        }
}

void Animator::ApplyPose() const {
    const AnimationState& state = states_[current_];
    for (const auto& pose : state.poses_) pose(state.loop_ ? glm::fract(time_) : Clamp01(time_));
}

const AnimationState::Transition* Animator::DueTransition() const {
    // The first match wins. In a loop, the end means the first lap is done, as `time_` runs on
    // past 1.
    for (const auto& transition : states_[current_].transitions_)
        if ((!transition.atEnd || time_ >= 1) && GetBool(transition.flag) == transition.value) return &transition;
    return nullptr;
}

}  // namespace corvenly
