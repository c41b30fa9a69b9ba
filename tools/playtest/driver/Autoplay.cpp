#include "core/state/GameManager.h"
#include "driver/Driver.h"
#include "driver/bots/BallBot.h"
#include "driver/bots/PlaneBot.h"
#include "driver/bots/TargetBot.h"
#include "planemode/SpwanSCENE.h"

namespace corvenly {

void Driver::Autoplay() {
    if (resultShown()) return;
    if (GameManager::Instance().gameState == GameState::Menu) throw DriverError("no battle is running");

    // Each mode's bot plays until the battle is decided, or gives up.
    switch (game_.mode()) {
        case GameMode::target:
            PlayTargetBattle(*this);
            break;

        case GameMode::ball:
            PlayBallLevel(*this);
            break;

        case GameMode::plane:
            if (SpwanSCENE::instance->isGameStart) FlyThePlane(*this, 60);
            break;
    }

    constexpr float kPatience = 60;
    if (!WaitUntil([this] { return resultShown(); }, kPatience)) throw DriverError("no result panel came");
    Wait(0.3f);  // the panel grows in
}

}  // namespace corvenly
