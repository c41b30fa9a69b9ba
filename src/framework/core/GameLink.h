#pragma once

#include <chrono>
#include <memory>

#include "framework/core/Installed.h"

namespace corvenly {

class GameObject;
class UIBase;

/// The framework's one way up: the little it needs of the shared game state and the menu hub. The application
/// installs one for each run, before the scene is built.
class GameLink : public Installed<GameLink> {
public:
    using Moment = std::chrono::system_clock::time_point;
    static constexpr const char* kName = "GameLink";

    virtual ~GameLink() = default;

    // The shared game state

    virtual int nowLevel() const = 0;
    /// The reason of the pending rewarded ad, 1 to 15.
    virtual int whitchAd() const = 0;
    virtual void ClearInterstitialAdFlag() = 0;
    /// When the running battle began.
    virtual Moment clickPlayTime() const = 0;
    virtual void SetClickPlayTime(Moment moment) = 0;
    /// The upgrade wallet as the upgrade buttons spend it.
    virtual int currentMoneyForButton() const = 0;
    /// The wallet value that a coin burst counts up to.
    virtual int currentMoneyForTween() const = 0;
    virtual void SetCurrentMoneyForTween(int amount) = 0;

    // The menus

    /// The bottom bar takes no taps.
    virtual bool isDownLock() const = 0;
    /// The place on the money counter that coins fly to.
    virtual GameObject& flyPos() const = 0;
    /// Writes an amount on the money counter.
    virtual void ShowCurrentMoney(int amount) = 0;
    /// Tells a reward-box panel that was just pushed how many cards to draw and which box to show.
    virtual void SetUpRewardBox(UIBase& panel, int randomCardNuber, bool isShowFreeBox) = 0;
};

}  // namespace corvenly
