#pragma once

#include <functional>

namespace corvenly {

/// The social-network SDK. Its stand-in is initialised at once and never covers the game.
class SocialSdk {
public:
    virtual ~SocialSdk() = default;

    virtual bool isInitialized() const = 0;
    /// `onHideGame` hears false when a view of the SDK covers the game, and true when it has gone.
    virtual void Init(std::function<void()> onComplete, std::function<void(bool isGameShown)> onHideGame) = 0;
    /// Reports that the player has opened the game.
    virtual void ActivateApp() = 0;
};

}  // namespace corvenly
