#pragma once

#include <any>
#include <memory>
#include <vector>

#include "engine/scene/Time.h"
#include "framework/core/Event.h"

namespace corvenly {

/// One-shot timers that count down in physics steps, and a chain of per-frame operations.
class TimerSystem : public Component {
public:
    using Action = CallBack<const std::any&>;

    Event<> onUpdate;

    /// The one created last; throws when there is none.
    static TimerSystem& Instance() { return *_instance; }
    static double UpdateTime() { return Time::now(); }
    static double FixedTime() { return Time::fixedNow(); }

    void AddTimer(Action action, float remainingTime, std::any userData = {});
    /// The first timer of that action goes at the end of the next physics step.
    void RemoveTimer(const Action& action);
    void ClearTimer() { _timerList.clear(); }

    template <class Owner, class Method>
    void RegistUpdate(Owner* owner, Method action) {
        onUpdate.Add(owner, action);
    }
    template <class Owner, class Method>
    void UnregistUpdate(Owner* owner, Method action) {
        onUpdate.Remove(owner, action);
    }
    void OnUpdate() const { onUpdate(); }

private:
    struct Timer {
        Action action;
        float remainingTime;
        std::any userData;
        bool remove = false;
    };

    void OnCreate() override { _instance = this; }
    void Update() override { OnUpdate(); }
    void FixedUpdate() override;

    static inline Ref<TimerSystem> _instance;
    std::vector<std::shared_ptr<Timer>> _timerList;
};

}  // namespace corvenly
