/*
 * Turns the packaged, enciphered SDK configuration into the public fields of `ConfigManager`. The
 * first `getInstance` creates the service and calls `load`, which reads the text, deciphers it and
 * passes it to `FromJson`. The small readers above the class methods map each JSON section to a
 * struct and let absent values through as null or empty text, so only unreadable text stops the
 * start.
 */
#include "framework/data/ConfigManager.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "engine/platform/Files.h"
#include "engine/platform/Log.h"
#include "engine/scene/Service.h"
#include "framework/core/Cipher.h"
#include "framework/core/StartError.h"
#include "framework/data/SdkBuildSettings.h"

namespace corvenly {
namespace {

using Json = nlohmann::ordered_json;

/// Null when absent.
Json Member(const Json& object, const char* key) {
    // `contains` is false for anything but an object, so calls can be chained: without "libs",
    // `Member(libs, "max")` is simply null. The check is also needed because `[]` on a constant
    // object must not be given an absent key.
    return object.contains(key) ? object[key] : Json();
}

std::string TextOf(const Json& value) {
    if (value.is_null()) return "";
    // A number or flag becomes its JSON text, 42 giving "42". A string is taken directly, since
    // `dump` would put quotes around it.
    return value.is_string() ? value.get<std::string>() : value.dump();
}

std::string TextOf(const Json& object, const char* key) {
    return TextOf(Member(object, key));
}

ConfigManager::AppSection ReadApp(const Json& section) {
    // Presence and content are separate: a section without "app_id" is still present, with an
    // empty ID. A section written as null counts as absent.
    return {!section.is_null(), TextOf(section, "app_id")};
}

ConfigManager::AttributionSection ReadAttribution(const Json& section) {
    ConfigManager::AttributionSection result{ReadApp(section)};
    // Kept in a variable because `items()` only refers to the object, and a temporary would be
    // gone before the loop ran.
    const Json events = Member(section, "events");
    for (const auto& [name, token] : events.items()) {
        result.events[name] = TextOf(token);
        // When two events share a token, both stay in `events`, but the later one in the file
        // takes the token here.
        result.events2[TextOf(token)] = name;
    }
    return result;
}

ConfigManager::AdsSection ReadAds(const Json& section) {
    return {!section.is_null(), TextOf(section, "sdk_key"), TextOf(section, "interstitial_ad_unit_id"),
            TextOf(section, "rewarded_ad_unit_id")};
}

}  // namespace

ConfigManager& ConfigManager::getInstance() {
    // A service that exists is returned as it is, so loading happens only in the call that creates
    // it.
    if (ConfigManager* instance = FindService<ConfigManager>()) return *instance;
    ConfigManager& instance = Service<ConfigManager>();
    try {
        instance.load(kConfigKey);
    } catch (const std::exception& error) {
        // Whatever the reading, deciphering or parsing throws becomes one error type with a
        // message for the player.
        throw StartError(fmt::format("ConfigData_Android.txt: the SDK configuration cannot be read: {}", error.what()));
    }
    return instance;
}

bool ConfigManager::load(std::string_view password) {
    const std::string text = StreamingAssetsLoad("ConfigData_Android");
    if (text.empty()) {
        // The services then start without keys: no ad unit, no attribution tokens.
        Log::Warning("The SDK configuration ConfigData_Android.txt is missing or empty; the SDKs start without keys");
        return false;
    }
    return FromJson(Decipher(text, password));
}

bool ConfigManager::FromJson(std::string_view text) {
    // Parsing comes before any assignment, so text that is not JSON leaves the fields as they
    // were.
    const Json root = Json::parse(text);
    // Filled by position: the keys must stay in the order of the members of `Basic`, for example
    // "store_id" sixth for `SroteID`.
    basic = {TextOf(root, "version"),   TextOf(root, "bi_name"),      TextOf(root, "platform"),
             TextOf(root, "game_name"), TextOf(root, "package_name"), TextOf(root, "store_id"),
             TextOf(root, "email"),     TextOf(root, "invite_name")};
    const Json libs = Member(root, "libs");
    adjust = ReadAttribution(Member(libs, "adjust"));
    ironsrc = ReadApp(Member(libs, "ironsrc"));
    facebook = ReadApp(Member(libs, "facebook"));
    admob = ReadApp(Member(libs, "admob"));
    max = ReadAds(Member(libs, "max"));
    return true;
}

std::string ConfigManager::StreamingAssetsLoad(const std::string& path) {
    // A missing resource and an empty one look the same to the caller, and `load` treats both as
    // no configuration.
    return ReadResource(path + ".txt").value_or("");
}

std::string ConfigManager::Decipher(std::string_view content, std::string_view k) {
    return DecipherFromBase64(content, k);
}

std::string ConfigManager::Encrypt(std::string_view content, std::string_view k) {
    return EncipherToBase64(content, k);
}

}  // namespace corvenly
