/*
 * Tests how singletons are found, created and given up, both for components that live in a scene
 * and for plain classes. The scene kind is tied to one engine run, the plain kind to the access of
 * its constructor.
 */
#include "framework/core/Singleton.h"

#include <gmock/gmock.h>

#include "framework/core/GameObjectPool.h"
#include "support/EngineTest.h"

namespace corvenly {
namespace {

using SingletonTest = EngineTest;

TEST_F(SingletonTest, FindsTheFirstAndLogsADuplicateOnce) {
    std::vector<std::string> lines;
    Log::Watch([&](Log::Level, std::string_view line) { lines.emplace_back(line); });
    auto& first = GameObject::Create("first").Add<GameObjectPool>();
    auto& second = GameObject::Create("second").Add<GameObjectPool>();
    EXPECT_EQ(&GameObjectPool::Instance(), &first);
    EXPECT_EQ(&GameObjectPool::Instance(), &first);
    EXPECT_THAT(lines, ::testing::ElementsAre("GameObjectPool的实例在当前场景不唯一"));

    // Instance must not hold on to the destroyed object but look again and find the second.
    Destroy(first.object());
    Frames();
    EXPECT_EQ(&GameObjectPool::Instance(), &second);
}

// Uses no fixture, because each run needs an engine that begins and ends inside the test.
TEST(SingletonLife, IsMadeOnFirstUseInEachRunAndNotAgainWhileTheRunEnds) {
    struct LastUser : Component {
        explicit LastUser(GameObjectPool*& seen) : seen(seen) {}
        // Runs while the engine shuts down, and must get the existing pool instead of a new one.
        void OnDestroy() override { seen = &GameObjectPool::Instance(); }
        GameObjectPool*& seen;
    };
    for (int run = 0; run < 2; ++run) {
        // Declared outside the engine's block so that the addresses can be compared after it has
        // ended; neither is dereferenced there.
        GameObjectPool *made = nullptr, *seen = nullptr;
        {
            Engine engine;
            EXPECT_EQ(GameObjectPool::Existing(), nullptr);
            made = &GameObjectPool::Instance();
            EXPECT_EQ(made->name(), "GameObjectPool");
            GameObject::Create("user").Add<LastUser>(seen);
        }
        EXPECT_EQ(seen, made);
        EXPECT_EQ(Log::escapedErrors(), 0);
    }
}

class Hidden : public Singleton<Hidden> {
    // Lets the base call the private constructor.
    friend Singleton;
    Hidden() {}
};
// Its implicit constructor is public, so anyone could make a second one; Instance answers that
// with an exception.
struct Exposed : Singleton<Exposed> {};

TEST_F(SingletonTest, APlainOneNeedsAPrivateConstructor) {
    EXPECT_EQ(&Hidden::Instance(), &Hidden::Instance());
    EXPECT_THROW(Exposed::Instance(), std::logic_error);
}

}  // namespace
}  // namespace corvenly
