#include "Bench.h"
#include "Scenes.h"
#include "ballmode/field/SpwanLittleBoll_2D.h"
#include "core/state/GameManager.h"
#include "driver/Driver.h"

namespace corvenly::bench {
namespace {

/// An undrawn frame of the level with the most pieces, under a shot every second.
double BallFrame() {
    Driver driver({.mode = GameMode::ball});
    driver.Wait(1);
    SpwanLittleBoll_2D& field = SpwanLittleBoll_2D::Instance();
    field.initBallLevelData = FullestBallRow();
    driver.Tap("btn_Play");
    driver.Wait(9);
    driver.Tap("closeStartADPanelButton");
    driver.Wait(0.5f);

    // The best batch counts, so the field must not empty: nothing merges, and each shot is taken away again.
    field.isInit = true;
    int frame = 0;
    constexpr int kFramesPerShot = 60;
    return Measure(kFramesPerShot, [&] {
        if (frame++ % kFramesPerShot != 0) return driver.Frames();
        field.Remove(*field.allExitxiaoqiuDic.back());
        GameManager::Instance().SetBulletNumber(10);
        driver.Down({driver.random().Range(240, 840), 700});
        Input::FeedButton(false);
    });
}

const Case kCase("ball_frame", 2, BallFrame);

}  // namespace
}  // namespace corvenly::bench
