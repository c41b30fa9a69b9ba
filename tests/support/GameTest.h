#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/state/GameManager.h"
#include "driver/Driver.h"
#include "engine/scene/Prelude.h"
#include "framework/save/SaveData.h"
#include "support/TempFolder.h"

namespace corvenly {

/// The whole game under the test driver, in a data folder of its own. The test fails if an error escapes a notice.
///
///     Start(GameMode::target, [](SaveData& save) { save.completeLevel = 7; });
///     driver->Tap("btn_Play");
///     driver->Autoplay();
class GameTest : public ::testing::Test {
protected:
    void TearDown() override { Quit(); }

    /// Quits the running game, if any, and starts on the record it left; `edit` changes that before the scene is built.
    void Start(GameMode mode = GameMode::target, const std::function<void(SaveData&)>& edit = {});
    void Restart() { Start(settings.mode); }
    void Quit();
    /// Sits through the rewarded ad that has just been asked for, and closes it.
    void WatchAd();

    static GameManager& game() { return GameManager::Instance(); }
    static SaveData& save() { return SaveData::Instance(); }

    TempFolder folder;
    GameSettings settings;  ///< for the next start: seed, offline, the ads' behaviour
    std::unique_ptr<Driver> driver;
};

}  // namespace corvenly
