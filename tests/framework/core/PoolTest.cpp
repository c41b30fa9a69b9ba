/*
 * Checks how pooled objects are handed out, taken back and thrown away. Tests take instances from
 * templates, close them at once or after a delay, and then look at which instance comes next and
 * in what state.
 */
#include "engine/render/ParticleSystem.h"
#include "framework/core/GameObjectPool.h"
#include "framework/core/RecyclePool.h"
#include "support/EngineTest.h"

namespace corvenly {
namespace {

struct Resettable : Component, IReset {
    // Adds 1 only if the object is inactive at that moment, so a reset that came after activation
    // would go uncounted.
    void ResetStatus() override { resetsWhileInactive += !object().activeSelf(); }
    int resetsWhileInactive = 0;
};

class PoolTest : public EngineTest {
protected:
    Ref<GameObject> Take(const Template& source, bool onlyScene = false) {
        return pool.CreateObject(source, {1, 2, 3}, kNoRotation, onlyScene);
    }

    GameObjectPool& pool = GameObjectPool::Instance();
    const Template bullet{"bullet", [](GameObject& root) { root.Add<Resettable>(); }};
    const Template animal{"animal", [](GameObject&) {}};
};

TEST_F(PoolTest, ReusesTheFirstFreeInstanceAfterResettingIt) {
    const auto first = Take(bullet), second = Take(bullet), third = Take(bullet);
    pool.CloseGameObjectImmediately(third);
    // Closed in the order third, second, yet second is reused first: the order of creation
    // decides.
    pool.CloseGameObjectImmediately(second);
    // Moved away so that the position check below proves that reuse places the instance anew.
    second->SetPosition({});

    EXPECT_EQ(Take(bullet), second);
    EXPECT_TRUE(second->activeSelf());
    EXPECT_EQ(second->position(), Vec3(1, 2, 3));
    EXPECT_EQ(second->Need<Resettable>().resetsWhileInactive, 1);
    EXPECT_EQ(first->Need<Resettable>().resetsWhileInactive, 0);
}

TEST_F(PoolTest, ADelayedCloseIgnoresReuse) {
    const auto instance = Take(bullet);
    pool.CloseGameObjectDelay(instance, 2);
    // Neither this close nor the reuse cancels the pending one. The instance is active at 1.9
    // seconds and closed by 2.1.
    pool.CloseGameObjectImmediately(instance);
    EXPECT_EQ(Take(bullet), instance);
    Wait(1.9f);
    EXPECT_TRUE(instance->activeSelf());
    Wait(0.2f);
    EXPECT_FALSE(instance->activeSelf());
}

TEST_F(PoolTest, SkipsAnInstanceThatSomethingElseDestroyed) {
    const auto lost = Take(bullet);
    pool.CloseGameObjectDelay(lost, 1);
    pool.CloseGameObjectImmediately(lost);
    Destroy(lost);
    // Runs past the delayed close, which then finds its instance already destroyed.
    Wait(2);
    EXPECT_TRUE(Take(bullet)->activeSelf());
}

TEST_F(PoolTest, OnlyTheCallThatMakesAKeyMarksItAsSceneOnly) {
    // The second call asks for scene-only, but the first has already made the key without it, so
    // both bullets survive.
    const auto kept = Take(bullet), alsoKept = Take(bullet, true), sceneOnly = Take(animal, true);
    pool.RemoveOnlyScene();
    Frames();
    EXPECT_TRUE(kept && alsoKept);
    EXPECT_FALSE(sceneOnly);

    const auto again = Take(animal, true);
    pool.RemoveAll();
    // Runs on a pool that has just been emptied and must cope with that.
    pool.RemoveOnlyScene();
    Frames();
    EXPECT_FALSE(kept || alsoKept || again);
}

TEST_F(PoolTest, AnEffectReturnsOnceItsParticlesHaveStopped) {
    const auto effect = Take({"effect", [](GameObject& root) {
                                  root.Add<RecyclePool>();
                                  root.AddChild("sparks").Add<ParticleSystem>();
                              }});
    const auto bare = Take({"bare", [](GameObject& root) { root.Add<RecyclePool>(); }});
    // Without particles there is nothing to wait for, so `bare` goes back right away.
    Frames();
    EXPECT_TRUE(effect->activeSelf());
    EXPECT_FALSE(bare->activeSelf());
    Wait(15);
    EXPECT_FALSE(effect->activeSelf());
}

}  // namespace
}  // namespace corvenly
