#pragma once

#include <functional>
#include <string>

#include "sdk/AdsSdk.h"
#include "sdk/AttributionSdk.h"
#include "sdk/DeepLinkPlugin.h"
#include "sdk/SocialSdk.h"
#include "sdk/Store.h"

namespace corvenly {

/// How the local ads behave. Tests may change these during a run.
struct AdsBehaviour {
    ConsentDialogState consentDialog = ConsentDialogState::DoesNotApply;
    bool failToLoad = false;
    bool failToDisplay = false;
    bool reportReward = true;  ///< send the reward notice before the dismissal
    float seconds = 3;         ///< the unscaled countdown before `btn_CloseAd` shows
};

/// The words of the placeholder ad.
struct AdCopy {
    std::string advertiser = "Puffin Hill";
    std::string product = "Balloon Rides";
    std::string slogan = "See the whole fair from the sky!";
    std::string notice = "Advertisement";
};

/// What the services take from outside the game. With the defaults nothing leaves the machine.
struct SdkSettings {
    std::string link;       ///< the link the game was opened with
    std::string logServer;  ///< the log server's address, with or without its closing "/event/"
    std::string storeUrl;   ///< the store's address, without the page's path
    AdsBehaviour ads;
    /// Asked for each ad, so that it can follow the player's language.
    std::function<AdCopy()> adCopy = [] { return AdCopy(); };
};

/// Gives the run its SDKs. Call it once, after the engine is made and before the scene is; a run without the call gets
/// the default settings.
void ProvideSdks(SdkSettings settings);

/// The run's SDKs. All their notices come on the main thread.
namespace Sdk {
SdkSettings& settings();
AdsSdk& ads();
AttributionSdk& attribution();
SocialSdk& social();
DeepLinkPlugin& deepLink();
Store& store();
}  // namespace Sdk

}  // namespace corvenly
