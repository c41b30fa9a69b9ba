/*
 * Counts the pictures that show each weapon, so that its model and camera are active only while
 * someone looks.
 */
#include "menus/weapons/WeaponPicture.h"

#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "framework/ui/mTextAdd.h"

namespace corvenly {

void WeaponDisplay::AddViewer() {
    ++viewers_;
    object().SetActive(true);
}

void WeaponDisplay::RemoveViewer() {
    if (--viewers_ == 0) object().SetActive(false);
}

void WeaponPicture::Show(WeaponDisplay& display) {
    Release();
    display_ = display;
    // A picture that is not running is counted later, by OnEnable, so it never counts twice.
    if (running()) display.AddViewer();
    image->texture = display.object().GetInChildren<Camera>()->targetTexture;
    for (const Ref<RawImage>& ring : rim) ring->texture = image->texture;
    if (face) face->sprite = display.cardFace;
    if (!kind) return;
    kind->m_key = display.kindText;
    kind->SetValue();
}

void WeaponPicture::Release() {
    if (running()) OnDisable();
    display_ = nullptr;
}

void WeaponPicture::Twirl() const {
    GameObject& turntable = *display_->turntable;
    KillTweens(turntable);
    // The turn is relative, so it has to start from zero. Cut off at 200 degrees, a twirl would
    // otherwise leave the next one ending at 200.
    turntable.SetLocalRotation(kNoRotation);
    TweenLocalRotate(turntable, {0, 360, 0}, 0.9f, Turn::By).SetEase(Ease::OutQuart);
}

void WeaponPicture::OnEnable() {
    if (display_) display_->AddViewer();
}

void WeaponPicture::OnDisable() {
    if (display_) display_->RemoveViewer();
}

}  // namespace corvenly
