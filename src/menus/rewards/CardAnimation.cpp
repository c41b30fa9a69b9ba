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

void CardInfoTweenControl::OnCreate() {
    startpOS = object().localPosition();
    startScale = object().localScale();
}

void CardInfoTweenControl::Show(Vec3 to) {
    object().SetActive(true);
    TweenScale(object(), 1, CardAnimation::kSeconds).SetEase(Ease::OutExpo);
    TweenMove(object(), to, CardAnimation::kSeconds).SetEase(Ease::OutExpo);
}

void CardInfoTweenControl::Reset() {
    // Never shown yet, so it still stands where it was built; its creation has not run.
    if (!object().activeSelf()) return;
    KillTweens(object());
    object().SetLocalPosition(startpOS);
    object().SetLocalScale(startScale);
    object().SetActive(false);
}

}  // namespace corvenly
