#include "ballmode/fences/FenceMovers.h"

#include "ballmode/pieces/PieceKinds.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"

namespace corvenly {

void MoveZhalan::Start() {
    TweenLocalMoveX(object(), 1000, movetime);
}

void MoveZhalan::OnContact2D(const Contact2D& contact) {
    if (contact.other.tag() != arenatag::kBorder) return;
    // A layout that also turns may brush the border it is leaving; that must not send it back through it.
    const bool headingRight = i % 2 == 0;
    if (headingRight != (contact.other.object().position().x > 0)) return;
    KillTweens(object());
    ++i;
    TweenMoveX(object(), headingRight ? -10 : 10, movetime);
}

void RotateZhalan::Update() {
    object().Rotate(kForward, rotatespeed * Time::delta());
}

void LoudouMove::Swing(float side) {
    TweenLocalMoveX(object(), side * 300, 2).SetEase(Ease::Linear).OnComplete([this, side] { Swing(-side); });
}

}  // namespace corvenly
