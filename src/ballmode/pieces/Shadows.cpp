/*
 * Keeps a shadow at the drawn position and rotation of its piece, from SetInit until Reset, and
 * switches it off once the piece is gone or inactive.
 */
#include "ballmode/pieces/Shadows.h"

#include "engine/physics2d/Rigidbody2D.h"
#include "engine/scene/GameObject.h"

namespace corvenly {
namespace {

constexpr float kShadowOffset = -0.05f;

}  // namespace

void FollowObj::SetInit(GameObject& flobj) {
    followedObj = flobj;
    body_ = flobj.Need<Rigidbody2D>();
    isStartFollow = true;
}

void FollowObj::Reset() {
    followedObj = nullptr;
    isStartFollow = false;
}

void FollowObj::LateUpdate() {
    if (!isStartFollow) return;
    if (!followedObj || !followedObj->activeSelf()) return object().SetActive(false);
    // The offset is added to x and y alike, so the shadow lies 0.05 to the left and below.
    object().SetPosition(Vec3(Vec2(body_->drawnPosition()) + kShadowOffset, 0));
    object().SetRotation(body_->drawnRotation());
}

}  // namespace corvenly
