#pragma once

#include <string>
#include <vector>

#include "framework/core/MonoSingleton.h"
#include "targetmode/weapons/EParticleType.h"

namespace corvenly {

class ParticleSystem;

/// Plays the hit and break effects.
class ParticleManager : public MonoSingleton<ParticleManager> {
public:
    Ref<ParticleSystem> playingParticle;  ///< the effect started last

    /// With `temp` the effect comes from the pool; without, it is a new object that stays until `ClearUnpooled`.
    void PlayParticle(EParticleType type, Vec3 position, Quat qua = kNoRotation, bool temp = true);
    void PlayParticle_ThenClose(EParticleType type, Vec3 position, Quat qua, bool temp) {
        PlayParticle(type, position, qua, temp);
    }
    /// Effects load on first use, so there is nothing to prepare.
    void LoadAllParticle(const std::vector<std::string>& /*names*/) {}
    void ClearUnpooled();

private:
    std::vector<Ref<GameObject>> unpooled;
};

}  // namespace corvenly
