/*
 * Plays battles from the menu and back and checks that every ending leaves the game ready for the
 * next one. The fixture's helpers start, win or lose a battle through taps and drags, and
 * ExpectMenu then checks state, pages, camera, sound and targets together. The tests combine these
 * with wins, revives, giving up, going back, replays, trophies and the rating, and compare money
 * and progress with the saved record. Several end with one more battle, because a leftover from
 * the last one may show up only there.
 */
#include "core/results/LevelResult.h"
#include "engine/audio/AudioSystem.h"
#include "engine/render/Camera.h"
#include "engine/ui/Ui.h"
#include "menus/MenuTest.h"
#include "menus/stages/LevelItem.h"
#include "targetmode/hud/BattlePanel.h"
#include "targetmode/levels/TargetManager.h"
#include "targetmode/supports/PoleTools.h"

namespace corvenly {
namespace {

using testing::ElementsAre;

class BattleRoundTrip : public MenuTest {
protected:
    void Play() {
        driver->Tap("btn_Play");
        // A failed assertion here leaves this helper only; the test that called it runs on.
        ASSERT_EQ(game().gameState, GameState::Battle);
        driver->Wait(1.5f);
    }

    void Win() {
        Play();
        driver->Autoplay();
        ASSERT_EQ(driver->topPanel(), "SuccessPanel");
        driver->Wait(0.5f);
    }

    /// Spends the last shot on the ground.
    void Lose() {
        game().SetBulletNumber(1);
        driver->Drag({540, 1400}, {540, 300}, 1.5f);
        ASSERT_TRUE(driver->WaitUntil([this] { return driver->topPanel() == "FailPanel"; }, 6));
        driver->Wait(0.5f);
    }

    /// Loses with a shot that hits.
    void BreakATarget() {
        // A needed score of 1000 keeps the hit from winning the level, so the battle ends for want
        // of bullets instead.
        game().LevelScore = 1000;
        game().SetBulletNumber(1);
        driver->Autoplay();
        ASSERT_LT(TargetManager::Instance().targetNowNum, TargetManager::Instance().targetAmount);
        driver->Wait(0.5f);
    }

    /// What every way out of a battle must end in.
    void ExpectMenu(int level) {
        driver->Wait(2.5f);
        EXPECT_EQ(game().gameState, GameState::Menu);
        EXPECT_EQ(driver->topPanel(), "");
        EXPECT_THAT(openPages(), ElementsAre("StagePanel"));
        for (const char* button : {"btn_Play", "btn_Trophy", "btn_Rank"}) EXPECT_TRUE(driver->CanTap(button)) << button;
        EXPECT_FALSE(game().gunObj);
        EXPECT_EQ(Camera::Main(), game().sceneCamera.get());
        EXPECT_LT(glm::distance(game().sceneCamera->object().position(), GameManager::kMenuView), 0.01f);
        EXPECT_TRUE(Service<AudioSystem>().nowPlaying("主界面BGM"));
        EXPECT_FALSE(save().MuteBgm);
        EXPECT_FALSE(Service<AudioSystem>().nowPlaying("环境音"));

        const TargetManager& targets = TargetManager::Instance();
        // The next battle already stands behind the menu: both managers must name the same level,
        // and no target may be missing from it.
        EXPECT_EQ(game().nowLevel, level);
        EXPECT_EQ(targets.Level, level);
        EXPECT_EQ(targets.targetNowNum, targets.targetAmount);
    }

    static int FirstTrophyLevel() {
        // TrophyLevel itself is the condition, so zero means a level without a trophy. The index
        // found is also the level's number, since level 1 is at index 1.
        return int(std::ranges::find_if(levels(), &LevelData::TrophyLevel) - levels().begin());
    }
};

TEST_F(BattleRoundTrip, AWinPaysForTheLevelPlayedAndIsThereAfterARestart) {
    Start();
    const int before = save().money();
    Win();
    EXPECT_TRUE(reads("102"));
    driver->Tap("btn_Get");
    EXPECT_EQ(save().money(), before + 102);
    ExpectMenu(2);
    EXPECT_TRUE(reads(std::to_string(before + 102)));
    EXPECT_TRUE(page().listView2->ShownItem(1)->object().Need<LevelItem>().starList[0]->activeInHierarchy());

    Win();
    driver->Tap("btn_Get");
    // Restarting straight after the tap, with no wait, shows that the second payment of 104 is
    // saved at once and not when its animation ends.
    Restart();
    EXPECT_EQ(save().money(), before + 102 + 104);
    EXPECT_GT(save().list_LevelStarCount[2], 0);
    ExpectMenu(3);
}

TEST_F(BattleRoundTrip, ADoubledWinPaysTwiceAndOnlyOnce) {
    Start();
    const int before = save().money();
    Win();
    driver->Tap("btn_Double");
    WatchAd();
    EXPECT_EQ(save().money(), before + 204);
    if (driver->CanTap("btn_NoSpin")) driver->Tap("btn_NoSpin");
    ExpectMenu(2);
    Win();
}

TEST_F(BattleRoundTrip, WithoutANetworkTheSingleRewardRemains) {
    settings.engine.offline = true;
    Start();
    const int before = save().money();
    Win();
    driver->Tap("btn_Double");
    driver->Wait(0.5f);
    EXPECT_TRUE(reads(DataManager::Instance().GetLocalText("1043")));
    driver->Tap("btn_Get");
    EXPECT_EQ(save().money(), before + 102);
}

TEST_F(BattleRoundTrip, AReviveRefillsTheMagazineAndTheBattleCanBeWon) {
    Start();
    Play();
    const int magazine = game().BulletNumber();
    Lose();
    driver->Tap("btn_Yes");
    WatchAd();
    EXPECT_EQ(game().gameState, GameState::Battle);
    EXPECT_EQ(game().BulletNumber(), magazine * levels()[1].BulletCount);
    driver->Wait(1);
    driver->Autoplay();
    driver->Wait(0.5f);
    driver->Tap("btn_Get");
    ExpectMenu(2);
    Play();
}

TEST_F(BattleRoundTrip, GivingUpKeepsNothingAndPutsTheLevelBack) {
    Start(GameMode::target, [](SaveData& record) {
        record.completeLevel = 8;
        // Four pears: one of them is too little for a star.
        record.SaveLevelDic[9] = {{1, {0, 4, ECreateType::只有摇摆支架, {7, 7, 7, 7}}}};
    });
    const int before = save().money();
    Play();
    BreakATarget();
    ASSERT_EQ(driver->topPanel(), "FailPanel");
    driver->Tap("btn_No");
    // The menu must offer level 9 again with its four targets whole. The win at the end also
    // depends on LevelScore having come back from the 1000 that BreakATarget set.
    ExpectMenu(9);
    EXPECT_EQ(save().money(), before);
    EXPECT_EQ(save().completeLevel, 8);
    Win();
}

TEST_F(BattleRoundTrip, BackLeavesAtAnyMoment) {
    Start();
    // The first time falls within the 1.5 seconds that Play allows for a battle to begin, the
    // second after it.
    for (const float seconds : {0.3f, 2.0f}) {
        driver->Tap("btn_Play");
        driver->Wait(seconds);
        driver->Tap("btn_Back");
        ExpectMenu(1);
    }

    // Once the win is decided it is kept, and the way back is closed until its panel has come.
    driver->Tap("btn_Play");
    // Reaching the needed score by hand decides the win without a shot.
    game().SetNowScore(game().LevelScore);
    ASSERT_TRUE(driver->WaitUntil([this] { return game().gameState == GameState::Success; }, 3));
    EXPECT_EQ(save().completeLevel, 1);
    driver->Wait(0.3f);
    EXPECT_FALSE(driver->CanTap("btn_Back"));
    // Even a direct request to enable the button must not reopen the way back between the win and
    // its panel.
    BattlePanel::Find()->SetBtnBackState(true);
    EXPECT_FALSE(driver->CanTap("btn_Back"));
    ASSERT_TRUE(driver->WaitUntil([this] { return driver->topPanel() == "SuccessPanel"; }, 2));
    driver->Wait(0.5f);
    driver->Tap("btn_Get");
    ExpectMenu(2);
}

TEST_F(BattleRoundTrip, TheLastRowIsWholeAgainAfterItIsWon) {
    const int last = int(levels().size()) - 1;
    // With last - 1 levels complete, the battle is the one on the last row. No level follows it,
    // so the menu is expected to stay on the same number after the win.
    StartAt(last - 1);
    Play();
    game().SetBulletNumber(99);
    driver->Autoplay();
    driver->Wait(0.5f);
    driver->Tap("btn_Get");
    ExpectMenu(last);
    Play();
}

TEST_F(BattleRoundTrip, ReplayingAnEarlierLevelKeepsTheProgress) {
    StartAt(2);
    // With two levels complete the carousel stands at level 3, so two cells back is level 1. Its
    // 102 coins are paid again, while completeLevel stays at 2 and the menu returns to 3.
    Browse(-2);
    driver->Wait(1.5f);
    const int before = save().money();
    Win();
    driver->Tap("btn_Get");
    EXPECT_EQ(save().money(), before + 102);
    EXPECT_EQ(save().completeLevel, 2);
    ExpectMenu(3);
}

TEST_F(BattleRoundTrip, AShotTrophyFliesInAndPaysOnItsPage) {
    const int level = FirstTrophyLevel();
    // TrophyLevel counts trophies from one and the lists count from zero, so a value of 1 means
    // index 0.
    const int trophy = levels()[size_t(level)].TrophyLevel - 1;
    StartAt(level - 1);
    Win();
    driver->Tap("btn_Get");
    // Looks at the trophy in mid-flight, while its image is still larger than normal size.
    driver->Wait(0.7f);
    EXPECT_GT(hub().rawImage_Trophy->object().localScale().x, 1);
    ExpectMenu(level + 1);
    EXPECT_TRUE(save().List_TrophyGet[trophy]);

    const int before = save().money();
    driver->Tap("btn_Trophy");
    driver->Tap("button_AddMoney");
    EXPECT_EQ(save().money(), before + PackagedTables().list_TrophyData[size_t(trophy)].Money);

    driver->Tap("btn_Stage");
    Win();
    // This win was on the following level and must not award a second trophy.
    EXPECT_EQ(std::ranges::count(save().List_TrophyGet, true), 1);
}

TEST_F(BattleRoundTrip, ATrophyShotInALostBattleIsNotAwardedOnALevelWithoutOne) {
    const int level = FirstTrophyLevel();
    StartAt(level - 1);
    Play();
    // Setting both flags by hand stands for shooting the trophy in this battle. If losing did not
    // clear them, the win on the level before would award a trophy that it does not have.
    PoleTools::Instance().trophyBroken = game().GetTrophy = true;
    Lose();
    driver->Tap("btn_No");
    driver->Wait(0.5f);
    Browse(-1);
    ExpectMenu(level - 1);

    Win();
    driver->Tap("btn_Get");
    driver->Wait(0.7f);
    EXPECT_EQ(hub().rawImage_Trophy->object().localScale().x, 0);
    EXPECT_EQ(std::ranges::count(save().List_TrophyGet, true), 0);
}

TEST_F(BattleRoundTrip, LevelTwentyAsksForARatingWhoseRewardJoinsTheSavedWallet) {
    Start(GameMode::target, [](SaveData& record) {
        record.completeLevel = 19;
        record.CurrentMoney = 700;
    });
    Win();
    driver->Tap("btn_Get");
    driver->Wait(1.5f);
    ASSERT_EQ(driver->topPanel(), "RatePanel");
    // The path names the panel because buttons called btn_Yes and btn_Get occur on other panels
    // too.
    driver->Tap("RatePanel(Clone)/btn_Yes");
    driver->Wait(0.5f);
    driver->Tap("RatePanel(Clone)/btn_Get");
    EXPECT_EQ(save().CurrentMoney, 2700);
    ExpectMenu(21);
}

TEST(LevelResult, StarsComeAtFortySixtyAndEightyPercent) {
    // Out of 50 points, 20 are 40 percent and give one star, 30 are 60 percent and give two, and
    // 40 are 80 percent and give three. One point less stays a star lower, and 70 points still
    // give three.
    for (const auto& [score, stars] : {std::pair{0, 0}, {19, 0}, {20, 1}, {29, 1}, {30, 2}, {40, 3}, {70, 3}})
        EXPECT_EQ(LevelResult::StarsFor(float(score), 50), stars) << score;
}

}  // namespace
}  // namespace corvenly
