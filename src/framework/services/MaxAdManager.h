#pragma once

#include <string>

#include "framework/data/SdkBuildSettings.h"
#include "framework/ui/UIBase.h"
#include "sdk/AdsSdk.h"

namespace corvenly {

/// The values of `SaveData::AllowUserConsent`.
enum UserConsent { kConsentRefused = -1, kConsentNeverAsked = 0, kConsentGiven = 1, kConsentDoesNotApply = 2 };

/// The ads service: starts the ads SDK, settles consent, keeps a rewarded ad loaded, and on every dismissal pays the
/// reward of the pending reason. A rewarded ad is ready a few frames after the start.
class MaxAdManager : public UIBase {
public:
    /// Throws before the service is created.
    static MaxAdManager& Instance() { return *instance_; }

    std::string SdkKey;
    std::string InterstitialAdUnitId;
    std::string RewardedAdUnitId;
    std::string BannerAdUnitId = kBannerAdUnit;

    /// Stops time and the menu music and shows the ad, or shows a toast that says why it cannot.
    void ShowRewardedAd();
    /// Shows nothing: the only full-screen ads are those that the player asks for.
    void ShowInterstitial() {}
    /// Has no visible effect unless `InitializeBannerAds` has run.
    void ShowBannerBottomAd(bool show);
    void SetHasUserConsent(bool consent);

    // Each listens to its unit's notices and loads it. Running one again adds no second listener.
    void InitializeAD();
    void InitializeInterstitialAds();
    void InitializeRewardedAds();
    void InitializeBannerAds();

    void LoadInterstitial();
    void LoadRewardedAd();

private:
    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;

    void OnSdkInitialized(ConsentDialogState dialogState);
    /// Counts a failed load and tries again after 2, 4, 8 ... 64 scaled seconds.
    void RetryLater(int& attempt, void (MaxAdManager::*load)());

    void OnInterstitialLoadedEvent(const std::string& unit);
    void OnInterstitialFailedEvent(const std::string& unit, int errorCode);
    void InterstitialFailedToDisplayEvent(const std::string& unit, int errorCode);
    void OnInterstitialDismissedEvent(const std::string& unit);
    void OnRewardedAdLoadedEvent(const std::string& unit);
    void OnRewardedAdFailedEvent(const std::string& unit, int errorCode);
    void OnRewardedAdFailedToDisplayEvent(const std::string& unit, int errorCode);
    void OnRewardedAdDisplayedEvent(const std::string& unit);
    void OnRewardedAdClickedEvent(const std::string& unit);
    void OnRewardedAdReceivedRewardEvent(const std::string& unit);
    void OnRewardedAdDismissedEvent(const std::string& unit);

    static inline Ref<MaxAdManager> instance_;

    int interstitialRetryAttempt = 0;  ///< failed loads in a row
    int rewardedRetryAttempt = 0;
    bool isGetReward = false;
    bool isBannerShowing = false;
    bool listening_ = false;  ///< to `InitializeAD` on the event bus
};

}  // namespace corvenly
