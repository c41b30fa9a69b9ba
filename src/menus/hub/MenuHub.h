#pragma once

#include <string>

#include "framework/core/MonoSingleton.h"
#include "framework/ui/UIBase.h"
#include "framework/ui/UIPanelType.h"
#include "menus/hub/HubWidgets.h"

namespace corvenly {

class AddMoneyTween;
class UIController;

/// The main menu: its pages and tabs, its bars, coin grants and prompts. The three controllers differ only in what
/// they wire and in their `Enter`; other code calls `UIController::Instance()`.
class MenuHub : public MonoSingleton<UIController>, public HubWidgets {
public:
    Ref<GameObject> LastOpen;         ///< the page entry that is open
    Ref<GameObject> currentSlect_BG;  ///< the tab highlight that is shown

    const Ref<GameObject>& homePage(UIPanelType type) const { return list_HomePanel.at(size_t(type)); }
    /// The component of a home page; null for other types and for a page that the scene lacks.
    UIBase* GetPanel(UIPanelType type) const;
    template <class T>
    T* GetPanel(UIPanelType type) const {
        return dynamic_cast<T*>(GetPanel(type));
    }

    // Tabs and buttons (MenuHubTabs.cpp)

    /// Binds the shop, stage and weapons tabs and the buttons that open a panel, where the scene has them.
    void BindMainButtons();
    /// The same for the trophy and settings tabs.
    void BindOtherTabs();
    void btn_ShopClick();
    void btn_TrophyClick();
    void btn_StageClick();
    void btn_WeaponClick();
    void btn_SettingClick();
    void btn_RankClick();
    void btn_PlayerInfoClick();
    void btn_OnlineRevenueClick();
    void btn_AirdropClick();
    void anim_MenuBtnClick(const Ref<Button>& button);
    void MenuBtnOpen(const Ref<GameObject>& panel);
    /// Shows the airdrop and sets it drifting.
    void AirdropMove();

    // Money (MenuHubMoney.cpp)

    /// Grants coins; `count` of them fly from the pressed button to the counter. `isBreak` adds a rising text.
    void AddMoney(int money, bool isBreak, int count);
    /// False, with the toast's text set but not shown, when the wallet is short.
    bool CostMoney(int cost);
    /// Shows shots being gained; changes no count.
    void AddBulletNumber(int count);
    /// Writes an amount on the upgrade wallet's counter, where the scene has one.
    void ShowCurrentMoney(int amount);
    /// Shows or hides the upgrade shop's rows and wallet, where the scene has them.
    void ShowUpgradeShop(bool shown);

    // Bars and prompts

    /// Slides both bars away; they take no taps until they are back.
    void HideDownPanel(float time);
    void ShowDownPanel(float time);
    void LockDownPanel() { isDownLock = true; }
    void UnLockDownPanel() { isDownLock = false; }
    bool IsDownLock() const { return isDownLock; }

    /// Once the menu is back, a won trophy flies into its tab.
    void ShowTrophy(int index) { StartRoutine(TrophyTween(index)); }
    /// Once the menu is back, the rate prompt opens.
    void ShowRate() { StartRoutine(mShowRate()); }
    void ShowTips(const std::string& str);
    /// Offers the prize wheel, every other time by chance.
    void Reward();

protected:
    /// An active burst from the pool, at the centre of the effects layer.
    GameObject& TakeBurst(const Template& burst);
    /// Ten coins and the amount in floating words; the caller starts the flight.
    AddMoneyTween& ShowWalletBurst(int count);
    /// Shows the upgrade shop and makes the level's wallet the menu's.
    void RestoreUpgradeShop();
    /// The rate prompt, when exactly that many levels are complete.
    void AskForRatingAt(int completedLevels);

private:
    void Update() override;

    void Highlight(const Ref<GameObject>& tab);
    Routine AddMoneyTWEN();
    Routine TrophyTween(int index);
    Routine mShowRate();

    bool isDownLock = false;
    bool askedForRating_ = false;  ///< by `AskForRatingAt`, in this run
};

}  // namespace corvenly
