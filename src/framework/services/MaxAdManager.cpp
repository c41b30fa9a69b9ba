/*
 * Drives the ads SDK through its notices. Start copies the keys from the config and initialises
 * the SDK; the initialized notice then either leads straight to InitializeAD or pushes the consent
 * panel, whose answer comes back as the InitializeAD event. From there interstitial and rewarded
 * ads each run a cycle: load, wait for a notice, and load again after a failure or a dismissal.
 * ShowRewardedAd stops time and music, and the hidden and displayFailed handlers start them again.
 * The reward is chosen at dismissal, by looking up GameLink's reason number in kAdReasons.
 */
#include "framework/services/MaxAdManager.h"

#include "engine/platform/Device.h"
#include "engine/scene/Prelude.h"
#include "framework/core/AudioManager.h"
#include "framework/core/EventCenter.h"
#include "framework/core/GameLink.h"
#include "framework/data/ConfigManager.h"
#include "framework/data/DataManager.h"
#include "framework/save/SaveData.h"
#include "framework/services/LogServerManager.h"
#include "framework/ui/UIManager.h"
#include "sdk/Sdk.h"

namespace corvenly {
namespace {

// Keys for GetLocalText, not the texts themselves; ShowRewardedAd picks one of the two for its
// toast.
constexpr char kNoNetworkText[] = "1043";
constexpr char kNoAdText[] = "1044";
constexpr int kLongestBackOff = 6;  ///< as a power of two, in seconds
// Named because GrantReward handles this reason itself instead of leaving it to a listener.
constexpr int kOpenBoxReason = 11;

struct AdReason {
    int number;
    // Empty where no event is broadcast; GrantReward then writes the label to the log instead.
    std::optional<EventTypeEnum> event;
    const char* label;  ///< in the attribution event
};

// Searched by number, not indexed, so order and gaps do not matter, but numbers must be unique
// because the first match wins.
constexpr AdReason kAdReasons[] = {
    {1, EventTypeEnum::AdDoubleLevelReward, "关卡双倍"},  // double level reward
    {2, EventTypeEnum::AdRespawn, "关卡复活"},            // revive
    {3, EventTypeEnum::AdRefreshTrophy, "刷新奖杯"},      // refill a trophy
    {4, EventTypeEnum::AdFreeWeapon, "免费武器"},         // free weapon
    {5, EventTypeEnum::AdOnlineRevenue, "在线收益"},      // online revenue
    {6, EventTypeEnum::AdFreeMoney, "商城金钱"},          // shop coins
    {7, EventTypeEnum::AdTryWeapon, "试用武器"},          // try a weapon
    {8, EventTypeEnum::AdRookieWeapon, "新手武器"},       // rookie weapon
    {9, EventTypeEnum::AdLuckyWheel, "幸运转盘"},         // lucky wheel
    {10, std::nullopt, "取消计时"},                       // cancel the timer
    {kOpenBoxReason, std::nullopt, "直接打开宝箱"},       // open the box at once
    {12, EventTypeEnum::AdAddMoney, "奖励金币"},          // bonus coins
    {13, EventTypeEnum::GETZHAYAO, "获取炸药"},           // get dynamite
    {14, EventTypeEnum::GETMoveZHALAN, "获取移动栅栏"},   // get the moving fence
    {15, EventTypeEnum::GETBINGGAN, "获取饼干"},          // get biscuits
};

void OpenRewardBox() {
    UIManager& ui = UIManager::Instance();
    // Pushed before it is fetched, so that SetUpRewardBox fills the panel just opened.
    ui.PushPanel(UIPanelType::RewardBoxPanel);
    GameLink::Instance().SetUpRewardBox(ui.GetPanel(UIPanelType::RewardBoxPanel), Random::Range(3, 7), false);
}

// Reason 2 broadcasts AdRespawn and logs its label; reason 11 has no event, so it logs and opens
// the box. A number outside the table does nothing at all, not even the attribution log.
void GrantReward(int number) {
    const auto* reason = std::ranges::find(kAdReasons, number, &AdReason::number);
    if (reason == std::end(kAdReasons)) return;
    if (reason->event) EventCenter::Broadcast(*reason->event);
    LogServerManager::Instance().LogRewardAd(reason->label);
    if (number == kOpenBoxReason) OpenRewardBox();
    if (!reason->event) Log::Info("{}——————————————————————", reason->label);
}

// Undoes the stop made by ShowRewardedAd. The scale becomes 1, whatever it was before the ad.
void ResumeGame() {
    Time::SetScale(1);
    AudioManager::Instance().ResumeBGM();
}

/// Makes `handler` the service's only listener of a notice: a second one would pay each reward twice.
template <class... Args>
void Listen(Signal<Args...>& notice, MaxAdManager* service, void (MaxAdManager::*handler)(Args...)) {
    // Removal names the service, not the handler, so a later Listen with another handler replaces
    // the earlier one.
    notice.Remove(*service);
    notice.Add(*service, std::bind_front(handler, service));
}

}  // namespace

void MaxAdManager::OnCreate() {
    UIBase::OnCreate();
    instance_ = this;
}

void MaxAdManager::Start() {
    const ConfigManager::AdsSection& config = ConfigManager::getInstance().max;
    // The load and show calls pass these ids as they stand, so they must be filled before the SDK
    // can report back. The banner id is not read here and keeps its default from the class.
    SdkKey = config.SdkKey;
    InterstitialAdUnitId = config.InterstitialAdUnitId;
    RewardedAdUnitId = config.RewardedAdUnitId;

    Log::Info("Starting the ads SDK");
    // Both listeners are in place before Initialize, so a notice raised during that call is heard
    // too.
    Listen(Sdk::ads().initialized, this, &MaxAdManager::OnSdkInitialized);
    EventCenter::AddListener(EventTypeEnum::InitializeAD, this, &MaxAdManager::InitializeAD);
    // Lets OnDestroy skip the event bus when the service goes away before Start has run.
    listening_ = true;
    Sdk::ads().Initialize(SdkKey);
    Log::Error("测试广告+        ");  // test ads
}

void MaxAdManager::OnDestroy() {
    if (listening_) EventCenter::RemoveListener(EventTypeEnum::InitializeAD, this, &MaxAdManager::InitializeAD);
}

// A saved 1 or -1 is passed to the SDK as true or false, and a saved 2 passes nothing; in all
// three cases the ads start at once. Only a saved 0 looks at the dialog state.
void MaxAdManager::OnSdkInitialized(ConsentDialogState dialogState) {
    Log::Info("The ads SDK is initialised");
    Sdk::ads().SetIsAgeRestrictedUser(false);
    Sdk::ads().SetDoNotSell(false);

    // A reference, so the assignment below changes the save data itself.
    int& consent = SaveData::Instance().AllowUserConsent;
    if (consent == kConsentGiven || consent == kConsentRefused) {
        SetHasUserConsent(consent == kConsentGiven);
    } else if (consent == kConsentNeverAsked) {
        // Leaves without calling InitializeAD: the panel's answer broadcasts that event, and the
        // listener added in Start resumes from there.
        if (dialogState == ConsentDialogState::Applies)
            return UIManager::Instance().PushPanel(UIPanelType::MaxAskPanel);
        // With a state that is neither of the two, the saved value stays 0, so the question is
        // open again at the next initialisation, while the ads still start now.
        if (dialogState == ConsentDialogState::DoesNotApply) consent = kConsentDoesNotApply;
    }
    InitializeAD();
}

// Only tells the SDK; saving the answer is left to the caller, as the consent panel does.
void MaxAdManager::SetHasUserConsent(bool consent) {
    Sdk::ads().SetHasUserConsent(consent);
}

void MaxAdManager::InitializeAD() {
    InitializeInterstitialAds();
    InitializeRewardedAds();
}

// The caller's own counter is raised first, then capped for the shift: the first failure waits 1
// << 1 = 2 seconds, the sixth 1 << 6 = 64, and the seventh still 64 although the counter reads 7.
// The wait runs on scaled time, so it stands still while a rewarded ad holds the scale at 0.
void MaxAdManager::RetryLater(int& attempt, void (MaxAdManager::*load)()) {
    CallLater(float(1 << std::min(kLongestBackOff, ++attempt)), std::bind_front(load, this));
}

// Interstitials

void MaxAdManager::InitializeInterstitialAds() {
    AdNotices& notices = Sdk::ads().interstitial;
    // The listeners go in before the load, so that its outcome cannot be missed.
    Listen(notices.loaded, this, &MaxAdManager::OnInterstitialLoadedEvent);
    Listen(notices.loadFailed, this, &MaxAdManager::OnInterstitialFailedEvent);
    Listen(notices.displayFailed, this, &MaxAdManager::InterstitialFailedToDisplayEvent);
    Listen(notices.hidden, this, &MaxAdManager::OnInterstitialDismissedEvent);
    LoadInterstitial();
}

void MaxAdManager::LoadInterstitial() {
    Sdk::ads().LoadInterstitial(InterstitialAdUnitId);
}

void MaxAdManager::OnInterstitialLoadedEvent(const std::string&) {
    Log::Info("Interstitial loaded");
    // The next failure starts again from the 2 second wait.
    interstitialRetryAttempt = 0;
}

void MaxAdManager::OnInterstitialFailedEvent(const std::string&, int errorCode) {
    Log::Info("Interstitial failed to load with error code: {}", errorCode);
    RetryLater(interstitialRetryAttempt, &MaxAdManager::LoadInterstitial);
}

void MaxAdManager::InterstitialFailedToDisplayEvent(const std::string&, int errorCode) {
    Log::Info("Interstitial failed to display with error code: {}", errorCode);
    // Loads at once: the back-off counts failed loads only, and this one had loaded.
    LoadInterstitial();
}

void MaxAdManager::OnInterstitialDismissedEvent(const std::string&) {
    Log::Info("Interstitial dismissed");
    LoadInterstitial();
    GameLink::Instance().ClearInterstitialAdFlag();
}

// Rewarded ads

void MaxAdManager::InitializeRewardedAds() {
    AdNotices& notices = Sdk::ads().rewarded;
    Listen(notices.loaded, this, &MaxAdManager::OnRewardedAdLoadedEvent);
    Listen(notices.loadFailed, this, &MaxAdManager::OnRewardedAdFailedEvent);
    Listen(notices.displayFailed, this, &MaxAdManager::OnRewardedAdFailedToDisplayEvent);
    Listen(notices.displayed, this, &MaxAdManager::OnRewardedAdDisplayedEvent);
    Listen(notices.clicked, this, &MaxAdManager::OnRewardedAdClickedEvent);
    Listen(notices.rewardReceived, this, &MaxAdManager::OnRewardedAdReceivedRewardEvent);
    Listen(notices.hidden, this, &MaxAdManager::OnRewardedAdDismissedEvent);
    LoadRewardedAd();
}

void MaxAdManager::LoadRewardedAd() {
    Sdk::ads().LoadRewardedAd(RewardedAdUnitId);
}

// The network is checked first, so an offline player gets text 1043 even if an ad is loaded; 1044
// means online but nothing ready. Both exits come before time is stopped, so they need no
// ResumeGame.
void MaxAdManager::ShowRewardedAd() {
    const bool reachable = Device::networkReachable();
    if (!reachable || !Sdk::ads().IsRewardedAdReady(RewardedAdUnitId)) {
        const char* why = reachable ? kNoAdText : kNoNetworkText;
        return EventCenter::Broadcast(EventTypeEnum::ShowTips, DataManager::Instance().GetLocalText(why));
    }
    // Stopped before the ad is shown, so that the notice which ends the ad always finds something
    // to undo.
    Time::SetScale(0);
    AudioManager::Instance().PauseBGM();
    Log::Info("{}播放的广告ID", RewardedAdUnitId);  // the ad unit being played
    Sdk::ads().ShowRewardedAd(RewardedAdUnitId);
}

void MaxAdManager::OnRewardedAdLoadedEvent(const std::string&) {
    Log::Info("Rewarded ad loaded");
    rewardedRetryAttempt = 0;
}

void MaxAdManager::OnRewardedAdFailedEvent(const std::string&, int errorCode) {
    Log::Info("Rewarded ad failed to load with error code: {}", errorCode);
    RetryLater(rewardedRetryAttempt, &MaxAdManager::LoadRewardedAd);
}

void MaxAdManager::OnRewardedAdFailedToDisplayEvent(const std::string&, int errorCode) {
    Log::Info("Rewarded ad failed to display with error code: {}", errorCode);
    LoadRewardedAd();
    // Without this the game would stay stopped, since an ad that fails to display pays nothing and
    // reaches no other handler that resumes.
    ResumeGame();
}

void MaxAdManager::OnRewardedAdDisplayedEvent(const std::string&) {
    Log::Info("Rewarded ad displayed");
}

void MaxAdManager::OnRewardedAdClickedEvent(const std::string&) {
    Log::Info("Rewarded ad clicked");
}

void MaxAdManager::OnRewardedAdReceivedRewardEvent(const std::string&) {
    Log::Info("Rewarded ad received reward");
    isGetReward = true;
}

void MaxAdManager::OnRewardedAdDismissedEvent(const std::string&) {
    Log::Info("Rewarded ad dismissed");
    LoadRewardedAd();
    isGetReward = true;
    // Read now rather than when the ad was shown, so GameLink must keep the reason until the
    // dismissal. The copy also keeps a listener that changes it from altering this payment.
    const int reason = GameLink::Instance().whitchAd();
    Log::Info("isGetReward:{}___________________________", isGetReward);
    Log::Info("GameManager.Instance.WhitchAd:{}___________________________", reason);
    // Guarded, so that a listener's error does not leave the game frozen.
    Guarded("ad reward", [reason] { GrantReward(reason); });
    isGetReward = false;
    // Follows the payment, so reward listeners run while the time scale is still 0.
    ResumeGame();
}

// The banner

void MaxAdManager::InitializeBannerAds() {
    Log::Info("横幅广告+        ");  // banner ad
    AdsSdk& ads = Sdk::ads();
    [[maybe_unused]] const float height = ads.adaptiveBannerHeight();
    // InitializeAD leaves the banner out, so this needs a call of its own. The later calls find
    // the banner by the same unit id, so it is created first.
    ads.CreateBanner(BannerAdUnitId);
    ads.SetBannerExtraParameter(BannerAdUnitId, "adaptive_banner", "true");
    ads.SetBannerBackgroundColor(BannerAdUnitId, kBlack);
}

void MaxAdManager::ShowBannerBottomAd(bool show) {
    Log::Error("是否打开i横幅   {}", isBannerShowing);  // whether the banner is open
    Sdk::ads().SetBannerShown(BannerAdUnitId, show);
    Log::Info("横幅ID++++{}", show ? "" : "+");  // banner unit
}

}  // namespace corvenly
