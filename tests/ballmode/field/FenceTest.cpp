/*
 * Raises fence layouts and the funnel in a running level and checks how planks break, how layouts
 * slide and how the funnel doubles balls. The level is started once, and Raise() then swaps the
 * fence inside it, so several layouts can be tried without going back to the menu. RaisePlank()
 * returns a Ref that turns false when its plank is destroyed, which the tests use to see a break.
 * Passes through the funnel are counted by their sound.
 */
#include <set>

#include "ballmode/blasts/Counter.h"
#include "ballmode/fences/FenceMovers.h"
#include "ballmode/fences/ZhalanItem.h"
#include "ballmode/field/FieldTest.h"
#include "content/arena/Arena.h"

namespace corvenly {
namespace {

using Material = ZhalanItem::ZhalanTYPE;

class FenceTest : public FieldTest {
protected:
    void SetUp() override {
        BallLevelData row;
        row.Haveloudou = 1;
        PlayEmpty(row);
    }

    // The old fence is removed first, since the new one is built from the row alone. The layout
    // number goes through the row as a float, as it does in the level table.
    void Raise(size_t layout) {
        field().DestroyZhalan();
        field().initBallLevelData.ZhalanType = float(layout);
        field().SpwanInitZhalan();
        driver->Frames(2);
    }
    /// The last layout has every material.
    Ref<ZhalanItem> RaisePlank(Material material) {
        Raise(field().zhalanItems.size() - 1);
        for (const Ref<GameObject>& plank : field().zhalan)
            if (plank->Need<ZhalanItem>().zhalanTYPE == material) return plank->Need<ZhalanItem>();
        // Reached when the layout lacks the material. Callers see a false Ref.
        return nullptr;
    }
};

TEST_F(FenceTest, EachMaterialTakesItsNumberOfBombsAndShowsTheDamage) {
    // Each pair gives a material and the number of bombs it takes. The plank must still stand
    // before each hit and be gone after the last.
    for (const auto& [material, hitPoints] :
         {std::pair{Material::Ruantu, 1}, {Material::Ruanmu, 1}, {Material::Yingmu, 2}, {Material::Tiekuai, 3}}) {
        const Ref<ZhalanItem> plank = RaisePlank(material);
        std::set<std::string> looks;
        for (int hit = 0; hit < hitPoints; ++hit) {
            ASSERT_TRUE(plank);
            // The sprite is noted before each hit. Tiekuai takes 3 hits and so must show 3
            // different sprites.
            looks.insert(plank->image->sprite.name());
            // Hits alternate between the two bombs, so both kinds count as one hit each.
            Put(hit % 2 ? field().ZHAOYAO : field().SHIZIXINGZY, plank->object().position()).Need<Counter>().Exploed();
            driver->Frames(1);
        }
        EXPECT_FALSE(plank);
        EXPECT_EQ(int(looks.size()), hitPoints);
        // A broken plank must also leave the list, or a dead Ref would stay in it.
        EXPECT_THAT(field().zhalan, testing::Each(testing::IsTrue()));
    }
    EXPECT_GT(Played("炸到铁"), 0);
}

TEST_F(FenceTest, AMergeBreaksOnlySoil) {
    for (const Material material : {Material::Ruantu, Material::Ruanmu}) {
        const Ref<ZhalanItem> plank = RaisePlank(material);
        const Vec2 above = plank->object().position() + kUp;
        // Two equal balls, one and two units above the plank, merge close to it.
        Put(field().kindsOfxiaoqiu[2], above);
        Put(field().kindsOfxiaoqiu[2], above + Vec2(0, 1));
        driver->Frames(3);
        EXPECT_EQ(bool(plank), material != Material::Ruantu);
        // The merged ball is taken away, so that the next round starts without balls.
        field().Remove(*field().allExitxiaoqiuDic.at(0));
    }
}

TEST_F(FenceTest, SlidingLayoutsKeepTurningBackAtTheWalls) {
    int sliding = 0;
    // Starts at 1, as layout 0 is not among those tried here.
    for (size_t layout = 1; layout < field().zhalanItems.size(); ++layout) {
        Raise(layout);
        if (!field().NowLevelZhalan->Get<MoveZhalan>()) continue;
        SCOPED_TRACE(field().NowLevelZhalan->name());
        ++sliding;
        int turns = 0;
        float heading = 1, farthest = 0;
        for (int frame = 0; frame < 40 * 60; ++frame) {
            const float before = field().NowLevelZhalan->position().x;
            driver->Frames(1);
            // The product is negative when the step goes against the heading. A step of -0.02 with
            // heading 1 is a turn, and from then on the heading is -1.
            if ((field().NowLevelZhalan->position().x - before) * heading < 0) {
                heading = -heading;
                ++turns;
            }
            // The planks are measured rather than the layout's centre, because the outermost plank
            // would touch the wall first.
            for (const Ref<GameObject>& plank : field().zhalan)
                farthest = std::max(farthest, std::abs(plank->position().x));
        }
        EXPECT_GE(turns, 5);
        EXPECT_LT(farthest * Canvas::kUnitsPerWorldUnit, arena::kHalfWidth);
    }
    // Without this the test would pass if no layout slid at all.
    EXPECT_GE(sliding, 2);
}

TEST_F(FenceTest, TheFunnelDoublesABallOfAnySizeThatDropsIntoIt) {
    field().SpwanInitLoudou();
    for (const Template& source : field().allkindsOfxiaoqiu) {
        SCOPED_TRACE(source.name());
        const int sounds = Played("生成球");
        Put(source, field().loudou->position() + kUp * 1.4f).Need<Rigidbody2D>().SetVelocity({0, -12});
        // The sound comes twice for each ball that passes, once for each of the two balls that
        // come out.
        ASSERT_TRUE(driver->WaitUntil([&] { return Played("生成球") == sounds + 2; }, 3));
        ASSERT_EQ(Count(source), 2);
        for (GameObject* ball : Live(source)) {
            // Both balls have to come out below the funnel and at depth 0.
            EXPECT_LT(ball->position().y, field().loudou->position().y);
            EXPECT_EQ(ball->position().z, 0);
            field().Remove(*ball);
        }
    }
}

TEST_F(FenceTest, TheFunnelCatchesAShot) {
    field().SpwanInitLoudou();
    driver->Wait(2);
    for (int shot = 1; shot <= 6; ++shot) {
        // The shot goes straight down the middle, so it waits until the moving funnel is there.
        ASSERT_TRUE(driver->WaitUntil([] { return std::abs(field().loudou->position().x) < 0.3f; }, 3));
        driver->Tap(Vec2(540, 900));
        driver->Wait(1.5f);
        EXPECT_EQ(Played("生成球"), 2 * shot);
    }
}

TEST_F(FenceTest, ARowWithoutAFunnelStillStartsPlay) {
    field().initBallLevelData.Haveloudou = 2;
    // Cleared by hand, so that the last check proves that the call sets it even when no funnel is
    // made.
    field().gamestart = false;
    field().SpwanInitLoudou();
    EXPECT_FALSE(field().loudou);
    EXPECT_TRUE(field().gamestart);
}

}  // namespace
}  // namespace corvenly
