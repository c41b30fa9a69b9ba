#include "framework/ui/ButtonPulses.h"

namespace corvenly {
namespace {

constexpr float kPulseScale = 1.07f, kShownScale = 1.02f;
constexpr float kSwellSeconds = 0.5f;

/// The routine may belong to another component, and so outlive the button.
Routine playscale(Ref<GameObject> button) {
    while (button) {
        const auto shrink = [button] { TweenScale(*button, 1, kSwellSeconds); };
        TweenScale(*button, kPulseScale, kSwellSeconds).OnComplete(shrink);
        co_await Seconds(2 * kSwellSeconds);
    }
}

}  // namespace

Routine ButtonSCALE::Kahishisuofang() {
    return playscale(object());
}

void ButtonScale1::OnEnable() {
    grow_ = TweenScale(object(), kShownScale, kSwellSeconds).SetEase(Ease::OutBack);
}

void ButtonScale1::OnDisable() {
    grow_.Kill();
    object().SetLocalScale(0);
}

}  // namespace corvenly
