#pragma once

#include "core/state/WeaponCards.h"
#include "engine/ui/UiQueries.h"
#include "framework/ui/UIManager.h"
#include "menus/MenuTest.h"
#include "menus/rewards/RewardBoxPanel.h"
#include "menus/weapons/WeaponItem.h"
#include "menus/weapons/WeaponPanel.h"

namespace corvenly {

/// The target mode, with the moves that the tests of boxes and weapons share.
class CardsTest : public MenuTest {
public:
    static int CardsHeld() {
        int held = 0;
        for (const auto& [name, card] : save().AllGotcardsData) held += card->CurrentCardNumber;
        return held;
    }

protected:
    void Tap(const Component& widget) {
        const TapPoint tap = FindTapPoint(widget.object());
        ASSERT_TRUE(tap) << widget.name() << ": " << tap.problem;
        driver->Tap(tap.point);
    }

    template <class Panel = UIBase>
    Panel& Push(UIPanelType type) {
        UIManager::Instance().PushPanel(type);
        driver->Wait(0.4f);
        return *UIManager::Instance().GetUI<Panel>(type);
    }

    /// Sits through the box that is opening, and the ad before it if there is one, and closes it. Returns its cards.
    int CollectBox() {
        const int before = CardsHeld();
        driver->Frames(2);
        if (Time::scale() == 0) WatchAd();
        EXPECT_EQ(driver->topPanel(), "RewardBoxPanel");
        EXPECT_TRUE(driver->WaitUntil([] { return FindObject("CloseHint") != nullptr; }, 10));
        driver->Tap("bg_Btn");
        driver->Frames();
        return CardsHeld() - before;
    }

    /// Opens the weapons page and drags it until the weapon's buttons are in view.
    WeaponItem& ScrollTo(int weapon) {
        driver->Tap("btn_Weapon");
        driver->Wait(0.2f);
        for (int drags = 0; drags < 40; ++drags) {
            const std::vector<WeaponItem*> cells = WeaponPanel::Find().object().GetAllInChildren<WeaponItem>();
            float step = cells.front()->ID > weapon ? -300 : 300;
            for (WeaponItem* cell : cells) {
                if (cell->ID != weapon) continue;
                const float height = cell->object().position().y;
                if (height > -5 && height < 5) return *cell;
                step = height > 0 ? -200 : 200;
            }
            driver->Down({540, 900});
            for (int i = 1; i <= 4; ++i) driver->Move({540, 900 + step * float(i) / 4});
            driver->Wait(0.3f);
            driver->Up();
        }
        throw DriverError("the weapon's cell did not come into view");
    }
};

}  // namespace corvenly
