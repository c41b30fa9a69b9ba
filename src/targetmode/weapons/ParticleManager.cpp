/*
 * Starts effects from templates named after their type, and tracks the ones made outside the pool,
 * since those stay until they are cleared.
 */
#include "targetmode/weapons/ParticleManager.h"

#include "core/state/GameManager.h"
#include "engine/render/ParticleSystem.h"
#include "framework/core/GameObjectPool.h"

namespace corvenly {

void ParticleManager::PlayParticle(EParticleType type, Vec3 position, Quat qua, bool temp) {
    Log::Info("{}", ToText(qua));
    const Template source = LoadTemplate("Prefabs/Particle/" + EnumName(type));
    GameObject& effect = temp ? GameObjectPool::Instance().CreateObject(source, position, Normalized(qua))
                              : Instantiate(source, position, Normalized(qua));
    if (temp)
        effect.SetParent(&GameManager::Instance().object().At("ParticlePool"));
    else
        unpooled.push_back(effect);
    playingParticle = effect.GetInChildren<ParticleSystem>();
    playingParticle->Play();
}

void ParticleManager::ClearUnpooled() {
    // The list is emptied before the first effect is destroyed, so a second call finds nothing
    // left to destroy.
    for (const Ref<GameObject>& effect : std::exchange(unpooled, {})) Destroy(effect);
}

}  // namespace corvenly
