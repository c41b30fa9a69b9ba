/*
 * Answers a hit with sound, animation and score, and returns the animal to the pool after a delay.
 */
#include "targetmode/eastereggs/DieBoolController.h"

#include "engine/animation/Animator.h"
#include "engine/animation/NavAgent.h"
#include "engine/scene/Prelude.h"
#include "framework/core/AudioManager.h"
#include "framework/core/EventCenter.h"
#include "framework/core/GameObjectPool.h"

namespace corvenly {
namespace {

constexpr float kSecondsDown = 5;

}  // namespace

void DieBoolController::DieBoolSize(Vec3 gb) {
    Log::Info("击杀+++++++++++++++++");  // knocked out
    AudioManager::Instance().PlaySound(AudioType::打中动物, 0.9f);
    // Replaces the goal it was running to, so that it stays about where it was hit.
    object().Need<NavAgent>().SetDestination(gb);
    ator->Play("die");
    // An earlier request keeps running: an animal sent with 19 s and hit after 17 goes at 19, not
    // at 22.
    TakeBackAfter(kSecondsDown);
    EventCenter::Broadcast(EventTypeEnum::AddScore, mscore);
}

Routine DieBoolController::TakeBack(float seconds) {
    co_await Seconds(seconds);
    GameObjectPool::Instance().CloseGameObjectImmediately(object());
}

}  // namespace corvenly
