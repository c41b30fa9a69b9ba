#include "menus/rewards/CardAnimation.h"

#include "engine/platform/Log.h"

namespace corvenly {

void CardAnimation::OnCreate() {
    startpOS = object().localPosition();
    startScale = object().localScale();
}

void CardAnimation::OnEnable() {
    // The next card follows at once, so this one covers most of its way early and can be read.
    t1 = TweenScale(object(), 1, kSeconds).SetEase(Ease::OutExpo).Keep();
    t2 = TweenMove(object(), pos2->position(), kSeconds).SetEase(Ease::OutExpo).Keep();
}

void CardAnimation::TweenerRestart() {
    t1.Restart();
    t2.Restart();
    Log::Error("t1,t2play______________");
}

void CardAnimation::Reset() {
    if (!object().activeSelf()) return;
    KillTweens(object());
    object().SetLocalPosition(startpOS);
    object().SetLocalScale(startScale);
    object().SetActive(false);
}

void CardInfoTweenControl::Reset() {
    KillTweens(object());
    object().SetLocalPosition(startpOS);
}

}  // namespace corvenly
