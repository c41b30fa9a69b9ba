#include "framework/services/DeepLink.h"

#include "engine/platform/Input.h"
#include "engine/platform/Utf8.h"
#include "engine/scene/Prelude.h"
#include "framework/save/SaveData.h"
#include "framework/services/LogServerManager.h"
#include "sdk/Sdk.h"

namespace corvenly {
namespace {

void LogThenSwitchOff(Log::Level level, const std::string& line) {
    Log::SetEnabled(true);
    Log::Write(level, "{}", fmt::make_format_args(line));
    Log::SetEnabled(false);
}

/// The link as it is reported and remembered: a byte that is not part of UTF-8 text is written as %XX, as a link
/// carries it, so that the record can hold the link and the same link compares equal after a restart.
std::string AsText(std::string_view uri) {
    std::string text;
    for (size_t at = 0; at < uri.size();) {
        const size_t length = Utf8CharLength(uri, at);
        if (length == 0) {
            text += fmt::format("%{:02X}", static_cast<unsigned char>(uri[at++]));
        } else {
            text += uri.substr(at, length);
            at += length;
        }
    }
    return text;
}

}  // namespace

void DeepLink::OnCreate() {
    object().SurviveLoads();
}

void DeepLink::Start() {
    Sdk::deepLink().start(name());
}

void DeepLink::Update() {
    if (Input::KeyPressed(Key('K'))) LogThenSwitchOff(Log::Level::Error, "ok1");
}

void DeepLink::ReceiveURI(const std::string& received) {
    const std::string uri = AsText(received);
    LogThenSwitchOff(Log::Level::Info, "收到DeepLink回调" + uri);  // deep link received
    std::string& lastReported = SaveData::Instance().DeepLinkUri;
    if (uri.empty() || uri == lastReported) return;
    // The record would not keep it, and it would be reported again at every start.
    if (uri.size() > SaveData::kLongestDeepLink)
        return LogThenSwitchOff(Log::Level::Warning, "The deep link is too long to keep");
    LogServerManager::Instance().LogEvent("deeplink", {{"link", uri}});
    lastReported = uri;
}

}  // namespace corvenly
