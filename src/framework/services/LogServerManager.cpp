/*
 * Reports play to two receivers: attribution events go to the SDK by the token of their name, and
 * JSON records go to the log server through coroutines. The fields for the next record are shared,
 * and each post zeroes the value and the income, so set them right before sending. Play time is
 * kept as a list of intervals in the save record; ticks, pause and focus notices move it on, and
 * the whole list is posted once enough time has passed. `Start` must run first, as it loads the
 * tokens and enables the intervals.
 */
#include "framework/services/LogServerManager.h"

#include <nlohmann/json.hpp>

#include "engine/platform/Device.h"
#include "engine/platform/Http.h"
#include "engine/scene/Prelude.h"
#include "framework/core/GameLink.h"
#include "framework/data/ConfigManager.h"
#include "framework/save/SaveData.h"
#include "framework/save/SaveManager.h"
#include "framework/services/AttributionEventID.h"
#include "sdk/Sdk.h"

namespace corvenly {
namespace {

using Json = nlohmann::ordered_json;

constexpr char App_name[] = "Corvenly";
constexpr char Phone_Platform[] = "android";
constexpr char PhoneUid_Field[] = "adid";
constexpr char ONLINE_TIME_LOG_START_KEY[] = "start", ONLINE_TIME_LOG_END_KEY[] = "end";

/// UTC Unix seconds.
int64_t Now() {
    return std::chrono::system_clock::to_time_t(Time::wallClock());
}

OnlineTimeLogdata& OnlineData() {
    return SaveData::Instance().OnlineTimeLog;
}

/// The base address, which ends in "/event/"; empty when there is no log server.
std::string BaseUrl() {
    // "host" becomes "host/event/", and "host/event" only gains its last slash. The callers rely
    // on that slash when they add a further path.
    std::string url = Sdk::settings().logServer;
    if (url.empty()) return url;
    if (!url.ends_with('/')) url += '/';
    return url.ends_with("/event/") ? url : url + "event/";
}

// Wraps the record under its kind: `Body("stage", r)` gives {"stage": r}. The ordered JSON type
// keeps the members as listed.
std::string Body(const char* entry, const Json& record) {
    return Json{{entry, record}}.dump();
}

// The text is taken by value because the coroutine outlives the call that started it; references
// would dangle across the waits.
Routine PostJson(std::string url, std::string body, bool logStatus) {
    HttpRequest post{HttpRequest::Method::Post, url, {"Content-Type: application/json"}, body};
    const WebRequest request(std::move(post));
    const auto answered = [&request] { return request.done(); };
    co_await Until(answered);
    if (logStatus) Log::Info("Status Code: {}", request.response().status);
    co_await NextFrame();
}

/// How many bytes the first `count` characters of UTF-8 text take.
size_t BytesOf(std::string_view text, int count) {
    for (size_t at = 0; at < text.size(); ++at)
        if ((text[at] & 0xC0) != 0x80 && count-- == 0) return at;
    return text.size();
}

}  // namespace

void LogServerManager::Start() {
    AttributionEventID::Init();
    PhoneUid = Device::identifier();
    Version = Device::applicationVersion();
    OnlineTimeLogInit();
}

// Attribution events

void LogServerManager::LogEnterFirst() {
    SentMessage("启动游戏");  // game started
    if (const std::string* token = AttributionEventID::TokenOf("open")) AttributionEvent(*token);
}

void LogServerManager::LogStartBattle() {
    // The start time is kept in `GameLink`; `LogMissionPassEvent` subtracts it from the clock at
    // the stage's end.
    GameLink::Instance().SetClickPlayTime(Time::wallClock());
    LogEvent("stage_start", {{"id", std::to_string(GameLink::Instance().nowLevel())}});
}

void LogServerManager::LogMissionPassEvent(const std::string& stage, int value) {
    const auto played = Time::wallClock() - GameLink::Instance().clickPlayTime();
    // The cast drops fractions: 89.9 seconds are reported as 89.
    levelTime = int(std::chrono::duration_cast<std::chrono::seconds>(played).count());
    LogEvent("stage_end", {{"id", stage}, {"time", std::to_string(levelTime)}, {"result", std::to_string(value)}});
    levelTime = 0;
}

void LogServerManager::LogRewardAd(const std::string& id) {
    LogEvent("ad", {{"id", id}, {"type", "1"}});
}

void LogServerManager::LogMoneyChange(int money, const std::string& reason) {
    LogEvent("money_change", {{"id", "money"}, {"value", std::to_string(money)}, {"type", reason}});
}

void LogServerManager::LogItemChange(const std::string& name, const std::string& reason) {
    Log::Info("{}{}", reason, name);
    LogEvent("item_change", {{"id", "money"}, {"name", name}, {"type", reason}});
}

void LogServerManager::LogInsisteAd() {
    LogEvent("ad", {{"id", "插屏"}, {"type", "0"}});  // interstitial
}

void LogServerManager::LogBeginXinShou() {
    LogEvent("guide_step", {{"id", "1"}, {"name", "开始战斗"}});  // battle started
}

void LogServerManager::LogEvent(const std::string& name, const CallbackParameters& pairs) {
    // `TokenOf` has already logged an unknown name, so nothing more is done for it here.
    if (const std::string* token = AttributionEventID::TokenOf(name)) AttributionEvent(*token, pairs);
}

void LogServerManager::AttributionEvent(const std::string& token) {
    Log::SetEnabled(true);
    const auto& names = ConfigManager::getInstance().adjust.events2;
    // `events2` is looked up by token and gives a name to show; a token without one is logged
    // itself.
    Log::Error("{}", names.contains(token) ? names.at(token) : token);
    Sdk::attribution().TrackEvent(token, {});
}

void LogServerManager::AttributionEvent(const std::string& token, const CallbackParameters& pairs) {
    CallbackParameters parameters{{"g_total_coin", std::to_string(SaveData::Instance().money())}};
    parameters.insert(parameters.end(), pairs.begin(), pairs.end());
    Sdk::attribution().TrackEvent(token, parameters);
}

// Records for the log server

void LogServerManager::SentMessage(std::string message) {
    // The name must be set before the send, because `Post` reads it while the record is built.
    EventName = std::move(message);
    SendUrlMessage();
}

void LogServerManager::SendUrlMessage() {
    if (const std::string url = BaseUrl(); !url.empty()) StartRoutine(Post(url));
}

void LogServerManager::SendUrlLevelMessage() {
    if (const std::string url = BaseUrl(); !url.empty()) StartRoutine(PostLevel(url));
}

void LogServerManager::SendUrlPostOnlineTimeLog(const Intervals& data) {
    if (const std::string url = BaseUrl(); !url.empty()) StartRoutine(PostOnlineTimeLog(url + "online_time/", data));
}

// An ordinary function, not a coroutine: the record is built and the fields are cleared during the
// call, and only `PostJson` waits. Changing the fields afterwards cannot alter a record on its
// way.
Routine LogServerManager::Post(std::string url) {
    const Json record{{"name", EventName},
                      {"uid", PhoneUid},
                      {"uid_field", PhoneUid_Field},
                      {"app_name", App_name},
                      {"phone_platform", Phone_Platform},
                      {"value", EventValue},
                      {"income", EventIncome},
                      {"version", Version},
                      {"created", Now()}};
    Init();
    return PostJson(std::move(url), Body("event", record), true);
}

// Shares `EventValue` with the event record, here as the result, so a post made in between would
// leave it 0. `levelTime` is read and zeroed in one step and thus goes out with one record only.
Routine LogServerManager::PostLevel(std::string url) {
    const Json record{{"sid", StageLevel},        {"uid", PhoneUid},
                      {"app_name", App_name},     {"uid_field", PhoneUid_Field},
                      {"created", Now()},         {"phone_platform", Phone_Platform},
                      {"stage_version", Version}, {"time", std::exchange(levelTime, 0)},
                      {"result", EventValue},     {"custom", Json::object()}};
    Init();
    return PostJson(std::move(url), Body("stage", record), false);
}

Routine LogServerManager::PostOnlineTimeLog(std::string url, Intervals data) {
    Json times = Json::array();
    for (const auto& interval : data)
        times.push_back({{ONLINE_TIME_LOG_START_KEY, interval.start}, {ONLINE_TIME_LOG_END_KEY, interval.end}});
    const Json record{{"times", times},  {"app_name", App_name},        {"phone_platform", Phone_Platform},
                      {"uid", PhoneUid}, {"uid_field", PhoneUid_Field}, {"version", Version},
                      {"created", Now()}};
    Init();
    const std::string body = Body("onlinedata", record);
    Log::Error("[PostOnlineTimeLog] : {}", body);
    return PostJson(std::move(url), body, false);
}

// The online-time log

void LogServerManager::OnlineTimeLogInit() {
    // Until this is set, pause and focus notices neither open nor close an interval.
    is_init_online_time_log = true;
    // Carrying on with the last run's interval would count the time in between as played.
    if (!OnlineData().time_log_list.empty()) OnlineTimeLogStart();
}

void LogServerManager::UpdataOnlineTime() {
    // Each tick moves the open interval's end forward and saves it, so a run that is killed loses
    // only the play time since the last tick.
    _log_time += Time::delta();
    if (_log_time <= ONLINE_TIME_LOG_PER_LOG_TIME) return;
    _log_time = 0;
    OnlineTimeLogEnd();
    // A window that is never minimised gets no notice that would open the first interval.
    if (OnlineData().time_log_list.empty()) OnlineTimeLogStart();
}

void LogServerManager::OnlineTimeLogStart() {
    if (!is_init_online_time_log) return;
    OnlineTimeLogdata& log = OnlineData();
    const int now = int(Now());
    // An empty list starts the wait for the next post at this moment. The index goes to -1 so that
    // the increment below makes it 0, the place of the first interval; a second interval then gets
    // 1.
    if (log.time_log_list.empty()) {
        log.OnlineTimeLogSendTime = now;
        log.online_time_log_index = -1;
    }
    // A new interval has no length until `OnlineTimeLogEnd` moves its end.
    log.time_log_list.push_back({now, now});
    ++log.online_time_log_index;
    _log_time = 0;
    SaveOnlineTime();
}

void LogServerManager::OnlineTimeLogEnd() {
    if (!is_init_online_time_log) return;
    Intervals& intervals = OnlineData().time_log_list;
    const int index = OnlineData().online_time_log_index;
    if (intervals.empty()) return Log::Info("OnlineTimeLogEnd _online_data is null ！");
    // List and index both come from the save record, so they are checked against each other before
    // the index is used.
    if (index < 0 || index >= std::ssize(intervals))
        return Log::Error("OnlineTimeLogEnd error time_log_list.Count : {} online_time_log_index {}", intervals.size(),
                          index);
    intervals[index].end = int(Now());
    // Comes after the new end is set, so that a list posted now includes the time up to this
    // moment.
    CheckSendLog();
    SaveOnlineTime();
}

void LogServerManager::CheckSendLog() {
    OnlineTimeLogdata& log = OnlineData();
    const int64_t now = Now();
    // With the last post at second 1000, a call at 1599 returns and one at 1600 posts. This is
    // asked only when an interval's end is moved, so a post can come later than that.
    if (now - log.OnlineTimeLogSendTime < ONLINE_TIME_LOG_PER_LOG) return;
    log.OnlineTimeLogSendTime = int(now);
    SendUrlPostOnlineTimeLog(log.time_log_list);
    Log::Warning("SendUrlPostOnlineTimeLog : {}", now);
    // The post has already copied the intervals into its body, so the list can go. It is cleared
    // whatever the server answers, and also when no server is set, which keeps the saved list from
    // growing without end.
    log.time_log_list.clear();
    OnlineTimeLogStart();
}

void LogServerManager::SaveOnlineTime() {
    SaveManager::Save();
}

// Leaving and coming back send focus, pause, pause, focus. The handlers count notices and ignore their direction.
void LogServerManager::OnAppPause(bool) {
    // For focus, pause, pause, focus: the first focus finds both flags off and does nothing, the
    // first pause closes the interval, the second sets `isFocus`, and the last focus opens a new
    // interval and clears both flags.
    Log::Info("Pause notice: isPause {} isFocus {}", isPause, isFocus);
    if (isPause)
        isFocus = true;
    else
        OnlineTimeLogEnd();
    isPause = true;
}

void LogServerManager::OnAppFocus(bool) {
    Log::Info("Focus notice: isPause {} isFocus {}", isPause, isFocus);
    if (isFocus) {
        // Opening a new interval, rather than moving the old end, leaves the time away uncounted.
        OnlineTimeLogStart();
        isPause = isFocus = false;
    } else if (isPause) {
        isFocus = true;
    }
}

// A window closes without a pause notice.
void LogServerManager::OnAppQuit() {
    // When paused, the interval was closed on leaving; moving its end now would count the time
    // away as played.
    if (!isPause) OnlineTimeLogEnd();
}

void LogServerManager::loge(std::string msg) {
    constexpr int kPiece = 1000;
    if (msg.empty()) return;
    const char* prefix = "";
    // `BytesOf` gives the full size once at most 1000 characters are left, which ends the loop. A
    // text of 2500 characters without repeats is logged as 1000, 1000 and then 500 with the
    // prefix; a short one is logged whole, without it.
    for (size_t length; (length = BytesOf(msg, kPiece)) < msg.size();) {
        const std::string piece = msg.substr(0, length);
        Log::Error("{}", piece);
        for (size_t at = 0; (at = msg.find(piece, at)) != std::string::npos;) msg.erase(at, length);
        prefix = "[Validator]  jsonString ++   :";
    }
    Log::Error("{}{}", prefix, msg);
}

}  // namespace corvenly
