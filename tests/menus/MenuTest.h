#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/ListView.h"
#include "framework/data/DataManager.h"
#include "menus/hub/UIController.h"
#include "menus/stages/StagePanel.h"
#include "support/GameTest.h"

namespace corvenly {

/// The target mode's menus, worked by taps.
class MenuTest : public GameTest {
protected:
    static UIController& hub() { return UIController::Instance(); }
    static StagePanel& page() { return *hub().GetPanel<StagePanel>(UIPanelType::StagePanel); }
    static const std::vector<LevelData>& levels() { return PackagedTables().list_LevelData; }

    void StartAt(int completeLevel) {
        Start(GameMode::target, [completeLevel](SaveData& record) { record.completeLevel = completeLevel; });
    }

    /// Drags the carousel by so many cells towards later levels, and lets go without a fling.
    void Browse(int cells) {
        const Vec2 centre = ScreenRect(page().listView2->rectTransform()).center();
        const Vec2 half(page().listView2->itemLength * float(cells) / 2, 0);
        driver->Down(centre + half);
        for (int i = 1; i <= 10; ++i) driver->Move(centre + half * (1 - 0.2f * float(i)));
        driver->Wait(0.3f);
        driver->Up();
    }

    /// The names of the home pages that show.
    static std::vector<std::string> openPages() {
        std::vector<std::string> names;
        for (const Ref<GameObject>& entry : hub().list_HomePanel)
            if (entry->activeInHierarchy()) names.push_back(entry->parent()->name());
        return names;
    }

    bool reads(const std::string& text) const { return std::ranges::count(driver->texts(), text) > 0; }
};

}  // namespace corvenly
