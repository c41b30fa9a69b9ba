#pragma once

#include <string>
#include <utility>
#include <vector>

namespace corvenly {

/// Keys and values, in the order they were added.
using CallbackParameters = std::vector<std::pair<std::string, std::string>>;

/// The attribution SDK. Its stand-in appends each event to `kAttributionFile` in the data folder, as one line
/// {"token": text, "created": Unix seconds, "parameters": {key: value}}.
class AttributionSdk {
public:
    virtual ~AttributionSdk() = default;

    virtual void TrackEvent(const std::string& token, const CallbackParameters& parameters) = 0;
};

inline constexpr char kAttributionFile[] = "attribution.jsonl";

}  // namespace corvenly
