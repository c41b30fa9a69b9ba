/*
 * Plays the toast as a chain: `OnEnter` starts the rise, the end of the rise calls `FadeOut`, and
 * the end of the drift calls `OnExit`. The text waits in one shared slot, so it must be set before
 * `OnEnter` reads it.
 */
#include "framework/ui/TipsPanel.h"

#include "engine/scene/Service.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

namespace corvenly {
namespace {

// Anchored heights.
constexpr float kStartY = -750, kRestY = -500, kEndY = -450;
constexpr float kRiseSeconds = 1, kFadeSeconds = 0.5f;

struct NextToast {
    std::string text;
};

}  // namespace

std::string& TipsPanel::tipsStr() {
    return Service<NextToast>().text;
}

void TipsPanel::OnCreate() {
    UIBase::OnCreate();
    RectOf(object()).SetAnchoredPosition({0, kStartY});
}

void TipsPanel::OnEnter() {
    // The end of the last toast's fade would hide this one.
    fade_.Kill();
    // A drift left running would also pull the panel towards -450, against the new rise.
    drift_.Kill();
    object().SetAsLastSibling();
    tipsText->SetText(tipsStr());
    // The last toast ended with an opacity and a scale of 0, so both are put back.
    SetOpacity(1);
    object().SetLocalScale(1);
    // A kept rise still has its completion handler, so replaying it leads to `FadeOut` again.
    if (tw.alive()) return tw.Restart();
    tw = TweenAnchoredY(RectOf(object()), kRestY, kRiseSeconds).SetEase(Ease::OutExpo).Unscaled().Keep();
    tw.OnComplete([this] { FadeOut(); });
}

void TipsPanel::OnExit() {
    object().SetLocalScale(0);
}

void TipsPanel::FadeOut() {
    const auto opaque = [] { return 1.0f; };
    const auto show = [this](float opacity) { SetOpacity(opacity); };
    fade_ = TweenFloat(object(), opaque, show, 0, kFadeSeconds).Unscaled();
    drift_ = TweenAnchoredY(RectOf(object()), kEndY, kFadeSeconds).SetEase(Ease::InExpo).Unscaled();
    drift_.OnComplete([this] { OnExit(); });
}

void TipsPanel::SetOpacity(float opacity) {
    if (Image* picture = object().GetInChildren<Image>()) picture->color.a = opacity;
    if (Text* text = object().GetInChildren<Text>()) text->color.a = opacity;
}

}  // namespace corvenly
