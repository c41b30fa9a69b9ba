#include "framework/services/DeepLink.h"

#include "engine/platform/Input.h"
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

void DeepLink::ReceiveURI(const std::string& uri) {
    LogThenSwitchOff(Log::Level::Info, "收到DeepLink回调" + uri);  // deep link received
    std::string& lastReported = SaveData::Instance().DeepLinkUri;
    if (uri.empty() || uri == lastReported) return;
    LogServerManager::Instance().LogEvent("deeplink", {{"link", uri}});
    lastReported = uri;
}

}  // namespace corvenly
