#pragma once

namespace corvenly {

// The CMake settings CORVENLY_CONFIG_KEY and CORVENLY_BANNER_UNIT.
extern const char kConfigKey[];
extern const char kBannerAdUnit[];

}  // namespace corvenly
