#pragma once

namespace corvenly {

/// Registers the effect and music sources under "Prefabs/Sound/".
void RegisterSoundSources();

}  // namespace corvenly
