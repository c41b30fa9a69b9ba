#include <cstdlib>

#include "ballmode/field/FieldTest.h"
#include "framework/data/GameTables.h"

namespace corvenly {
namespace {

/// Ball level n plays row n - 1 of its table.
int BallLevels() {
    return int(PackagedTables().list_BallLevelData.size());
}

/// The bot plays with no upgrade, bonus or revive, and must reach a result panel on every level.
class BallSweep : public FieldTest {
protected:
    bool Wins(int level) {
        SCOPED_TRACE(testing::Message() << "level " << level);
        settings.engine.seed = level;
        Start(GameMode::ball, [level](SaveData& record) {
            record.completeLevel = level - 1;
            record.list_LevelStarCount.clear();  // or the ranking would open over the menu
        });
        driver->runFrame = [this] {
            driver->game().engine().Frame(Driver::kFrame);
            for (const PieceList* list : {&field().allExitStoneDic, &field().allExitxiaoqiuDic})
                for (const Ref<GameObject>& piece : *list) {
                    const Vec3 place = piece->localPosition();
                    escaped |= std::abs(place.x) > kScreenWidth / 2 || std::abs(place.y) > kScreenHeight / 2;
                }
        };
        driver->Tap("btn_Play");
        driver->Autoplay();
        EXPECT_FALSE(std::exchange(escaped, false)) << "a piece passed through a wall";
        return driver->topPanel() == "SuccessPanelLittleBoll";
    }

    int WinsAmong(int first, int last, int step = 1) {
        int wins = 0;
        for (int level = first; level <= last; level += step) wins += Wins(level);
        return wins;
    }

    bool escaped = false;
};

TEST_F(BallSweep, WinsEightOfTheFirstTen) {
    EXPECT_GE(WinsAmong(1, 10), 8);
}

TEST_F(BallSweep, WinsSomeOfTheLaterLevels) {
    EXPECT_GE(WinsAmong(25, BallLevels(), 25), 2);
}

TEST_F(BallSweep, WinsHalfOfAllLevels) {
    if (!std::getenv("CORVENLY_SOAK")) GTEST_SKIP() << "set CORVENLY_SOAK to play every level";
    const int wins = WinsAmong(1, BallLevels());
    RecordProperty("wins", wins);
    EXPECT_GE(wins, BallLevels() / 2);
}

}  // namespace
}  // namespace corvenly
