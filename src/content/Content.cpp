#include "content/Content.h"

#include "content/SoundSources.h"
#include "content/effects/Effects.h"
#include "content/panels/ConsentPanel.h"
#include "content/panels/Feedback.h"

namespace corvenly {

void RegisterContent() {
    RegisterSoundSources();
    RegisterEffects();
    RegisterFeedback();
    RegisterConsentPanel();
}

}  // namespace corvenly
