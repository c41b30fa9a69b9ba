/*
 * Registers five sound templates by path, each an object with an AudioSource. The two music
 * sources are set to loop; the three effect sources keep the default.
 */
#include "content/SoundSources.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"

namespace corvenly {

void RegisterSoundSources() {
    for (const char* path : {"Prefabs/Sound/EffectClip", "Prefabs/Sound/EffectClip2", "Prefabs/Sound/EffectClip3"}) {
        RegisterTemplate(path, [](GameObject& root) { root.Add<AudioSource>(); });
    }
    for (const char* path : {"Prefabs/Sound/BgmClip", "Prefabs/Sound/playBGMClip"}) {
        RegisterTemplate(path, [](GameObject& root) { root.Add<AudioSource>().loop = true; });
    }
}

}  // namespace corvenly
