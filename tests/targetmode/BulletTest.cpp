/*
 * Checks what a bullet's power does to targets, shields, plates, poles and pedestals, by playing a
 * battle and reading hit points and score afterwards. Each test hangs its own parts on the shared
 * support, whose origin lies 10 units down the line of sight, so a part with no offset is hit
 * without steering. FireAndWait returns only when the shot is over, so the checks after it see a
 * settled result. The line starts out counting 9 targets, which keeps the support standing until a
 * test sets that count to 0.
 */
#include "content/models/TargetModels.h"
#include "engine/physics3d/Physics.h"
#include "framework/core/GameObjectPool.h"
#include "framework/data/DataManager.h"
#include "targetmode/BattleTest.h"
#include "targetmode/eastereggs/EasterEggsInfo.h"
#include "targetmode/weapons/BulletScript.h"

namespace corvenly {
namespace {

/// A pistol of power 4 on an empty range.
class BulletTest : public BattleTest {
protected:
    void SetUp() override {
        EnterEmptyRange(kPistol);
        weapon().mData.Power = 4;
    }

    DamBoardInfo& PutShield(EDamBoardType kind) {
        // At z = 1 the shield stands nearer the player than a target at the origin, so the bullet
        // meets it first.
        GameObject& shield = support->object().AddChild("shield", {0, -0.4f, 1});
        parts::MakeShield(shield, false);
        // The enum value doubles as the child index, so the order of the shield's children must
        // match EDamBoardType.
        shield.child(int(kind)).SetActive(true);
        auto& info = shield.Need<DamBoardInfo>();
        info.type = kind;
        info.boardHP = PoleTools::GetTargetHP(kind);
        return info;
    }
};

TEST_F(BulletTest, AToughTargetTakesTwoShotsAndAnyTargetEndsTheBullet) {
    // The first shot takes 5 down to 1. The second needs only 1 of its 4 power, yet the target
    // behind keeps its hit point.
    const TargetInfo& front = Put(ETargetType::西瓜, {}, 5);
    const TargetInfo& behind = Put(ETargetType::菠萝, {0, 0, -2});
    FireAndWait();
    EXPECT_EQ(front.targetHP, 1);
    EXPECT_EQ(game().NowScore(), 0);
    FireAndWait();
    EXPECT_FALSE(front.object().activeSelf());
    EXPECT_EQ(behind.targetHP, 1);
    EXPECT_EQ(game().NowScore(), 4);
}

TEST_F(BulletTest, EveryTargetIsBigEnoughToAimAt) {
    for (int kind = 0; kind < kTargetKinds; ++kind) {
        const TargetInfo& target = Put(ETargetType(kind));
        const Vec3 half = target.object().child(kind).Need<Collider>().FormAt(Vec3(1)).halfSize;
        EXPECT_GT(2 * std::min(half.x, half.y), 0.55f) << EnumName(target.type);
    }
}

TEST_F(BulletTest, TwoBulletsThatArriveInOneStepScoreOnce) {
    Put(ETargetType::西瓜);
    const int standing = level().targetNowNum;
    // Both bullets start from the same place in the same frame, so the second arrives at a target
    // that the first has already broken.
    for (int i = 0; i < 2; ++i)
        GameObjectPool::Instance().CreateObject(weapon().item_bullet, eye().position(), eye().rotation());
    driver->Wait(1);
    EXPECT_EQ(game().NowScore(), 4);
    EXPECT_EQ(level().targetNowNum, standing - 1);
}

TEST_F(BulletTest, AShieldThatHoldsTakesNoPowerAndOneThatBreaksLetsTheRestThrough) {
    const TargetInfo& target = Put(ETargetType::西瓜);
    const DamBoardInfo& iron = PutShield(EDamBoardType::宽铁板);
    FireAndWait();
    EXPECT_EQ(iron.boardHP, 4);
    EXPECT_EQ(weapon().bullet->Need<BulletScript>().Power, 4);
    FireAndWait();
    EXPECT_EQ(iron.boardHP, 0);
    // The second shot brings the iron from 4 to 0 and has nothing left for the target.
    EXPECT_EQ(target.targetHP, 1) << "the iron took all the power";

    PutShield(EDamBoardType::木板);
    FireAndWait();
    EXPECT_EQ(game().NowScore(), 4);
}

TEST_F(BulletTest, ADrumBreaksWhatIsNearButSetsOffNoOtherDrum) {
    Put(ETargetType::汽油桶);
    Put(ETargetType::汽油桶, {1.5f, 0, 0});
    Put(ETargetType::梨, {-1.5f, 0, 0});
    // The apple is as far from the second drum as the pear is from the first, 1.5 units, so it
    // would break if that drum went off too.
    const TargetInfo& far = Put(ETargetType::苹果, {3, 0, 0});
    FireAndWait();
    EXPECT_EQ(game().NowScore(), 1 + 1 + 6);
    EXPECT_EQ(far.targetHP, 1);
}

TEST_F(BulletTest, ABrokenPlateBurstsItsTarget) {
    TargetInfo& target = Put(ETargetType::西瓜, {0, 0.2f, 0});
    GameObject& plate = parts::Slot(support->object(), {}).At("plate");
    // Puts the middle of the plate's collider, not its origin, on the line of sight.
    plate.SetPosition(support->object().position() - plate.Need<BoxCollider>().center);
    target.object().SetPosition(plate.position() + kUp * 0.1f);
    FireAndWait();
    EXPECT_EQ(plate.Need<BoardInfo>().boardHP, 1);
    FireAndWait();
    EXPECT_EQ(game().NowScore(), 4);
}

TEST_F(BulletTest, ASupplyGrantsShotsAndABinReleasesAnEggThatScores) {
    weapon().mData.Bullet = 8;
    const int shots = game().BulletNumber();
    Put(ETargetType::子弹补给);
    FireAndWait();
    EXPECT_EQ(game().BulletNumber(), shots - 1 + 3);

    Put(ETargetType::回收箱);
    FireAndWait();
    EasterEggsInfo* egg = FindComponent<EasterEggsInfo>();
    ASSERT_TRUE(egg);
    driver->Wait(1);  // until then bullets pass through it
    Fire();
    const Collider& body = *egg->object().GetInChildren<Collider>();
    egg->object().TranslateWorld(support->object().position() - body.object().TransformPoint(body.center));
    driver->Wait(1);
    EXPECT_EQ(game().NowScore(), 1 + egg->grade);
}

TEST_F(BulletTest, ASupportFallsOnlyOnceItsLineIsCleared) {
    parts::Pole(support->object(), -kUp, kUp);
    support->GetAllMetalPole();
    support->hp = 8;
    FireAndWait();
    EXPECT_EQ(support->hp, 8);

    // With the line cleared the pole loses 4 of its 8 points a shot, so the support stands after
    // one and falls after two.
    level().targetLineNum = {0};
    FireAndWait();
    EXPECT_TRUE(support->object().activeSelf());
    FireAndWait();
    EXPECT_FALSE(support->object().activeSelf());
    EXPECT_EQ(timesPlayed("击中金属片"), 1);
}

TEST_F(BulletTest, ABrokenPedestalSlowsThePhysicsForASecond) {
    // HP 4 equals the bullet's power, so one shot breaks it, and FireAndWait returns early enough
    // to see the slowed step.
    parts::Pedestal(support->object(), -kUp * 0.1f).Need<PedestalInfo>().HP = 4;
    FireAndWait();
    EXPECT_FLOAT_EQ(Time::fixedStep(), game().nomalFixedUpdate / 5);
    driver->Wait(1);
    EXPECT_EQ(Time::fixedStep(), game().nomalFixedUpdate);
}

}  // namespace
}  // namespace corvenly
