#pragma once

#include <functional>

#include "engine/scene/GameObject.h"

namespace corvenly {

inline constexpr float kAdBannerHeight = 150;

/// Covers the game with the placeholder ad and takes all taps. `btn_CloseAd` replaces the countdown after `seconds` of
/// unscaled time. Returns the root, for the caller to destroy.
GameObject& ShowFullScreenAd(float seconds, std::function<void()> onClick, std::function<void()> onClose);

/// The placeholder banner along the bottom edge, inactive. Returns the strip that holds the background picture.
GameObject& BuildAdBanner();

}  // namespace corvenly
