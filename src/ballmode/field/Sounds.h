#pragma once

#include "framework/core/AudioManager.h"

namespace corvenly {

/// The arena's sounds, each on the effect channel that it always uses.
namespace arenasound {
inline void Play(AudioType type) {
    AudioManager::Instance().PlaySound(type);
}
inline void StoneBreaks() {
    AudioManager::Instance().PlaySound2(AudioType::石头破碎);
}
inline void SoilBreaks() {
    AudioManager::Instance().PlaySound3(AudioType::砖头破);
}
inline void IronDents() {
    AudioManager::Instance().PlaySound3(AudioType::炸到铁);
}
inline void PieceEnters() {
    AudioManager::Instance().PlaySound3(AudioType::生成球);
}
}  // namespace arenasound

}  // namespace corvenly
