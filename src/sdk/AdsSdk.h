#pragma once

#include <string>

#include "engine/scene/Math.h"
#include "engine/scene/Signal.h"

namespace corvenly {

/// Whether the law asks for this player's consent to personalised ads.
enum class ConsentDialogState { Unknown = 0, Applies = 1, DoesNotApply = 2 };

/// The notices of one kind of full-screen ad. Each carries the ad unit, the failures also an error code. A shown ad
/// sends `displayFailed` alone, or `displayed`, any `clicked`, perhaps `rewardReceived`, and `hidden`.
struct AdNotices {
    Signal<const std::string&> loaded, displayed, clicked, rewardReceived, hidden;
    Signal<const std::string&, int> loadFailed, displayFailed;
};

/// The ads mediation SDK. No notice is sent from inside a call.
class AdsSdk {
public:
    virtual ~AdsSdk() = default;

    Signal<ConsentDialogState> initialized;
    AdNotices interstitial;
    AdNotices rewarded;

    virtual void Initialize(const std::string& sdkKey) = 0;
    virtual void SetHasUserConsent(bool consent) = 0;
    virtual void SetIsAgeRestrictedUser(bool restricted) = 0;
    virtual void SetDoNotSell(bool doNotSell) = 0;

    virtual void LoadInterstitial(const std::string& unit) = 0;
    virtual void LoadRewardedAd(const std::string& unit) = 0;
    virtual bool IsRewardedAdReady(const std::string& unit) const = 0;
    /// Uses the loaded ad up.
    virtual void ShowRewardedAd(const std::string& unit) = 0;

    /// In screen pixels.
    virtual float adaptiveBannerHeight() const = 0;
    /// Makes the unit's banner, hidden, at the bottom centre. The calls below do nothing for a unit without one.
    virtual void CreateBanner(const std::string& unit) = 0;
    virtual void SetBannerExtraParameter(const std::string& unit, const std::string& key, const std::string& value) = 0;
    virtual void SetBannerBackgroundColor(const std::string& unit, Color color) = 0;
    virtual void SetBannerShown(const std::string& unit, bool shown) = 0;
};

}  // namespace corvenly
