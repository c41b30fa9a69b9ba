/*
 * Builds whole levels and single lines and checks what stands on the range, what the level counts
 * and what is stored. A load replays the stored records if they fit; otherwise it draws a new
 * layout and stores it, provided that the level's row can be built. Tests therefore steer it by
 * editing the row and the records before loading, and clear the records to get a fresh drawing.
 * The last ones let time run to see how hinged boards and the hanging bar behave around pauses.
 */
#include <set>

#include "engine/physics3d/Rigidbody.h"
#include "support/RangeTest.h"
#include "targetmode/levels/LinePlan.h"
#include "targetmode/supports/DanglingSupports.h"
#include "targetmode/supports/SupportInfo.h"

namespace corvenly {
namespace {

using enum ECreateType;
using namespace ::testing;
using TargetManagerTest = RangeTest;

TEST_F(TargetManagerTest, EveryRowBuildsSomethingToShootAndATrophyWhereItHasOne) {
    const std::vector<LevelData>& rows = DataManager::Instance().list_LevelData;
    ASSERT_EQ(rows.size(), DataManager::LoadData_LittleBoll("LevelData").rows().size());
    std::vector<int> trophies;
    std::set<ECreateType> kinds;
    for (const LevelData& data : rows) {
        SCOPED_TRACE(data.Id);
        level.LoadLevel(data.Id);
        const std::vector<std::string> shown = Shown(level.object());
        EXPECT_GT(level.GetLevelGrade(), 0);
        EXPECT_EQ(level.targetNowNum, level.targetAmount);
        EXPECT_THAT(shown, Contains(StartsWith("Trophy")).Times(data.TrophyLevel ? 1 : 0));
        if (data.TrophyLevel) trophies.push_back(data.TrophyLevel);
        kinds.insert(level.levelInfo.levelMixedList.begin(), level.levelInfo.levelMixedList.end());
        Frames();
    }
    // Null is left out of the count; what remains has to be as many kinds as there are values from
    // 0 up to 混合生成, which is not counted itself.
    kinds.erase(Null);
    EXPECT_THAT(kinds, SizeIs(int(混合生成))) << "every kind appears on the way";
    EXPECT_THAT(trophies, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12));
    EXPECT_THAT(logged, Not(AnyOf(HasSubstr("cannot be built"), HasSubstr("does not fit"))));
}

TEST_F(TargetManagerTest, TheFirstLevelIsOneStillLineOfTheFirstKinds) {
    level.LoadLevel(1);
    EXPECT_THAT(level.levelInfo.levelDicValue, ElementsAre(Pair(1, 0)));
    EXPECT_THAT(level.levelInfo.levelMixedList, ElementsAre(AnyOf(只有悬挂支架, 只有木栅栏组合靶子, 只有轮胎组合靶子)));
}

TEST_F(TargetManagerTest, TheBudgetPaysForMotion) {
    const struct {
        int budget, line, steps, left;
    } cases[] = {
        {0, 3, kEmptyLine, 0},  // spent
        {27, 2, 4, 19},         // plenty
        {3, 3, 1, 0},           // the last of it
        {10, 4, 2, 10},         // the top line is free
        {25, 4, 4, 25},
    };
    for (const auto& c : cases) {
        MotionBudget budget(c.budget, 2, 4);
        EXPECT_EQ(budget.Draw(c.line), c.steps) << c.budget;
        EXPECT_EQ(budget.temp_coefficient, c.left) << c.budget;
    }
}

TEST_F(TargetManagerTest, TheRowDecidesLinesAndSlots) {
    const struct {
        int budget, linemax, linemin;
        ECreateType mode;
        std::vector<int> slotsByLine;
    } cases[] = {
        {60, 3, 3, 只有悬挂支架, {0, 4, 4}},
        {60, 1, 3, 只有直立支架, {8, 8, 8}},
        {20, 3, 1, 只有直立支架, {3, 3, 3}},
        {1, 1, 1, 只有悬挂支架, {2}},
        {0, 3, 1, 混合生成, {}},
    };
    for (const auto& c : cases) {
        // Assigning the whole row also resets the fields a case does not name, such as
        // TrophyLevel. The records are cleared next, or the layout of the case before would still
        // be there to replay.
        row() = {.Difficult = c.budget, .LineMax = c.linemax, .LineMin = c.linemin};
        stored().clear();
        level.LoadLevel(kLevel, c.mode);
        // Lines without a record keep 0, and a record for a line past endLine makes at() throw.
        // Where LineMin is 3 and LineMax 1, three lines are expected.
        std::vector<int> slots(size_t(level.endLine));
        for (const auto& [line, record] : stored()) slots.at(size_t(line - 1)) = record.TargetNum;
        EXPECT_EQ(slots, c.slotsByLine) << c.budget;
    }
}

TEST_F(TargetManagerTest, RebuildingALevelGivesItWholeAgain) {
    level.LoadLevel(kLevel);
    Frames();
    // The number of live objects is part of the comparison, so that objects left behind by the
    // rebuilding would show.
    const auto whole = std::tuple(Shown(level.object()), level.targetLineNum, level.targetNowNum, engine.liveObjects());
    for (TargetInfo* holder : level.object().GetAllInChildren<TargetInfo>()) holder->object().SetActive(false);
    level.targetNowNum = 0;
    const int last = level.endLine - 1, standing = level.targetLineNum.back();
    // The line's count falls between 0.4 and 0.6 seconds after the call. The second call is just
    // 0.2 seconds old when the level is rebuilt; if it outlived that, it would take one from the
    // new count during the final wait of a second.
    level.StartWaitToBroken(last);
    Wait(0.4f);
    EXPECT_EQ(level.targetLineNum.back(), standing);
    level.StartWaitToBroken(last);  // still waiting when the level is rebuilt
    Wait(0.2f);
    EXPECT_EQ(level.targetLineNum.back(), standing - 1);

    level.LoadLevel(kLevel);
    level.LoadLevel(kLevel);
    Wait(1);
    EXPECT_EQ(std::tuple(Shown(level.object()), level.targetLineNum, level.targetNowNum, engine.liveObjects()), whole);
}

TEST_F(TargetManagerTest, ALevelThatCannotBeBuiltIsLoggedAndLeftEmpty) {
    row() = {.Difficult = 500, .LineMax = 9, .LineMin = 1};
    const int pastTheLast = int(DataManager::Instance().list_LevelData.size());
    for (int position : {-1, pastTheLast, kLevel}) {
        // A level that can be built comes first, so that the failing load has something to clear
        // away.
        level.LoadLevel(1);
        level.LoadLevel(position);
        EXPECT_THAT(logged, HasSubstr(fmt::format("Level {} cannot be built", position)));
        EXPECT_THAT(Shown(level.object()), IsEmpty());
        EXPECT_EQ(level.GetLevelGrade(), 0);
    }
    EXPECT_THAT(stored(), IsEmpty());
}

TEST_F(TargetManagerTest, ALayoutThatDoesNotFitIsDrawnAnew) {
    // A record holds the motion level, the number of slots, the kind and a code for each slot.
    // 只有轮胎组合靶子 has three places whatever the slot number says, which is why two codes are too few
    // for it and four too many.
    const std::map<int, LevelSaveInfo> misfits[] = {
        {{1, {0, 2, 只有轮胎组合靶子, {1, 2}}}},            // too few codes
        {{1, {0, 2, 只有轮胎组合靶子, {1, 2, 3, 4}}}},      // too many
        {{1, {0, 2, 只有轮胎组合靶子, {1, 2, 37}}}},        // a board where none can be
        {{4, {0, 2, 只有悬挂支架, {1, 37}}}},               // the same on a high line
        {{1, {0, 2, 只有直立支架, {1, 2, 3, 4, 37, 38}}}},  // boards beyond the last place
        {{1, {0, 2, 只有轮胎组合靶子, {1, 2, 100}}}},       // a trophy on a level without one
        {{1, {0, 2, 只有轮胎组合靶子, {-1, -1, 16}}}},      // nothing that scores
        {{1, {0, 2, 只有轮胎组合靶子, {1, 2, 1 << 30}}}},   // a wild code
        {{1, {-7, 2, 只有轮胎组合靶子, {1, 2, 3}}}},        // a wild motion level
        {{1, {0, 1 << 30, 只有悬挂支架, {}}}},              // a wild slot count
        {{1, {0, 2, ECreateType(77), {1, 2}}}},             // a wild kind
        {{0, {0, 2, 只有悬挂支架, {1, 2}}}},                // wild lines
        {{1 << 30, {0, 2, 只有悬挂支架, {1, 2}}}},
    };
    for (const auto& misfit : misfits) {
        SCOPED_TRACE(&misfit - misfits);
        logged.clear();
        stored() = misfit;
        level.LoadLevel(kLevel);
        EXPECT_THAT(logged, HasSubstr("does not fit"));
        EXPECT_FALSE(level.isSaved);
        const std::vector<std::string> drawn = Shown(level.object());
        Frames();
        // A thrower's targets are filled but not shown yet.
        const auto filled = [](const TargetInfo* holder) { return holder->type != ETargetType::Default; };
        EXPECT_EQ(std::ranges::count_if(level.object().GetAllInChildren<TargetInfo>(true), filled), level.targetAmount);
        // Getting the same scene again shows that the new drawing has taken the misfit's place in
        // the record.
        level.LoadLevel(kLevel);
        EXPECT_EQ(Shown(level.object()), drawn);
        Frames();
    }
}

TEST_F(TargetManagerTest, ReplaysEachKindOfCodeAndReplacesAWonTrophy) {
    row().TrophyLevel = 3;
    // In slot order, 5 gives a target, -1 leaves the slot empty, 100 is the trophy and 37 a board,
    // so four codes put three things on show.
    stored() = {{1, {0, 4, 只有悬挂支架, {5, -1, 100, 37}}}};
    level.LoadLevel(kLevel);
    EXPECT_THAT(Shown(level.object()), ElementsAre("Target 回收箱", "Trophy trophy3", "DamBoard 旋转板"));
    const auto& board = *level.object().GetInChildren<DamBoardInfo>();
    EXPECT_EQ(board.boardHP, 4);
    EXPECT_EQ(board.object().GetInParent<Rigidbody>()->mass, 50000);
    EXPECT_THAT(level.targetLineNum, ElementsAre(4));

    // Trophy levels count from 1 and the list from 0, so level 3 is entry 2. Once it is won, code
    // 100 yields a target instead, and a fresh drawing places no trophy either.
    PoleTools::OnTrophyBroken();
    EXPECT_TRUE(SaveData::Instance().List_TrophyGet[2]);
    level.LoadLevel(kLevel);
    EXPECT_THAT(Shown(level.object()), ElementsAre("Target 回收箱", StartsWith("Target"), "DamBoard 旋转板"));
    EXPECT_THAT(Shown(BuildLine(只有木栅栏组合靶子, 0).object()), Each(StartsWith("Target")));
}

TEST_F(TargetManagerTest, TheFirstBuildOfANewRecordPlacesTheLastTrophy) {
    ASSERT_TRUE(SaveData::Instance().List_TrophyGet.empty());
    row().TrophyLevel = 12;
    EXPECT_THAT(Shown(BuildLine(只有木栅栏组合靶子, 0).object()), Contains("Trophy trophy12"));
    EXPECT_EQ(SaveData::Instance().List_TrophyTime.size(), 12);
}

TEST_F(TargetManagerTest, AnEndLineWithoutTargetSlotsCarriesNoTrophy) {
    row().TrophyLevel = 1;
    stored() = {{1, {0, 2, 只有轮胎组合靶子, {1, 1, 1}}}, {2, {3, 0, 只有悬挂支架, {}}}};
    level.LoadLevel(kLevel);
    Wait(1);
    EXPECT_THAT(Shown(level.object()), ElementsAre("Target 靶子", "Target 靶子", "Target 靶子"));
    EXPECT_EQ(level.GetLevelGrade(), 3);
    EXPECT_THAT(level.targetLineNum, ElementsAre(3, 0));
}

TEST_F(TargetManagerTest, DanglingSupportsHangBoardsOnTheFirstThreeLines) {
    const struct {
        ECreateType kind;
        int motion, line, trophy;
        size_t fewest, most;
    } cases[] = {
        {只有悬挂支架, 1, 3, 0, 2, 3}, {只有悬挂支架, 1, 4, 0, 0, 0},     {只有移动支架, 1, 1, 0, 0, 0},
        {只有移动支架, 1, 1, 1, 2, 2}, {只有直立支架, 3, 2, 0, 3, 3},     {只有直立支架, 3, 2, 1, 2, 2},
        {只有直立支架, 0, 1, 0, 0, 0}, {只有旋转吊挂支架, 2, 5, 0, 0, 0},
    };
    for (const auto& c : cases) {
        row().TrophyLevel = c.trophy;
        const PoleControl& support = BuildLine(c.kind, c.motion, c.line);
        EXPECT_THAT(support.board.size(), AllOf(Ge(c.fewest), Le(c.most))) << &c - cases;
        // A board takes the place of a target slot, so the two lists together still come to four.
        EXPECT_EQ(support.board.size() + support.diban.size(), 4u);
    }
}

TEST_F(TargetManagerTest, HingedBoardsStayOnTheirMovingSupport) {
    for (ECreateType kind : {只有悬挂支架, 只有移动支架, 只有前后摇摆支架, 只有直立支架}) {
        stored() = {{1, {3, 4, kind, {1, 36, 40, 2}}}};
        level.LoadLevel(kLevel);
        const GameObject& point = *supportOn(1).board[0]->parent();
        const Vec3 place = point.localPosition();
        for (int second = 0; second < 8; ++second) {
            Wait(1);
            // `point` is the board's parent, so this holds the hinge to its place on the support.
            // An up.y above 0.8 keeps its tilt below about 37 degrees.
            EXPECT_LT(glm::distance(point.localPosition(), place), 0.08f) << int(kind);
            EXPECT_GT(point.up().y, 0.8f) << int(kind);

            // In a pause its weight may still swing it to and from the gun, but not out of a bullet's way.
            SetPaused(true);
            // A spot 0.8 below the hinge. The conversion to Vec2 drops z, so swinging along z is
            // not counted, but a shift in x or y is.
            const Vec2 middle = point.TransformPoint(-0.8f * kUp);
            Wait(0.5f);
            EXPECT_LT(glm::distance(Vec2(point.TransformPoint(-0.8f * kUp)), middle), 0.06f) << int(kind);
            SetPaused(false);
        }
    }
}

TEST_F(TargetManagerTest, TheHangingBarStartsToSlideAfterTheFirstPause) {
    const PoleMove& bar = *dynamic_cast<DanglingPoleControl&>(BuildLine(只有悬挂支架, 1)).poleMove;
    // The first turn shows that running alone does not start the slide, the second that a pause
    // does not either; it takes the release of the pause.
    for (bool paused : {false, true}) {
        SetPaused(paused);
        Frames();
        EXPECT_FALSE(bar.isPlay);
    }
    SetPaused(false);
    Frames();
    EXPECT_TRUE(bar.isPlay);
}

}  // namespace
}  // namespace corvenly
