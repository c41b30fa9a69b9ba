/*
 * Runs one timed herd per battle. A coroutine draws animals from the pool and sends them to the
 * goal, and each one sent to a goal also gets a timer that returns it. The handle and the list of
 * animals sent let the herd be ended at any moment, which also happens before a new one starts.
 */
#include "targetmode/eastereggs/AnimalController.h"

#include "engine/animation/Animator.h"
#include "engine/animation/NavAgent.h"
#include "engine/scene/Prelude.h"
#include "framework/core/GameObjectPool.h"
#include "framework/save/SaveData.h"
#include "targetmode/eastereggs/DieBoolController.h"

namespace corvenly {
namespace {

constexpr int kAnimalKinds = 6;
constexpr int kAnimalsPerBattle = 5;
constexpr float kSecondsApart = 8;
constexpr float kSecondsOut = 19;

}  // namespace

void AnimalController::OnCreate() {
    instance = this;
}

void AnimalController::LoadAnimal() {
    EndHerd();
    if (SaveData::Instance().completeLevel % 2 == 1)
        herd_ = StartRoutine(AnimatorSize(FindObject(kSite), FindObject(kGoal)));
}

// The routine is stopped before the sweep, so that it adds no animal afterwards. Animals that are
// destroyed or inactive by now are skipped.
void AnimalController::EndHerd() {
    herd_.Stop();
    for (const Ref<GameObject>& animal : std::exchange(sent_, {}))
        if (animal && animal->activeSelf()) GameObjectPool::Instance().CloseGameObjectImmediately(animal);
}

Routine AnimalController::AnimatorSize(Ref<GameObject> site, Ref<GameObject> traget) {
    for (int sent = 0; sent < kAnimalsPerBattle; ++sent) {
        // The wait comes first: the animals appear after 8, 16, 24, 32 and 40 s. The site may have
        // gone meanwhile, hence the test after it.
        co_await Seconds(kSecondsApart);
        if (!site) co_return;
        SendAnimal(*site, traget);
    }
}

void AnimalController::SendAnimal(const GameObject& site, const Ref<GameObject>& traget) {
    const int kind = Random::Range(0, kAnimalKinds);
    Log::Info("生产++++++++++++++++++++++++++");  // spawn
    Log::Info("随机:  {}", kind);                 // drawn

    auto& pool = GameObjectPool::Instance();
    GameObject& animal = pool.CreateObject(AnimalPrefeb.at(kind), site.position(), site.rotation(), true);
    animal.SetParent(FindObject(kHerd));
    // Listed before the goal is checked, so that `EndHerd` can also take back an animal that gets
    // no goal and no timer.
    sent_.push_back(animal);
    if (!traget) return;

    animal.Need<NavAgent>().SetDestination(traget->position());
    animal.GetInChildren<Animator>()->SetBool("RunBool", true);
    animal.Need<DieBoolController>().TakeBackAfter(kSecondsOut);
}

}  // namespace corvenly
