#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "engine/scene/Service.h"
#include "sdk/AdsSdk.h"

namespace corvenly {

/// The ads SDK's stand-in. It shows its own placeholder, behaves as `SdkSettings::ads` says, and sends each notice at
/// the start of the frame after its cause. Nothing loads in an offline run.
class LocalAds final : public AdsSdk, public System {
public:
    static constexpr int kNoFill = 204;
    static constexpr int kNoNetwork = -103;
    static constexpr int kDisplayError = -4205;

    /// What the game has told the SDK; tests read it through `Service<LocalAds>()`.
    struct Record {
        std::string sdkKey;
        std::optional<bool> consent, ageRestricted, doNotSell;
        std::map<std::string, int> loads;                     ///< requests, by ad unit
        std::map<std::string, std::string> bannerParameters;  ///< by key
    };
    const Record& record() const { return record_; }
    /// A full-screen ad covers the game.
    bool showing() const { return bool(screen_); }

    void Initialize(const std::string& sdkKey) override;
    void SetHasUserConsent(bool consent) override { record_.consent = consent; }
    void SetIsAgeRestrictedUser(bool restricted) override { record_.ageRestricted = restricted; }
    void SetDoNotSell(bool doNotSell) override { record_.doNotSell = doNotSell; }

    void LoadInterstitial(const std::string& unit) override { Load(interstitial, unit); }
    void LoadRewardedAd(const std::string& unit) override { Load(rewarded, unit); }
    bool IsRewardedAdReady(const std::string& unit) const override { return !showing() && ready_.contains(unit); }
    void ShowRewardedAd(const std::string& unit) override;

    float adaptiveBannerHeight() const override;
    void CreateBanner(const std::string& unit) override;
    void SetBannerExtraParameter(const std::string& unit, const std::string& key, const std::string& value) override;
    void SetBannerBackgroundColor(const std::string& unit, Color color) override;
    void SetBannerShown(const std::string& unit, bool shown) override;

private:
    void BeginFrame() override;
    void Load(AdNotices& notices, const std::string& unit);
    void Close(const std::string& unit);
    /// Queues a notice.
    template <class Notice, class... Args>
    void Send(Notice& notice, Args... args) {
        pending_.push_back([&notice, args...] { notice(args...); });
    }

    Record record_;
    std::vector<std::function<void()>> pending_;
    std::set<std::string> ready_;
    Ref<GameObject> screen_;
    std::map<std::string, Ref<GameObject>> banners_;
};

}  // namespace corvenly
