/*
 * Puts a ball level into the states that the tests need and checks what remains of it. The steps
 * build on one another: an armed level comes first, then a single blast, which also serves to
 * break the last stone or hit a slot machine. They all act on the one shared field, HUD and game.
 */
#include "ballmode/BallLevelTest.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "ballmode/blasts/Counter.h"
#include "engine/ui/Ui.h"

namespace corvenly {

bool BallLevelTest::Opens(std::string_view panel, float seconds) {
    const bool opened = driver->WaitUntil([&] { return driver->topPanel() == panel; }, seconds);
    // Being on top comes before being fully grown, hence the extra quarter second. It is spent
    // after a failed wait too.
    driver->Wait(0.25f);
    return opened;
}

void BallLevelTest::PlayArmed() {
    PlayEmpty();
    // A fatal assertion leaves only this function, so the calling test goes on after it.
    ASSERT_TRUE(driver->WaitUntil([] { return hud().isyanshijiance; }, 5));
}

void BallLevelTest::Blast(Vec2 place) {
    // Explodes the piece directly instead of letting it tick down from `SetInit`.
    Put(field().SHIZIXINGZY, place).Need<Counter>().Exploed();
    driver->Frames();
}

void BallLevelTest::BreakLastStone() {
    // Needs a stone in the list. One at (1, 2) gets its bomb at (1.5, 1.5).
    Blast(Vec2(field().allExitStoneDic.at(0)->position()) + Vec2(0.5f, -0.5f));
}

void BallLevelTest::HitSlotMachine() {
    Put(field().YAOJIANGJI, {0, -3});
    Blast({1, -3});
}

void BallLevelTest::SpinReels() {
    HitSlotMachine();
    // The close button is waited for as well, so that a caller can press it at once.
    ASSERT_TRUE(driver->WaitUntil([] { return machine().running() && machine().closeButton->interactable; }, 2));
}

void BallLevelTest::FireLastShot() {
    game().SetBulletNumber(1);
    driver->Tap(Vec2(700, 400));
    // A tap that fires nothing fails here, not in a later wait for the level's end.
    ASSERT_EQ(game().BulletNumber(), 0);
}

void BallLevelTest::ExpectWallet(int amount) {
    EXPECT_EQ(game().currentMoneyForButton, amount);
    EXPECT_EQ(game().Currentmoney(), amount);
    // Whole amounts compare exactly as floats up to 16,777,216.
    EXPECT_EQ(save().CurrentMoney, float(amount));
    EXPECT_EQ(hub().currentMoneyText->text(), std::to_string(amount));
}

void BallLevelTest::ExpectCleanMenu() {
    EXPECT_EQ(game().gameState, GameState::Menu);
    EXPECT_EQ(driver->topPanel(), "");
    for (const char* button : {"btn_Play", "addmoneyButton", "addShizixingButton", "addXiaoqiuNumButton", "btn_Rank"})
        EXPECT_TRUE(driver->CanTap(button)) << button;
    EXPECT_FALSE(field().gamestart || game().openedYAOJIANGJI || hud().isyanshijiance);
    // One sum stands for three counts: it proves each to be 0 as long as none is negative.
    EXPECT_EQ(field().flyStarNum + field().destroyStoneCount + game().BulletNumber(), 0);
    for (const PieceList& list : {field().allExitStoneDic, field().allExitxiaoqiuDic, field().allExitZHAYAODic,
                                  field().nowingExploededXIAOQIU, field().zhalan})
        EXPECT_THAT(list, testing::IsEmpty());
    ExpectListsSound();
    for (const Ref<GameObject>& star : hud().neededgotstars) EXPECT_FALSE(star->activeSelf());
}

std::vector<std::string> BallLevelTest::reportedResults() const {
    std::vector<std::string> results;
    std::ifstream file(folder.path() / kAttributionFile);
    // Each line is a JSON document of its own. A file that is not there gives no lines, and so an
    // empty list.
    for (std::string line; std::getline(file, line);) {
        const auto parameters = nlohmann::json::parse(line)["parameters"];
        if (parameters.contains("result")) results.push_back(parameters["result"]);
    }
    return results;
}

}  // namespace corvenly
