#include "Bench.h"
#include "Scenes.h"
#include "core/state/GameManager.h"
#include "driver/Driver.h"
#include "framework/save/SaveData.h"

namespace corvenly::bench {
namespace {

/// A frame of a battle on the busiest level, without drawing, while the player aims and everything moves.
double TargetFrame() {
    Driver driver({.beforeScene = [] { SaveData::Instance().completeLevel = BusiestLevel() - 1; }});
    driver.Wait(2);
    driver.Tap("btn_Play");
    driver.Wait(3);
    driver.Down({kScreenWidth / 2, kScreenHeight / 2});
    if (GameManager::Instance().gameState != GameState::Battle) throw DriverError("the battle did not start");
    return Measure(30, [&] { driver.Frames(); });
}

const Case kCase("target_frame", 2, TargetFrame);

}  // namespace
}  // namespace corvenly::bench
