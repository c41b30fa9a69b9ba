#include "content/Content.h"

#include "content/SoundSources.h"
#include "content/effects/Effects.h"
#include "content/panels/ConsentPanel.h"
#include "content/panels/Feedback.h"
#include "content/supports/Supports.h"

namespace corvenly {

void RegisterContent() {
    RegisterSoundSources();
    RegisterEffects();
    RegisterSupports();
    RegisterFeedback();
    RegisterConsentPanel();
}

}  // namespace corvenly
