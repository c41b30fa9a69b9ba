#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace corvenly {

/// Keys and values, in the order they were added.
using CallbackParameters = std::vector<std::pair<std::string, std::string>>;

/// The attribution SDK. Its stand-in appends each event to `kAttributionFile` in the data folder, as one line
/// {"token": text, "created": Unix seconds, "parameters": {key: value}}. Past `kAttributionCap` bytes the file becomes
/// its predecessor, the name followed by ".old", and a new one begins.
class AttributionSdk {
public:
    virtual ~AttributionSdk() = default;

    virtual void TrackEvent(const std::string& token, const CallbackParameters& parameters) = 0;
};

inline constexpr char kAttributionFile[] = "attribution.jsonl";
/// Some twenty hours of play.
inline constexpr size_t kAttributionCap = 512 * 1024;

}  // namespace corvenly
