#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "framework/save/SaveRecords.h"
#include "sdk/AttributionSdk.h"

namespace corvenly {

/// The analytics service: posts records to the log server, keeps the online-time log and sends attribution events.
/// A post is sent once and nothing waits for it; with no log server set, none is made. Reports may be made once it
/// has started.
class LogServerManager : public Component {
public:
    using Intervals = std::vector<OnlineTimeLogdata::Interval>;

    static constexpr float ONLINE_TIME_LOG_PER_LOG_TIME = 60;  ///< scaled seconds between ticks
    static constexpr int ONLINE_TIME_LOG_PER_LOG = 600;        ///< wall-clock seconds between posts

    /// Throws before the service is created.
    static LogServerManager& Instance() { return *instance_; }

    std::string EventName;  ///< of the next event record
    int EventValue = 0;
    int EventIncome = 0;
    std::string StageLevel;
    int levelTime = 0;  ///< whole seconds of the last stage

    // Attribution events. One whose name the configuration lacks is logged and dropped.

    /// The game has started; also posts the start record.
    void LogEnterFirst();
    /// Also notes the time, for `LogMissionPassEvent`.
    void LogStartBattle();
    /// A stage has ended with `value` stars.
    void LogMissionPassEvent(const std::string& stage, int value);
    void LogRewardAd(const std::string& id);
    void LogMoneyChange(int money, const std::string& reason);
    void LogItemChange(const std::string& name, const std::string& reason);
    /// An interstitial was shown.
    void LogInsisteAd();
    /// XinShou, "novice": the first step of the guide.
    void LogBeginXinShou();
    /// Any event by its name in the configuration.
    void LogEvent(const std::string& name, const CallbackParameters& pairs);
    /// Also switches the log on.
    void AttributionEvent(const std::string& token);
    /// The player's coins go before the pairs.
    void AttributionEvent(const std::string& token, const CallbackParameters& pairs);

    // Records for the log server

    void SentMessage(std::string message);
    void SendUrlMessage();
    void SendUrlLevelMessage();
    void SendUrlPostOnlineTimeLog(const Intervals& data);
    /// Clears the value and the income of the next record.
    void Init() { EventValue = EventIncome = 0; }

    // The online-time log, which lives in the save record

    /// Opens an interval.
    void OnlineTimeLogStart();
    /// Moves the open interval's end to now.
    void OnlineTimeLogEnd();
    /// Posts the intervals and starts anew, when that is due.
    void CheckSendLog();

    /// Logs a long message in pieces of 1000 characters.
    static void loge(std::string msg);

private:
    void OnCreate() override { instance_ = this; }
    void Start() override;
    void Update() override { UpdataOnlineTime(); }
    void OnAppPause(bool) override;
    void OnAppFocus(bool) override;
    void OnAppQuit() override;

    void OnlineTimeLogInit();
    void UpdataOnlineTime();
    static void SaveOnlineTime();

    Routine Post(std::string url);
    Routine PostLevel(std::string url);
    Routine PostOnlineTimeLog(std::string url, Intervals data);

    static inline Ref<LogServerManager> instance_;

    std::string PhoneUid = "null";  ///< the device's identifier
    std::string Version;            ///< the application's
    bool isPause = false;
    bool isFocus = false;
    bool is_init_online_time_log = false;
    float _log_time = 0;  ///< scaled seconds since the last tick
};

/// A list wrapped as a record.
template <class T>
struct Serialization {
    std::vector<T> target;

    const std::vector<T>& ToList() const { return target; }
};

}  // namespace corvenly
