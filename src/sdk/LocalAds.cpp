/*
 * Plays the part of the ads SDK inside the game. Calls change local state and queue their notices
 * in `pending_`, and `BeginFrame` sends these in order at the next frame's start. A rewarded ad
 * goes from `Load` into `ready_`, is taken out by `ShowRewardedAd`, and ends in `Close`.
 */
#include "sdk/LocalAds.h"

#include "engine/platform/Device.h"
#include "engine/platform/Log.h"
#include "engine/ui/Image.h"
#include "sdk/AdViews.h"
#include "sdk/Sdk.h"

namespace corvenly {

void LocalAds::BeginFrame() {
    // The queue is emptied first, so a notice queued by a handler waits for the next frame and
    // doesn't disturb this loop.
    for (const auto& notice : std::exchange(pending_, {})) Guarded("ad notice", notice);
}

void LocalAds::Initialize(const std::string& sdkKey) {
    record_.sdkKey = sdkKey;
    Send(initialized, Sdk::settings().ads.consentDialog);
}

void LocalAds::Load(AdNotices& notices, const std::string& unit) {
    ++record_.loads[unit];
    if (!Device::networkReachable()) return Send(notices.loadFailed, unit, kNoNetwork);
    if (Sdk::settings().ads.failToLoad) return Send(notices.loadFailed, unit, kNoFill);
    // Queued ahead of the notice, so the unit is already in `ready_` when a `loaded` handler asks.
    pending_.push_back([this, unit] { ready_.insert(unit); });
    Send(notices.loaded, unit);
}

void LocalAds::ShowRewardedAd(const std::string& unit) {
    const AdsBehaviour& behaviour = Sdk::settings().ads;
    // Read before the erase; a showing that fails uses the ad up too.
    const bool wasReady = IsRewardedAdReady(unit);
    ready_.erase(unit);
    if (!wasReady || behaviour.failToDisplay) return Send(rewarded.displayFailed, unit, kDisplayError);
    screen_ = ShowFullScreenAd(
        behaviour.seconds, [this, unit] { Send(rewarded.clicked, unit); }, [this, unit] { Close(unit); });
    Send(rewarded.displayed, unit);
}

void LocalAds::Close(const std::string& unit) {
    Destroy(std::exchange(screen_, nullptr));
    if (Sdk::settings().ads.reportReward) Send(rewarded.rewardReceived, unit);
    Send(rewarded.hidden, unit);
}

float LocalAds::adaptiveBannerHeight() const {
    return kAdBannerHeight;
}

void LocalAds::CreateBanner(const std::string& unit) {
    // A second call for the same unit keeps the banner it has.
    if (!banners_[unit]) banners_[unit] = BuildAdBanner();
}

void LocalAds::SetBannerExtraParameter(const std::string& unit, const std::string& key, const std::string& value) {
    if (banners_[unit]) record_.bannerParameters[key] = value;
}

void LocalAds::SetBannerBackgroundColor(const std::string& unit, Color color) {
    if (const Ref<GameObject> banner = banners_[unit]) banner->Need<Image>().color = color;
}

void LocalAds::SetBannerShown(const std::string& unit, bool shown) {
    if (const Ref<GameObject> banner = banners_[unit]) banner->SetActive(shown);
}

}  // namespace corvenly
