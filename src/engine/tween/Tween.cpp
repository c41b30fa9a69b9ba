/*
 * Runs timed changes of values on game objects. The Tween functions build a State around a begin
 * function and put it in the list of the Tweens service, which owns it; the Tween handed back
 * holds a weak reference. Once per tween pass Advance adds the frame's time, calls begin when the
 * delay is over, and passes an eased share to the step that begin returned. Handle calls just
 * change the State, and dead entries leave the list when a pass ends.
 */
#include "engine/tween/Tween.h"

#include <cmath>

#include "engine/scene/Prelude.h"

namespace corvenly {

struct Tween::State {
    Ref<GameObject> target;
    float duration = 0;
    std::function<Step()> begin;
    // Empty until the delay is over and begin has run; Play and Restart use that to tell whether a
    // start value has been read.
    Step step;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;

    Ease ease = Ease::OutQuad;
    LoopType loopType = LoopType::Restart;
    int loops = 1;
    float delay = 0;
    double elapsed = 0;
    bool unscaled = false;
    bool keep = false;
    bool playing = true;
    bool killed = false;

    bool alive() const { return !killed && target; }
};

namespace {

void Advance(Tween::State& tween) {
    constexpr double kTolerance = 1e-6;
    tween.elapsed += tween.unscaled ? Time::unscaledDelta() : Time::delta();
    const double time = tween.elapsed - tween.delay;
    if (time < 0) return;
    // Reading the start value this late lets a delayed tween set out from wherever an earlier one
    // left the object.
    if (!tween.step) tween.step = tween.begin();

    // A duration of 2 with 3 loops ends at 6. Negative loops run on, except that a tween without
    // duration ends on its first step.
    const bool ended = tween.duration <= 0 || (tween.loops >= 0 && time + kTolerance >= tween.duration * tween.loops);
    // At the end the last loop is named outright, since dividing 6 by 2 would give loop 3 where
    // the last is 2.
    const int64_t loop = ended ? std::max(tween.loops - 1, 0) : int64_t(time / tween.duration);
    // Midway, a time of 5 with a duration of 2 gives loop 2 and t of 0.5.
    const float t = ended ? 1 : float(time / tween.duration - double(loop));
    // Odd loops run backwards, so a Yoyo of two loops ends on its start value.
    const bool backwards = tween.loopType == LoopType::Yoyo && loop % 2 == 1;
    tween.step(Eased(tween.ease, backwards ? 1 - t : t));
    if (tween.onUpdate) tween.onUpdate();
    // The step or onUpdate may have killed the tween, and then the completion action must not run.
    if (!ended || tween.killed) return;

    // Both flags are settled before the action, so a kept tween that restarts itself there goes on
    // playing.
    tween.playing = false;
    tween.killed = !tween.keep;
    // A copy, because the action may set another.
    if (const auto action = tween.onComplete) action();
}

struct Tweens : System {
    void AdvanceTweens() override {
        // With the count fixed, tweens made by callbacks wait for the next pass. The list may grow
        // meanwhile, but each State stays put behind its shared pointer.
        for (size_t i = 0, count = all.size(); i < count; ++i) {
            Tween::State& tween = *all[i];
            if (!tween.playing || !tween.alive()) continue;
            try {
                Advance(tween);
            } catch (...) {
                // Killed so that a failing tween reports once and not on each frame.
                tween.killed = true;
                Log::ReportEscaped("tween of " + tween.target->path());
            }
        }
        std::erase_if(all, [](const auto& tween) { return !tween->alive(); });
    }

    std::vector<std::shared_ptr<Tween::State>> all;
    // A stream of its own, so shakes draw nothing from the World's random numbers.
    RandomStream shakes{7};
};

/// Exact at both ends, and free to overshoot between them.
template <class Value>
Value Mix(Value from, Value to, float share) {
    return from * (1 - share) + to * share;
}

// Chosen over the template for colours, which are blended by Lerp.
Color Mix(Color from, Color to, float share) {
    return Lerp(from, to, share);
}

template <class Value, class Get, class Set>
Tween TweenValue(GameObject& target, Get get, Set set, Value to, float seconds) {
    return Tween(target, seconds, [=]() -> Tween::Step {
        // The getter runs once, when begin is called. A share of exactly 1 writes the target value
        // itself, free of rounding.
        return [set, to, from = Value(get())](float share) { set(share == 1 ? to : Mix(from, to, share)); };
    });
}

/// A vector of the transform: the getter and the setter.
struct Property {
    Vec3 (GameObject::*get)() const;
    void (GameObject::*set)(Vec3);
};

constexpr Property kPosition{&GameObject::position, &GameObject::SetPosition};
constexpr Property kLocalPosition{&GameObject::localPosition, &GameObject::SetLocalPosition};
constexpr Property kScale{&GameObject::localScale, &GameObject::SetLocalScale};
constexpr Property kAngles{&GameObject::eulerAngles, &GameObject::SetEulerAngles};
constexpr Property kLocalAngles{&GameObject::localEulerAngles, &GameObject::SetLocalEulerAngles};

// Steps run only while their target lives, so they may hold it by pointer.

Tween TweenProperty(GameObject& target, Property property, Vec3 to, float seconds) {
    const auto get = [object = &target, property] { return (object->*property.get)(); };
    const auto set = [object = &target, property](Vec3 value) { (object->*property.set)(value); };
    return TweenValue(target, get, set, to, seconds);
}

Tween TweenAxis(GameObject& target, Property property, int axis, float to, float seconds) {
    const auto get = [object = &target, property, axis] { return (object->*property.get)()[axis]; };
    const auto set = [object = &target, property, axis](float value) {
        // The whole vector is read again on each step, so tweens of other axes can run at the same
        // time without undoing one another.
        Vec3 whole = (object->*property.get)();
        whole[axis] = value;
        (object->*property.set)(whole);
    };
    return TweenValue(target, get, set, to, seconds);
}

Tween TweenAngles(GameObject& target, Property property, Vec3 to, float seconds, Turn turn) {
    return Tween(target, seconds, [object = &target, property, to, turn]() -> Tween::Step {
        // This case ignores the property and turns the local rotation, so TweenRotate and
        // TweenLocalRotate do the same here.
        if (turn == Turn::By)
            return [=, from = object->localRotation()](float share) {
                object->SetLocalRotation(from * Euler(to * share));
            };
        const Vec3 from = (object->*property.get)();
        Vec3 change = to - from;
        // From 350 to 10 the plain difference is -340; the shortest way is 20, so the angle
        // written at the end is 370.
        if (turn == Turn::Shortest)
            for (int axis = 0; axis < 3; ++axis) change[axis] = DeltaAngle(from[axis], to[axis]);
        return [=](float share) { (object->*property.set)(from + change * share); };
    });
}

}  // namespace

float Eased(Ease ease, float t) {
    constexpr float kOvershoot = 1.70158f;
    // Pins both ends, which the formulas alone would miss: InExpo at 0 would give about 0.001.
    if (t <= 0 || t >= 1) return Clamp01(t);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2 - t);
        case Ease::InOutQuad:
            return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::InOutSine:
            return (1 - std::cos(kPi * t)) / 2;
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::OutQuart:
            // The Out curves mirror their In partners: InQuart at 0.5 is 0.0625, so this gives
            // 0.9375.
            return 1 - Eased(Ease::InQuart, 1 - t);
        case Ease::InExpo:
            return std::exp2(10 * (t - 1));
        case Ease::OutExpo:
            return 1 - Eased(Ease::InExpo, 1 - t);
        case Ease::InBack:
            // Dips below 0 before rising, to about -0.088 at t of 0.5, so steps must accept shares
            // outside 0..1.
            return t * t * ((kOvershoot + 1) * t - kOvershoot);
        case Ease::OutBack:
            return 1 - Eased(Ease::InBack, 1 - t);
    }
    return t;
}

Tween::Tween(GameObject& target, float seconds, std::function<Step()> begin) {
    state_ = Service<Tweens>().all.emplace_back(std::make_shared<State>(State{&target, seconds, std::move(begin)}));
}

template <class Change>
Tween Tween::With(Change change) const {
    // Once the State has gone this does nothing, and the handle is still returned for chaining.
    if (const auto state = state_.lock()) change(*state);
    return *this;
}

Tween Tween::SetEase(Ease ease) const {
    return With([=](State& s) { s.ease = ease; });
}

Tween Tween::SetDelay(float seconds) const {
    return With([=](State& s) { s.delay = seconds; });
}

Tween Tween::SetLoops(int count, LoopType type) const {
    return With([=](State& s) {
        s.loops = count;
        s.loopType = type;
    });
}

Tween Tween::Unscaled() const {
    return With([](State& s) { s.unscaled = true; });
}

Tween Tween::Keep() const {
    return With([](State& s) { s.keep = true; });
}

Tween Tween::OnComplete(std::function<void()> action) const {
    // Capturing by reference is enough, as With calls the change before it returns.
    return With([&](State& s) { s.onComplete = std::move(action); });
}

Tween Tween::OnUpdate(std::function<void()> action) const {
    return With([&](State& s) { s.onUpdate = std::move(action); });
}

void Tween::Pause() const {
    With([](State& s) { s.playing = false; });
}

void Tween::Play() const {
    // A tween that has run its full length stays stopped, or Advance would complete it a second
    // time. With a delay of 1, a duration of 2 and 3 loops, it resumes below 7.
    With([](State& s) { s.playing = s.loops < 0 || !s.step || s.elapsed < s.delay + s.duration * float(s.loops); });
}

void Tween::Restart() const {
    With([](State& s) {
        // The delay is counted again too, though the start value isn't read anew.
        s.elapsed = 0;
        s.playing = true;
        // Shows the start value at once, without waiting for the next pass or calling onUpdate.
        if (s.step && s.alive()) s.step(0);
    });
}

void Tween::Kill() const {
    // Only marks the tween, so it can be called from a callback in the middle of a pass.
    With([](State& s) { s.killed = true; });
}

bool Tween::alive() const {
    const auto state = state_.lock();
    return state && state->alive();
}

bool Tween::playing() const {
    return alive() && state_.lock()->playing;
}

void KillTweens(const GameObject& target) {
    for (const auto& tween : Service<Tweens>().all)
        if (tween->target.get() == &target) tween->killed = true;
}

Tween TweenFloat(GameObject& target, std::function<float()> get, std::function<void(float)> set, float to,
                 float seconds) {
    return TweenValue(target, std::move(get), std::move(set), to, seconds);
}

Tween TweenVec3(GameObject& target, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to, float seconds) {
    return TweenValue(target, std::move(get), std::move(set), to, seconds);
}

Tween TweenColor(GameObject& target, std::function<Color()> get, std::function<void(Color)> set, Color to,
                 float seconds) {
    return TweenValue(target, std::move(get), std::move(set), to, seconds);
}

// clang-format off
Tween TweenMove(GameObject& target, Vec3 to, float seconds) { return TweenProperty(target, kPosition, to, seconds); }
Tween TweenMoveX(GameObject& target, float to, float seconds) { return TweenAxis(target, kPosition, 0, to, seconds); }
Tween TweenMoveY(GameObject& target, float to, float seconds) { return TweenAxis(target, kPosition, 1, to, seconds); }
Tween TweenMoveZ(GameObject& target, float to, float seconds) { return TweenAxis(target, kPosition, 2, to, seconds); }
// clang-format on

Tween TweenLocalMove(GameObject& target, Vec3 to, float seconds) {
    return TweenProperty(target, kLocalPosition, to, seconds);
}

Tween TweenLocalMoveX(GameObject& target, float to, float seconds) {
    return TweenAxis(target, kLocalPosition, 0, to, seconds);
}

Tween TweenLocalMoveY(GameObject& target, float to, float seconds) {
    return TweenAxis(target, kLocalPosition, 1, to, seconds);
}

Tween TweenLocalMoveZ(GameObject& target, float to, float seconds) {
    return TweenAxis(target, kLocalPosition, 2, to, seconds);
}

Tween TweenScale(GameObject& target, Vec3 to, float seconds) {
    return TweenProperty(target, kScale, to, seconds);
}

Tween TweenScale(GameObject& target, float to, float seconds) {
    return TweenScale(target, Vec3(to), seconds);
}

Tween TweenRotate(GameObject& target, Vec3 eulerDegrees, float seconds, Turn turn) {
    return TweenAngles(target, kAngles, eulerDegrees, seconds, turn);
}

Tween TweenLocalRotate(GameObject& target, Vec3 eulerDegrees, float seconds, Turn turn) {
    return TweenAngles(target, kLocalAngles, eulerDegrees, seconds, turn);
}

Tween TweenShake(GameObject& target, float seconds, float strength, int shakesPerSecond) {
    const auto begin = [=, object = &target]() -> Tween::Step {
        // Half a second at 10 a second makes 5 legs between 6 stops. At least two legs are needed
        // for one stop away from the resting position.
        const int shakes = std::max(2, int(seconds * float(shakesPerSecond)));
        RandomStream& random = Service<Tweens>().shakes;
        std::vector<Vec3> stops(shakes + 1, object->localPosition());
        float angle = random.Range(0.0f, 360.0f);
        for (int i = 1; i < shakes; ++i) {
            // Each stop lies 120 to 240 degrees round from the one before, which throws the object
            // roughly to the opposite side.
            angle += 180 + random.Range(-60.0f, 60.0f);
            // The reach shrinks from stop to stop: with 5 legs it is 1, 0.8, 0.6 and 0.4 times the
            // strength.
            stops[i] += AngleAxis(angle, kForward) * kRight * (strength * (1 - float(i - 1) / float(shakes)));
        }
        return [=](float share) {
            // Clamped because a caller may set an ease that overshoots, which would index outside
            // the stops.
            const float along = Clamp01(share) * float(shakes);
            // At a share of 1 this picks the last leg, whose far end is the resting position.
            const int leg = std::min(int(along), shakes - 1);
            object->SetLocalPosition(Mix(stops[leg], stops[leg + 1], along - float(leg)));
        };
    };
    // Linear gives the legs equal time; a later SetEase on the handle replaces it.
    return Tween(target, seconds, begin).SetEase(Ease::Linear);
}

}  // namespace corvenly
