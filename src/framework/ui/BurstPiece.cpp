/*
 * Supplies one pooled piece of a burst and starts its toss.
 */
#include "framework/ui/BurstPiece.h"

#include "engine/scene/Random.h"
#include "engine/tween/Tween.h"
#include "framework/core/GameObjectPool.h"
#include "framework/core/TransformExtensions.h"

namespace corvenly {

GameObject& ScatterBurstPiece(const Template& piece, GameObject& burst) {
    constexpr int kScatter = 100;  // canvas units to each side
    constexpr float kSeconds = 0.2f;
    GameObject& made = GameObjectPool::Instance().CreateObject(piece, burst);
    // Resets the local transform before the toss, so a reused piece starts from the centre and not
    // from where it last lay.
    TransformExtensions::InitTransformLocal(made);
    made.SetActive(true);
    TweenLocalMove(made, {Random::Range(-kScatter, kScatter), Random::Range(-kScatter, kScatter), 0}, kSeconds);
    return made;
}

}  // namespace corvenly
