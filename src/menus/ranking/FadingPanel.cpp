#include "menus/ranking/FadingPanel.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/UiTweens.h"

namespace corvenly {
namespace {

constexpr float kFadeSeconds = 0.3f;

}  // namespace

void FadingPanel::OnEnter() {
    // A fade-out that is still under way would hide the panel again.
    fade_.Kill();
    object().SetActive(true);
    auto& group = object().child(0).Need<CanvasGroup>();
    group.alpha = 0;
    group.interactable = true;
    fade_ = TweenFade(group, 1, kFadeSeconds);
}

void FadingPanel::OnExit() {
    fade_.Kill();
    auto& group = object().child(0).Need<CanvasGroup>();
    group.interactable = false;
    fade_ = TweenFade(group, 0, kFadeSeconds).OnComplete([this] { object().SetActive(false); });
}

}  // namespace corvenly
