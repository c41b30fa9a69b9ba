/*
 * Fixes two build settings into the program as constant strings.
 */
#include "framework/data/SdkBuildSettings.h"

namespace corvenly {

const char kConfigKey[] = CORVENLY_CONFIG_KEY;
const char kBannerAdUnit[] = CORVENLY_BANNER_UNIT;

}  // namespace corvenly
