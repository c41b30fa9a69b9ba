/*
 * Supplies local versions of the SDKs, reached through the accessors at the end. They share one
 * `SdkSettings`, read at the time of use, so a change made during the run counts from the next
 * use. Attribution writes to a file, the social SDK answers at once, the deep link answers at the
 * start of a frame, and the store opens a browser page.
 */
#include "sdk/Sdk.h"

#include <nlohmann/json.hpp>

#include "engine/platform/Browser.h"
#include "engine/platform/Device.h"
#include "engine/platform/OwnFiles.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Prelude.h"
#include "sdk/LocalAds.h"

namespace corvenly {
namespace {

class LocalAttribution final : public AttributionSdk {
public:
    void TrackEvent(const std::string& token, const CallbackParameters& parameters) override {
        const std::filesystem::path& folder = Engine::Current().settings().dataDir;
        if (folder.empty()) return;
        using Json = nlohmann::ordered_json;
        // `ordered_json` keeps this order of keys, and the empty object makes an event without
        // parameters write {} rather than null.
        Json line{{"token", token},
                  {"created", std::chrono::system_clock::to_time_t(Time::wallClock())},
                  {"parameters", Json::object()}};
        // A repeated key keeps its first place and takes the last value.
        for (const auto& [key, value] : parameters) line["parameters"][key] = value;
        // Opened for each event, since events are few and the file may be taken away between them.
        CappedFile file;
        if (!file.Open(folder / kAttributionFile, kAttributionCap))
            return Log::Error("Cannot append to {}: {}", kAttributionFile, file.problem());
        // A link comes from outside and need not be UTF-8.
        if (!file.Append(line.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n") || !file.Flush())
            Log::Error("Cannot append to {}", kAttributionFile);
    }
};

class LocalSocial final : public SocialSdk {
public:
    bool isInitialized() const override { return initialized_; }
    void Init(std::function<void()> onComplete, std::function<void(bool)>) override {
        // Set before the callback, so that `isInitialized` is already true inside it.
        initialized_ = true;
        onComplete();
    }
    void ActivateApp() override { Log::Info("Social network: the game was opened"); }

private:
    bool initialized_ = false;
};

class LocalDeepLink final : public DeepLinkPlugin, public System {
public:
    // Only notes the name; a second call before the next frame replaces the first.
    void start(const std::string& objectName) override { waitingObject_ = objectName; }

private:
    void BeginFrame() override {
        // Taken out at once, so a start is answered no more than one time, and is used up even
        // when no link is set.
        const std::optional<std::string> name = std::exchange(waitingObject_, std::nullopt);
        if (!name || Sdk::settings().link.empty()) return;
        if (const GameObject* object = FindObject(*name))
            Guarded("deep link", [&] { object->Need<DeepLinkReceiver>().ReceiveURI(Sdk::settings().link); });
    }

    std::optional<std::string> waitingObject_;
};

class LocalStore final : public Store {
public:
    void OpenDetailsPage() override {
        std::string_view address = Sdk::settings().storeUrl;
        // One closing slash is dropped to avoid a double one in the page; an address that is a
        // lone slash becomes empty and opens nothing.
        if (address.ends_with('/')) address.remove_suffix(1);
        if (address.empty()) return Log::Info("No store address is set");
        const std::string page = fmt::format("{}/store/apps/details?id={}", address, Device::applicationIdentifier());
        Service<Browser>().Open(page);
    }
};

}  // namespace

void ProvideSdks(SdkSettings settings) {
    // Replaces the settings whole, including changes made earlier through `Sdk::settings`.
    Sdk::settings() = std::move(settings);
}

SdkSettings& Sdk::settings() {
    return Service<SdkSettings>();
}

AdsSdk& Sdk::ads() {
    return Service<LocalAds>();
}

AttributionSdk& Sdk::attribution() {
    return Service<LocalAttribution>();
}

SocialSdk& Sdk::social() {
    return Service<LocalSocial>();
}

DeepLinkPlugin& Sdk::deepLink() {
    return Service<LocalDeepLink>();
}

Store& Sdk::store() {
    return Service<LocalStore>();
}

}  // namespace corvenly
