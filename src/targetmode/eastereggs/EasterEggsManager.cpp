/*
 * Loads the three egg templates once and releases copies through the pool. A copy is placed first
 * and then started by its own kind's `Init`.
 */
#include "targetmode/eastereggs/EasterEggsManager.h"

#include "engine/scene/Prelude.h"
#include "framework/core/GameObjectPool.h"
#include "targetmode/eastereggs/EasterEggs.h"

namespace corvenly {
namespace {

GameObject& Release(const Template& egg, Vec3 position) {
    GameObject& released = GameObjectPool::Instance().CreateObject(egg, position, kNoRotation);
    released.Need<EasterEggsInfo>().Init();
    return released;
}

}  // namespace

EasterEggsManager::EasterEggsManager()
    : _bat(LoadTemplate("Prefabs/Models/Bat")),
      _envelope(LoadTemplate("Prefabs/Models/信封")),   // envelope
      _balloon(LoadTemplate("Prefabs/Models/气球")) {}  // balloon

void EasterEggsManager::CreateBalloon(Vec3 _pos) {
    Release(_balloon, _pos);
}

void EasterEggsManager::CreateEnvelope(Vec3 _pos) {
    Release(_envelope, _pos);
}

void EasterEggsManager::CreateBat(Vec3 _pos) {
    // The circling movers are numbered after `Init` has restarted them. Starting at 1 puts the
    // first a quarter turn in.
    Release(_bat, _pos).Need<BatController>().NumberMovers(1);
}

}  // namespace corvenly
