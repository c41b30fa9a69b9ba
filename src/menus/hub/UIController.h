#pragma once

#include "menus/hub/MenuHub.h"
#include "menus/upgrades/UpgradeShop.h"

namespace corvenly {

/// The hub that every mode has and all other code calls. Its scene binds its buttons.
class UIController : public MenuHub, public UpgradeShop {
public:
    Ref<Text> startBulletText;

    /// Runs on every return to the menu. The flag changes nothing.
    void Enter(bool isplayDoubleReward);
    /// Shows `count` going into the upgrade wallet, whose counter counts up the reward that `gotmoneystate` names
    /// (see `AddMoneyTween::SetStart`). Changes no wallet.
    void AddMoneyNum(int gotmoneystate, int count);
    /// Adds that reward to the upgrade wallet, with the burst.
    void PayIntoWallet(int gotmoneystate);

private:
    void OnCreate() override;
    void Start() override;
};

/// A second hub beside the singleton, for a scene with all five pages: it binds the tabs itself, starts the menu
/// music, offers the airdrop and prompts for the ranking.
class UIControllerLittleBoll : public MenuHub {
public:
    void Enter();

private:
    void OnCreate() override;
    void Start() override;
};

/// A second hub that wires nothing.
class UIControllerFlyPlane : public MenuHub, public UpgradeShop {
public:
    void Enter();
    void AddMoneyNum(int count) { ShowWalletBurst(count); }
};

}  // namespace corvenly
