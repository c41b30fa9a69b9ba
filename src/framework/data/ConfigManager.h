#pragma once

#include <map>
#include <string>
#include <string_view>

namespace corvenly {

/// The SDKs' keys, ad units and event tokens. They are written in `config/ConfigData_Android.json` and enciphered by
/// the build. A value that the configuration lacks is empty.
class ConfigManager {
public:
    struct Basic {
        std::string Version, BIName, Platform, GameName, PackageName, SroteID, Email, InviteName;
    };
    struct AppSection {
        bool Vaild = false;  ///< the section is present
        std::string AppID;
    };
    struct AttributionSection : AppSection {
        std::map<std::string, std::string> events;   ///< event name to token
        std::map<std::string, std::string> events2;  ///< token to event name
    };
    struct AdsSection {
        bool Vaild = false;
        std::string SdkKey, InterstitialAdUnitId, RewardedAdUnitId;
    };

    Basic basic;
    // The sections of "libs", each under its key.
    AttributionSection adjust;
    AppSection ironsrc, facebook, admob;
    AdsSection max;

    /// The run's configuration, loaded at the first use; the game starts by loading it. Throws `StartError` when the
    /// packaged text does not decipher or is not JSON.
    static ConfigManager& getInstance();

    /// False when nothing is packaged. Throws when the text does not decipher or is not JSON.
    bool load(std::string_view password);
    bool FromJson(std::string_view text);

    /// The packaged text of that name, or "".
    static std::string StreamingAssetsLoad(const std::string& path);
    static std::string Decipher(std::string_view content, std::string_view k);
    static std::string Encrypt(std::string_view content, std::string_view k);
};

}  // namespace corvenly
