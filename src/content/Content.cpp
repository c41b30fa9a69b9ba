#include "content/Content.h"

#include "content/SoundSources.h"
#include "content/panels/Feedback.h"

namespace corvenly {

void RegisterContent() {
    RegisterSoundSources();
    RegisterFeedback();
}

}  // namespace corvenly
