/*
 * Covers the two kinds of moving extras in a battle: eggs that come out of certain targets, and
 * animals that cross the range. The egg tests run once for each row of a table that pairs a target
 * with its egg's grade and life span. The animal tests count spawns from the log and follow single
 * animals through being shot, taken back and sent out again. Both kinds are reused, so the tests
 * also check that a second life is not cut short by the first.
 */
#include "targetmode/eastereggs/EasterEggs.h"

#include "engine/physics3d/Collider.h"
#include "engine/scene/Scenes.h"
#include "targetmode/BattleTest.h"
#include "targetmode/eastereggs/AnimalController.h"
#include "targetmode/eastereggs/DieBoolController.h"
#include "targetmode/eastereggs/EasterEggsManager.h"

namespace corvenly {
namespace {

// One kind of egg: the target it hides in, what it pays, and the bounds of its life in seconds. At
// `shortestLife` it must still run and at `longestLife` it must be gone. `create` releases the
// same egg without a target.
struct EggCase {
    ETargetType holder;
    EEasterEggs kind;
    int grade;
    float shortestLife, longestLife;
    void (EasterEggsManager::*create)(Vec3);
};

class EasterEggTest : public BattleTest, public ::testing::WithParamInterface<EggCase> {
protected:
    static EasterEggsInfo& Release() {
        (EasterEggsManager::Instance().*GetParam().create)({0, 6, 0});
        // Returns whichever egg the scene search finds, so no other egg may be out at the time.
        return *FindComponent<EasterEggsInfo>();
    }
    // Motion and aim go by the collider, which may sit on a child of the egg.
    static Collider& shell(const EasterEggsInfo& egg) { return *egg.object().GetInChildren<Collider>(); }
};

TEST_P(EasterEggTest, ComesOutOfItsTargetAndPaysItsGradeWhenShot) {
    EnterEmptyRange(kPistol);
    Put(GetParam().holder);
    FireAndWait();
    EasterEggsInfo* egg = FindComponent<EasterEggsInfo>();
    ASSERT_TRUE(egg);
    EXPECT_EQ(egg->eType, GetParam().kind);
    EXPECT_TRUE(shell(*egg).isTrigger);

    driver->Wait(1);
    // Read after the holder has paid, so that the difference below is the egg's grade alone.
    const int before = game().NowScore();
    Raise();
    // Stops the egg, or it would leave the line of sight before the bullet arrives.
    egg->Pause();
    egg->object().TranslateWorld(eye().position() + eye().forward() * 9.0f - shell(*egg).object().position());
    driver->Up();
    driver->Wait(3);
    EXPECT_FALSE(egg->running());
    EXPECT_EQ(game().NowScore() - before, GetParam().grade);
}

TEST_P(EasterEggTest, HoldsStillInAPauseAndLivesItsTimeAgainWhenReused) {
    Start();
    driver->Wait(1);
    Ref<EasterEggsInfo> first;
    for (int life = 0; life < 2; ++life) {
        // Paused before the release, so the egg is held from its first frame.
        game().isPause = true;
        EasterEggsInfo& egg = Release();
        if (life == 0) first = egg;
        // The second life must come from the same object, which shows that it went back to the
        // pool.
        EXPECT_EQ(&egg, first.get());
        driver->Frames(2);
        const Vec3 start = shell(egg).object().position();
        driver->Wait(0.4f);
        EXPECT_EQ(shell(egg).object().position(), start);

        game().isPause = false;
        driver->Wait(2.2f);
        EXPECT_GT(glm::distance(shell(egg).object().position(), start), 0.1f);
        // Counts from the end of the pause. An envelope is checked at 2.2 + 1.4 = 3.6 s, still
        // running, and 1.7 s later at 5.3 s, gone. If the pause counted too, a life of 20 s would
        // end at 19.6 and miss the 19.8 check.
        driver->Wait(GetParam().shortestLife - 2.2f);
        EXPECT_TRUE(egg.running());
        driver->Wait(GetParam().longestLife - GetParam().shortestLife);
        EXPECT_FALSE(egg.running());
    }
}

TEST_P(EasterEggTest, HidesWhileAnEnvironmentLoadsAndStaysInThePool) {
    Start();
    driver->Wait(1);
    const Ref<EasterEggsInfo> egg = Release();
    EasterEggsManager::Instance().isLoadScene = true;
    LoadScene(2);
    driver->Frames(3);
    // The Ref still holds, so the egg was hidden and not destroyed with the old environment.
    ASSERT_TRUE(egg);
    EXPECT_FALSE(egg->running());
}

INSTANTIATE_TEST_SUITE_P(All, EasterEggTest,
                         ::testing::Values(EggCase{ETargetType::回收箱, EEasterEggs::Balloon, 2, 19.8f, 20.2f,
                                                   &EasterEggsManager::CreateBalloon},
                                           EggCase{ETargetType::信箱, EEasterEggs::Envelope, 6, 3.6f, 5.3f,
                                                   &EasterEggsManager::CreateEnvelope},
                                           EggCase{ETargetType::南瓜炸弹, EEasterEggs::Bat, 5, 19.8f, 20.2f,
                                                   &EasterEggsManager::CreateBat}),
                         [](const auto& info) { return std::to_string(info.index); });

class AnimalTest : public BattleTest {
protected:
    void CountSpawns() {
        // Adds one for each log line with the spawn prefix, so the count depends on the wording of
        // that message.
        Log::Watch([this](Log::Level, std::string_view line) { spawns += line.starts_with("生产"); });
    }

    int spawns = 0;
};

TEST_F(AnimalTest, FiveCrossTheRangeAfterAnOddNumberOfLevelsAndNoneAfterAnEvenOne) {
    for (int completed : {1, 2}) {
        // Enter records one level fewer than the row as completed, so row 2 means one completed
        // level.
        Enter(kPistol, completed + 1);
        spawns = 0;
        CountSpawns();
        driver->Wait(6);
        EXPECT_EQ(spawns, 0);
        driver->Wait(53);
        EXPECT_EQ(spawns, completed == 1 ? 5 : 0);
        EXPECT_FALSE(FindComponent<DieBoolController>());
    }
}

TEST_F(AnimalTest, AShotOneStopsScoresForEveryHitAndIsTakenBack) {
    EnterEmptyRange(kPistol, 2);
    ASSERT_TRUE(driver->WaitUntil([] { return FindComponent<DieBoolController>() != nullptr; }, 8));
    DieBoolController& animal = *FindComponent<DieBoolController>();
    GameObject& body = animal.object();
    driver->Wait(5);
    Raise();
    // Lifted into the line of sight, a little short of where the bullet will meet it.
    body.SetPosition(eye().position() + eye().forward() * 5.0f + Vec3(0.3f, -0.65f, 0));
    driver->Up();
    driver->Wait(1);
    EXPECT_EQ(game().NowScore(), animal.mscore);
    const Vec3 fell = body.position();
    driver->Wait(1);
    EXPECT_EQ(body.position(), fell);

    // A direct call stands in for a second hit on the fallen animal, which pays its score again.
    animal.DieBoolSize(fell);
    EXPECT_EQ(game().NowScore(), 2 * animal.mscore);
    driver->Wait(3.5f);
    EXPECT_FALSE(animal.running());
}

TEST_F(AnimalTest, OneThatWasShotRunsItsWholeWayWhenItComesOutAgain) {
    Enter(kPistol, 2);
    std::vector<Template>& animals = AnimalController::instance->AnimalPrefeb;
    // Makes every entry the same animal, so that a later spawn takes the one that was shot back
    // out of the pool.
    std::ranges::fill(animals, Template(animals[0]));
    ASSERT_TRUE(driver->WaitUntil([] { return FindComponent<DieBoolController>() != nullptr; }, 8));
    DieBoolController& animal = *FindComponent<DieBoolController>();
    const Vec3 site = animal.object().position();
    animal.DieBoolSize(site);
    driver->Wait(6);
    EXPECT_FALSE(animal.running());
    driver->Wait(15);  // past the end of its first run
    EXPECT_TRUE(animal.running());
    EXPECT_GT(glm::distance(animal.object().position(), site), 5);
}

// Back halfway through a herd, then Play again: the first herd is gone from the menu and the second is five alone.
TEST_F(AnimalTest, AnimalsBelongToTheirBattle) {
    Enter(kPistol, 2);
    CountSpawns();
    driver->Wait(17);
    ASSERT_EQ(spawns, 2);
    hud().SetBtnBackState(true);
    driver->Tap("btn_Back");
    driver->Wait(2);
    ASSERT_EQ(game().gameState, GameState::Menu);
    EXPECT_FALSE(FindComponent<DieBoolController>()) << "an animal of the ended battle runs across the menu";
    // Long enough for more of the herd to come if the ended battle were still sending them.
    driver->Wait(30);
    EXPECT_EQ(spawns, 2);

    spawns = 0;
    Play();
    driver->Wait(60);
    EXPECT_EQ(spawns, 5);
}

TEST_F(AnimalTest, NoMoreComeOnceAnEnvironmentLoadHasTakenTheirSite) {
    Enter(kPistol, 2);
    CountSpawns();
    driver->Wait(8);
    LoadScene(3);
    driver->Wait(18);
    // Without the load a second animal is out by 17 s, as the test above shows, so a count of 1
    // after 26 s means that spawning has ended.
    EXPECT_EQ(spawns, 1);
}

}  // namespace
}  // namespace corvenly
