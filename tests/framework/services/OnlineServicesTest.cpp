/*
 * Runs ads, analytics, deep links, the store page and the packaged configuration through whole
 * game runs on a temporary data folder. Start ends one run and begins the next on that same
 * folder, so saved consent, the device identifier, the last link and online time can be followed
 * across restarts. Results are read from events heard by an Ear, from the attribution file that
 * TakeEvents empties, from logged lines and from requests reaching a loopback server. Game time
 * advances in frames of 0.05 s while posts finish on other threads, so network results are awaited
 * with Eventually or AwaitLine, not with Wait.
 */
#include <fstream>
#include <nlohmann/json.hpp>

#include "content/Content.h"
#include "content/theme/Frames.h"
#include "engine/platform/Browser.h"
#include "engine/platform/Device.h"
#include "engine/platform/Http.h"
#include "engine/platform/Input.h"
#include "engine/ui/UiQueries.h"
#include "framework/core/EventCenter.h"
#include "framework/core/GameLink.h"
#include "framework/data/ConfigManager.h"
#include "framework/data/DataManager.h"
#include "framework/save/SaveData.h"
#include "framework/save/SaveManager.h"
#include "framework/services/AttributionEventID.h"
#include "framework/services/DeepLink.h"
#include "framework/services/LogServerManager.h"
#include "framework/services/MaxAdManager.h"
#include "framework/services/MaxAskPanel.h"
#include "framework/services/ServicesTest.h"
#include "framework/ui/UIManager.h"
#include "sdk/LocalAds.h"
#include "sdk/Sdk.h"
#include "support/FakeGameLink.h"

namespace corvenly {
namespace {

using Json = nlohmann::ordered_json;
using testing::ElementsAre;
using testing::IsEmpty;

// Receives broadcasts for the tests. It has one handler for events without an argument and one for
// events that carry text, and it keeps both results for later checks.
struct Ear : Component {
    void Hear() { ++heard; }
    void HearText(std::string text) { texts.push_back(std::move(text)); }

    int heard = 0;
    std::vector<std::string> texts;
};

class OnlineServicesTest : public ServicesTest {
protected:
    /// Quits the running game, starts the next and lets the services settle.
    void Start(SdkSettings settings = {}, bool offline = false) {
        // The quit notice goes to the old engine while it still exists. NewEngine destroys that
        // engine next, so this is the old run's last chance to save what the next run reads. On
        // the first call it ends the engine that the fixture's constructor made.
        engine->NotifyQuit();
        NewEngine(offline);
        // SDKs, game link and content are put in place before the service components are added, so
        // the components find them from their first frame.
        ProvideSdks(std::move(settings));
        FakeGameLink::Install().level = 12;
        RegisterContent();
        GameObject& root = GameObject::Create("Services");
        root.Add<SaveManager>();
        kit::BuildCanvas(root);
        root.Add<LogServerManager>();
        root.Add<MaxAdManager>();
        GameObject::Create("DeepLink").Add<DeepLink>();
        Frames(4);
    }

    // Sends a press and a release at the named object with no frame between them, then runs five
    // frames (0.25 s) for the effects. ASSERT_TRUE leaves only this function, so after a failed
    // lookup the calling test still goes on.
    void Tap(std::string_view name) {
        const TapPoint target = FindTapPoint(name);
        ASSERT_TRUE(target) << name << ": " << target.problem;
        Input::FeedMove(target.point);
        Input::FeedButton(true);
        Input::FeedButton(false);
        Frames(5);
    }

    /// The attribution events since the last call, each as "token key=value ...".
    std::vector<std::string> TakeEvents() {
        // A missing file gives an empty list, because the stream fails to open and the loop never
        // runs. Parameters keep the order they have in the file, since Json is the ordered
        // variant, and a value that is not a string makes get throw.
        std::vector<std::string> events;
        std::ifstream file(folder / kAttributionFile);
        for (std::string line; std::getline(file, line);) {
            const Json event = Json::parse(line);
            std::string& text = events.emplace_back(event["token"]);
            for (const auto& [key, value] : event["parameters"].items())
                text += " " + key + "=" + value.get<std::string>();
        }
        // Deleting the file is what limits the next call to newer events. Removing a file that
        // does not exist is not an error.
        std::filesystem::remove(folder / kAttributionFile);
        return events;
    }

    // The cast is unchecked and relies on Start having installed the fake.
    static FakeGameLink& game() { return static_cast<FakeGameLink&>(GameLink::Instance()); }
    // Reads the balance at the moment of the call, so an expected event has to be built after any
    // payout that changes it.
    static std::string coins() { return "g_total_coin=" + std::to_string(SaveData::Instance().money()); }
};

class AdsTest : public OnlineServicesTest {
protected:
    static const LocalAds::Record& told() { return Service<LocalAds>().record(); }
    // The record is const, so its load counts are copied into a map whose operator[] can be used.
    // It yields 0 for an ad unit that was never requested.
    static int loads() { return std::map(told().loads)[MaxAdManager::Instance().RewardedAdUnitId]; }

    // Each call creates a new Ear, so its count starts at zero. Ears from earlier calls stay
    // registered within the same run.
    template <class... Args>
    static Ear& Listen(EventTypeEnum code, void (Ear::*method)(Args...)) {
        Ear& ear = GameObject::Create("Ear").Add<Ear>();
        EventCenter::AddListener(code, &ear, method);
        return ear;
    }

    // Plays one ad to its end: the reason is set first, the wait outlasts the configured countdown
    // by 0.2 s (four frames), and only then can the close button be tapped.
    void Watch(int reason) {
        game().reason = reason;
        MaxAdManager::Instance().ShowRewardedAd();
        Wait(Sdk::settings().ads.seconds + 0.2f);
        Tap("btn_CloseAd");
    }
};

TEST_F(AdsTest, AnAdStopsTheGameUntilItsCountdownIsOverAndItIsClosed) {
    Start();
    const Ear& ear = Listen(EventTypeEnum::AdRespawn, &Ear::Hear);
    game().reason = 2;
    MaxAdManager::Instance().ShowRewardedAd();
    // The countdown has to advance while the time scale is 0. At 2.5 s the ad cannot be closed
    // yet, and at 3.2 s it can.
    Wait(2.5f);
    EXPECT_EQ(Time::scale(), 0);
    EXPECT_FALSE(FindTapPoint("btn_CloseAd"));
    Wait(0.7f);
    // The end of the countdown alone pays nothing; the event comes with the close.
    EXPECT_EQ(ear.heard, 0);
    Tap("btn_CloseAd");
    EXPECT_EQ(ear.heard, 1);
    EXPECT_EQ(Time::scale(), 1);
    EXPECT_THAT(Pressables(), IsEmpty());
}

TEST_F(AdsTest, EveryDismissalPaysItsReasonOnceEvenWithoutARewardNotice) {
    // With the reward notice switched off, the dismissal is the only thing left that can trigger
    // the payment.
    Start({.ads = {.reportReward = false}});
    EventCenter::Broadcast(EventTypeEnum::InitializeAD);
    // Reason and event codes are separate numberings: 1 and 9 map to themselves, but 12 raises
    // event 10, 13 raises 20 and 15 raises 22. The label is the id expected in the attribution
    // event.
    const struct {
        int reason, event;
        std::string label;
    } cases[] = {
        {1, 1, "关卡双倍"}, {9, 9, "幸运转盘"}, {12, 10, "奖励金币"}, {13, 20, "获取炸药"}, {15, 22, "获取饼干"}};
    for (const auto& c : cases) {
        const Ear& ear = Listen(EventTypeEnum(c.event), &Ear::Hear);
        Watch(c.reason);
        EXPECT_EQ(ear.heard, 1) << c.reason;
        EXPECT_THAT(TakeEvents(), ElementsAre("ad " + coins() + " id=" + c.label + " type=1"));
    }

    // Neither reason 0 nor reason 10 raises AdAddMoney, and the two ads together leave a single
    // attribution event.
    const Ear& tenthCode = Listen(EventTypeEnum::AdAddMoney, &Ear::Hear);
    Watch(0);
    Watch(10);
    EXPECT_EQ(tenthCode.heard, 0);
    EXPECT_THAT(TakeEvents(), ElementsAre(testing::HasSubstr("取消计时")));

    // Reason 11 opens a panel instead of only raising an event, so a minimal template has to be
    // registered before the ad is watched.
    RegisterTemplate("Prefabs/UI/RewardBoxPanel", [](GameObject& root) {
        kit::Overlay(root);
        root.Add<UIBase>();
    });
    Watch(11);
    EXPECT_EQ(UIManager::Instance().GetTopPanel(), "RewardBoxPanel(Clone)");
    // The number of cards may differ from run to run; anything from 3 to 6 is accepted.
    EXPECT_THAT(game().boxCards, testing::AnyOf(3, 4, 5, 6));
    EXPECT_FALSE(game().freeBox);
}

TEST_F(AdsTest, AnAdThatCannotShowPaysNothingAndLeavesTimeRunning) {
    const struct {
        AdsBehaviour ads;
        bool offline;
        std::vector<std::string> toasts;
    } cases[] = {{{}, true, {"1043"}}, {{.failToLoad = true}, false, {"1044"}}, {{.failToDisplay = true}, false, {}}};
    // The row is copied, not referenced, because the toast ids in it are overwritten with their
    // localized texts below.
    for (auto [ads, offline, toasts] : cases) {
        Start({.ads = ads}, offline);
        const Ear& ear = Listen(EventTypeEnum::ShowTips, &Ear::HearText);
        game().reason = 1;
        MaxAdManager::Instance().ShowRewardedAd();
        Frames(3);
        for (std::string& id : toasts) id = DataManager::Instance().GetLocalText(id);
        EXPECT_EQ(ear.texts, toasts);
        EXPECT_EQ(Time::scale(), 1);
        // A failed display requests a replacement at once, which makes two loads. In the other
        // rows the first load is the only one, as the shortest retry delay of 2 s is longer than
        // the few frames run here.
        EXPECT_EQ(loads(), ads.failToDisplay ? 2 : 1);
        EXPECT_THAT(TakeEvents(), IsEmpty());
    }
}

TEST_F(AdsTest, FailedLoadsBackOffUntilOneSucceeds) {
    Start({.ads = {.failToLoad = true}});
    // Runs frames until the load count changes and returns the game time that took, in whole
    // seconds. The limit of 100 s keeps a retry that never comes from hanging the test, and lies
    // above the longest expected delay of 64 s.
    const auto secondsToNextLoad = [this] {
        const double from = Time::now();
        for (const int before = loads(); loads() == before && Time::now() < from + 100;) Frames();
        // Rounding absorbs frames already spent. Start's four settling frames use up 0.2 s of the
        // first delay, so about 1.8 s is measured and counts as 2.
        return std::lround(Time::now() - from);
    };
    for (const int seconds : {2, 4, 8, 16, 32, 64}) EXPECT_EQ(secondsToNextLoad(), seconds);
    Sdk::settings().ads.failToLoad = false;
    // The sixth retry failed too, so this delay was fixed before loading was allowed to succeed.
    // It is 64 again and not 128, which shows the cap.
    EXPECT_EQ(secondsToNextLoad(), 64);
    // Two frames let the load that was just requested succeed, so that Watch has an ad to show
    // after loading is set to fail again.
    Frames(2);
    Sdk::settings().ads.failToLoad = true;
    Watch(0);
    // The success in between has reset the delay to its first step of 2 s.
    EXPECT_EQ(secondsToNextLoad(), 2);
}

TEST_F(AdsTest, ConsentIsAskedOnceAndNothingLoadsBeforeTheAnswer) {
    const SdkSettings applies{.ads = {.consentDialog = ConsentDialogState::Applies}};
    for (const bool yes : {false, true}) {
        Start(applies);
        Wait(1);
        EXPECT_THAT(told().loads, IsEmpty());
        const Ref<MaxAskPanel> panel = UIManager::Instance().GetUI<MaxAskPanel>(UIPanelType::MaxAskPanel);
        Tap(yes ? "btn_YES" : "btn_NO");
        // The second answer arrives after the first was taken. In the round that answers yes it
        // would turn the consent into a no if it still counted.
        panel->btn_NOClick();  // a slip of the finger while the panel shrinks away
        // Run 0 checks the answer just given. Run 1 restarts on the same folder, where the saved
        // answer must reach the SDK without the panel opening again.
        for (int run = 0; run < 2; ++run) {
            if (run > 0) Start(applies);
            EXPECT_EQ(SaveData::Instance().AllowUserConsent, yes ? 1 : -1);
            EXPECT_EQ(told().consent, yes);
            EXPECT_EQ(loads(), 1);
            EXPECT_EQ(UIManager::Instance().GetTopPanel(), "");
        }
        // 0 means not answered yet. Without this reset the next round would find the stored answer
        // and never open the panel.
        SaveData::Instance().AllowUserConsent = 0;
    }
    // The rows build on each other. Unknown leaves 0 in the save, DoesNotApply stores 2, and that
    // stored 2 then keeps the last row from asking although consent applies. In all three the SDK
    // is told nothing and the ad still loads.
    for (const auto& [state, stored] : {std::pair{ConsentDialogState::Unknown, 0},
                                        {ConsentDialogState::DoesNotApply, 2},
                                        {ConsentDialogState::Applies, 2}}) {
        Start({.ads = {.consentDialog = state}});
        EXPECT_EQ(SaveData::Instance().AllowUserConsent, stored);
        EXPECT_EQ(told().consent, std::nullopt);
        EXPECT_EQ(loads(), 1);
    }
}

TEST_F(AdsTest, TheBannerShowsOnlyOnceItWasCreated) {
    Start();
    MaxAdManager& ads = MaxAdManager::Instance();
    // A request made before the banner exists must show nothing; the same call after
    // InitializeBannerAds shows one text.
    ads.ShowBannerBottomAd(true);
    EXPECT_THAT(VisibleTexts(), IsEmpty());
    ads.InitializeBannerAds();
    ads.ShowBannerBottomAd(true);
    EXPECT_THAT(VisibleTexts(), testing::SizeIs(1));
    ads.ShowBannerBottomAd(false);
    EXPECT_THAT(VisibleTexts(), IsEmpty());
}

class AnalyticsTest : public OnlineServicesTest {
protected:
    // Whole seconds since the epoch, the unit of the created, start and end values in the posted
    // records.
    static int now() { return int(std::chrono::system_clock::to_time_t(Time::wallClock())); }

    // No frame runs between the four notices, so the interval closed by leaving and the one opened
    // by returning meet at the same second.
    void LeaveAndComeBack() {
        engine->NotifyFocus(false);
        engine->NotifyPause(true);
        engine->NotifyPause(false);
        engine->NotifyFocus(true);
    }
};

TEST_F(AnalyticsTest, PostsTheStartRecordUnderAnIdentifierThatLasts) {
    const LoopbackServer server;
    Start();
    const std::string uid = Device::identifier();
    // The server address is given once with the event path and once without it; both must post to
    // the same path.
    for (const char* ending : {"/event/", ""}) {
        Start({.logServer = server.url() + ending});
        // Compared as text, so key order and spacing count as well. The doubled braces are fmt's
        // escape for single ones.
        const std::string body =
            fmt::format(R"({{"event":{{"name":"启动游戏","uid":"{}","uid_field":"adid","app_name":"Corvenly",)"
                        R"("phone_platform":"android","value":0,"income":0,"version":"{}","created":{}}}}})",
                        uid, Device::applicationVersion(), now());
        LogServerManager::Instance().LogEnterFirst();
        ASSERT_TRUE(AwaitLine("Status Code: 200"));
        // The server outlives both rounds and collects their requests, so only the last one
        // belongs to this round.
        EXPECT_THAT(server.requests().back(), testing::FieldsAre("POST", "/event/", "application/json", "", body));
        EXPECT_THAT(TakeEvents(), ElementsAre("open"));
    }
}

TEST_F(AnalyticsTest, AServerThatIsDownOrSilentHoldsUpNeitherFramesNorTheQuit) {
    const LoopbackServer silent(LoopbackServer::Manner::Stalls);
    // Online, the post goes to a loopback port where no server was started. Offline, it is aimed
    // at a server that does exist, and the empty request list afterwards shows that nothing was
    // sent. Both end as status 0.
    for (const bool offline : {false, true}) {
        Start({.logServer = offline ? silent.url() : "http://127.0.0.1:1"}, offline);
        LogServerManager::Instance().LogEnterFirst();
        EXPECT_TRUE(AwaitLine("Status Code: 0"));
    }
    EXPECT_THAT(silent.requests(), IsEmpty());

    Start({.logServer = silent.url()});
    LogServerManager::Instance().LogEnterFirst();
    ASSERT_TRUE(Eventually([&] { return silent.requests().size() == 1; }));
    Wait(5);
    Start();
    // The log was last cleared when the second AwaitLine found its line, so this covers the
    // hanging post, five seconds of frames and the quit.
    EXPECT_FALSE(Logged("Status Code"));
}

TEST_F(AnalyticsTest, ASlowServerHoldsUpNeitherFramesNorTheQuit) {
    const LoopbackServer slow(LoopbackServer::Manner::Slow);
    Start({.logServer = slow.url()});
    LogServerManager::Instance().LogEnterFirst();
    ASSERT_TRUE(Eventually([&] { return slow.requests().size() == 1; }));
    // A frame that waited for the answer would let it come first.
    Frames(100);
    EXPECT_FALSE(Logged("Status Code"));
    LogServerManager::Instance().LogEnterFirst();
    ASSERT_TRUE(Eventually([&] { return slow.requests().size() == 2; }));
    Start();
    // Neither of the two answers had been sent when the quit was over, so the quit did not wait
    // for them.
    EXPECT_EQ(slow.answered(), 0);
}

// Read without end, the answer held a thread and the network until the quit, one more for every post.
TEST_F(AnalyticsTest, AnAnswerWithoutEndIsCutOff) {
    const LoopbackServer endless(LoopbackServer::Manner::Endless);
    Start({.logServer = endless.url()});
    LogServerManager::Instance().LogEnterFirst();
    // The status is logged although the body never ends, which is possible only if reading stops
    // early.
    EXPECT_TRUE(AwaitLine("Status Code: 200"));
    EXPECT_EQ(endless.requests().size(), 1u);
}

// Sent a byte a second, each answer held its post's thread and connection for the whole run, one more at every post.
TEST_F(AnalyticsTest, AFewPostsAtMostAreInFlightAndEachHasADeadline) {
    const LoopbackServer trickling(LoopbackServer::Manner::Trickles);
    Start({.logServer = trickling.url()});
    // Two posts more than may be in flight: the surplus is refused with status 0 instead of being
    // queued.
    for (int i = 0; i < WebRequest::kMostInFlight + 2; ++i) LogServerManager::Instance().LogEnterFirst();
    ASSERT_TRUE(Eventually([&] { return trickling.requests().size() == size_t(WebRequest::kMostInFlight); }));
    Frames(3);
    EXPECT_EQ(std::ranges::count_if(lines, [](const std::string& line) { return line == "Status Code: 0"; }), 2);
    // Counted again after the refusals, to show that the two surplus posts did not go out later.
    EXPECT_EQ(trickling.requests().size(), size_t(WebRequest::kMostInFlight));

    const HttpResponse cut = HttpFetch(
        {.method = HttpRequest::Method::Post, .url = trickling.url() + "/event/", .deadline = std::chrono::seconds(2)},
        std::stop_token());
    // The status line arrived before the deadline and is kept, while the error tells that the body
    // was cut short after two seconds.
    EXPECT_EQ(cut.status, 200);
    EXPECT_THAT(cut.error, testing::HasSubstr("Timeout"));
}

TEST_F(AnalyticsTest, APostMadeJustBeforeTheQuitStillGoesOut) {
    const LoopbackServer silent(LoopbackServer::Manner::Stalls);
    Start({.logServer = silent.url()});
    LogServerManager::Instance().LogEnterFirst();
    Start();
    // Start has already replaced the engine here, yet the request may still be on its way, so its
    // arrival is awaited.
    EXPECT_TRUE(Eventually([&] { return silent.requests().size() == 1; }));
}

TEST_F(AnalyticsTest, OnlineTimeCountsOnlyPlayAndIsPostedAfterTenMinutes) {
    const LoopbackServer server;
    // Looked up anew on each use, because Start replaces the running game between uses.
    const auto log = []() -> OnlineTimeLogdata& { return SaveData::Instance().OnlineTimeLog; };
    Start({.logServer = server.url()});
    Wait(61);
    EXPECT_TRUE(Logged("_online_data is null"));
    ASSERT_THAT(log().time_log_list, testing::SizeIs(1));
    const int first = log().time_log_list[0].start;
    Wait(10);
    LeaveAndComeBack();
    const int second = now();
    Wait(20);
    // Taken before the restart, since the quit is what closes the second interval.
    const int quit = now();

    Start({.logServer = server.url()});
    const int third = log().time_log_list.back().start;
    Wait(650);
    // The first run's 91 s do not bring the post forward: together with these 650 s they come to
    // 741 s, well over ten minutes, and still nothing was sent. By 680 s of this run the post is
    // out.
    EXPECT_THAT(server.requests(), IsEmpty());
    Wait(30);
    ASSERT_TRUE(Eventually([&] { return server.requests().size() == 1; }));
    EXPECT_EQ(server.requests()[0].path, "/event/online_time/");
    const Json record = Json::parse(server.requests()[0].body).at("onlinedata");
    const int created = record["created"];
    const auto interval = [](int start, int end) { return Json{{"start", start}, {"end", end}}; };
    // Both runs appear in one record: the interval up to the break, the one up to the quit, and
    // the current one, which ends when the record is created.
    EXPECT_EQ(record["times"], Json({interval(first, second), interval(second, quit), interval(third, created)}));
    // Posting empties the log and opens a new interval at the same second, so no play time is
    // counted twice or lost.
    EXPECT_THAT(log(), testing::FieldsAre(created, 0, ElementsAre(testing::FieldsAre(created, created)), testing::_));
}

TEST_F(AnalyticsTest, EventsCarryTheirTokenAndParametersAndAnUnknownNameIsOnlyLogged) {
    Start();
    ConfigManager::getInstance().FromJson(
        R"({"libs": {"adjust": {"events": {"stage_start": "t1", "stage_end": "t2", "item_change": "t3"}}}})");
    // Init follows the change of configuration, so that the events below carry the tokens t1 to
    // t3.
    AttributionEventID::Init();
    SaveData::Instance().SetMoney(77);
    LogServerManager& log = LogServerManager::Instance();
    log.LogStartBattle();
    // The fraction is dropped, not rounded: 95.7 s is reported as time=95.
    Wait(95.7f);
    log.LogMissionPassEvent("12", 3);
    log.LogMoneyChange(5, "gift");
    log.LogItemChange("Trophy4", "won");
    EXPECT_THAT(TakeEvents(), ElementsAre("t1 g_total_coin=77 id=12", "t2 g_total_coin=77 id=12 time=95 result=3",
                                          "t3 g_total_coin=77 id=money name=Trophy4 type=won"));
    // No token is configured for money_change, so it is missing from the attribution events above
    // and shows up only in the log.
    EXPECT_TRUE(Logged("money_change"));
}

TEST_F(AnalyticsTest, ALinkIsReportedUnlessItWasTheLastOne) {
    // The order of the rows matters, as each start compares its link with the one saved before.
    // "a" counts again at the end because only the last link is remembered. The byte \xff is not
    // valid UTF-8, and such a link must still be recognised after a restart.
    for (const auto& [link, reports] : {std::pair{"a", 1}, {"a", 0}, {"", 0}, {"b\xff", 1}, {"b\xff", 0}, {"a", 1}}) {
        Start({.link = link});
        const std::vector<std::string> events = TakeEvents();
        EXPECT_THAT(events, testing::SizeIs(reports)) << link;
        // Only the first character of the link is compared, which leaves the treatment of the
        // invalid byte open. For rows without events the check holds trivially.
        EXPECT_THAT(events, testing::Each(testing::StartsWith("deeplink " + coins() + " link=" + link[0])));
    }
}

TEST_F(ServicesTest, TheStorePageOpensOnlyWithAStoreAddress) {
    // No store address is set yet, so this call opens nothing and the list below holds one page,
    // not two.
    Sdk::store().OpenDetailsPage();
    Sdk::settings().storeUrl = "https://store.example/";
    Sdk::store().OpenDetailsPage();
    EXPECT_THAT(Service<Browser>().opened(),
                ElementsAre("https://store.example/store/apps/details?id=com.corvenly.game"));
}

TEST_F(ServicesTest, TheConfigurationIsPackagedEncipheredAndItsSectionsAreOptional) {
    // Plain JSON would contain a brace, so its absence shows that the packaged text is not
    // readable as it stands.
    EXPECT_THAT(ConfigManager::StreamingAssetsLoad("ConfigData_Android"), testing::Not(testing::HasSubstr("{")));
    EXPECT_NE(ConfigManager::getInstance().max.RewardedAdUnitId, "");
    EXPECT_ANY_THROW(ConfigManager().load("not the real key"));

    ConfigManager config;
    config.FromJson(
        R"({"email": "e", "libs": {"adjust": {"events": {"z": "t", "a": "t"}}, "max": {}, "admob": null}})");
    EXPECT_EQ(config.basic.Email, "e");
    EXPECT_EQ(config.adjust.events.size(), 2u);
    // Both names share the token "t", so the table from token back to name has room for one of
    // them, and "a" is the one kept.
    EXPECT_EQ(config.adjust.events2["t"], "a");
    // An empty section counts as present, while a null one and an absent one do not.
    EXPECT_TRUE(config.max.Vaild);
    EXPECT_FALSE(config.admob.Vaild || config.ironsrc.Vaild);
}

}  // namespace
}  // namespace corvenly
