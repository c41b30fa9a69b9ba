#include "content/Content.h"

#include "content/SoundSources.h"

namespace corvenly {

void RegisterContent() {
    RegisterSoundSources();
}

}  // namespace corvenly
