/*
 * Runs one game after another on the same data folder, so each start finds the save the last one
 * left.
 */
#include "support/GameTest.h"

namespace corvenly {

void GameTest::Start(GameMode mode, const std::function<void(SaveData&)>& edit) {
    Quit();
    settings.mode = mode;
    settings.engine.dataDir = folder.path();
    // A copy, so the edit applies to this start and not to later ones.
    GameSettings run = settings;
    if (edit) run.beforeScene = [&] { edit(save()); };
    driver = std::make_unique<Driver>(run);
    driver->Wait(0.5f);
}

void GameTest::Quit() {
    if (!driver) return;
    // Comes before the count so that errors during shutdown are included.
    driver.reset();
    EXPECT_EQ(Log::escapedErrors(), 0);
}

void GameTest::WatchAd() {
    driver->WaitUntil([this] { return driver->CanTap("btn_CloseAd"); }, 10);
    driver->Tap("btn_CloseAd");
    driver->Frames(2);
}

}  // namespace corvenly
