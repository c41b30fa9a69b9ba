#include "content/Content.h"

#include "content/SoundSources.h"
#include "content/panels/Feedback.h"
#include "content/panels/ConsentPanel.h"

namespace corvenly {

void RegisterContent() {
    RegisterSoundSources();
    RegisterFeedback();
    RegisterConsentPanel();
}

}  // namespace corvenly
