/*
 * Checks when particle systems emit, stop and restart, and where their particles are. Emitters are
 * made from a style and then run by frames, or by hand through Advance. Positions are read from
 * the quads a system would draw, so the tests see the drawn result after space, scale and gravity
 * have been applied.
 */
#include "engine/render/ParticleSystem.h"

#include "support/EngineTest.h"

namespace corvenly {
namespace {

using Particles = EngineTest;

ParticleSystem& Emitter(ParticleStyle style, GameObject* parent = nullptr) {
    return GameObject::Create("Emitter", parent).Add<ParticleSystem>(std::move(style));
}

std::vector<Vec3> Centers(const ParticleSystem& system) {
    std::vector<ParticleQuad> quads;
    system.AppendQuads(quads);
    std::vector<Vec3> centers;
    // The midpoint between two opposite corners is the particle's position.
    for (const ParticleQuad& quad : quads) centers.push_back((quad.corners[0] + quad.corners[2]) / 2.0f);
    return centers;
}

TEST_F(Particles, PlayReachesChildrenAndEachStopsWithItsLastParticle) {
    auto& burst = Emitter({.burst = 7, .life = 0.5f, .playOnEnable = false});
    // Emits from 0.5 to 1.5 seconds after Play, and its last particle dies at 3.5. The counts are
    // taken at 0.4, 1.9 and 3.9 seconds.
    auto& stream =
        Emitter({.rate = 20, .duration = 1, .delay = 0.5f, .life = 2, .playOnEnable = false}, &burst.object());
    Frames();
    EXPECT_TRUE(burst.stopped());

    burst.Play();
    // During its delay the child has no particles but does not count as stopped.
    EXPECT_FALSE(stream.stopped());
    Wait(0.4f);
    EXPECT_EQ(burst.particleCount(), 7);
    EXPECT_EQ(stream.particleCount(), 0);
    Wait(1.5f);
    EXPECT_TRUE(burst.stopped());
    EXPECT_NEAR(stream.particleCount(), 20, 1);
    Wait(2);
    EXPECT_TRUE(stream.stopped());
}

TEST_F(Particles, APooledEffectStartsAfreshAndLeavesTheRulesTheirRandomNumbers) {
    // A copy of the shared stream. If emitting drew from the original, the two would give
    // different next numbers below.
    RandomStream untouched = Random::stream();
    auto& system = Emitter({.burst = 5, .life = 9, .speed = {1, 2}});
    Frames(3);
    system.object().SetActive(false);
    system.object().SetActive(true);
    Frames();
    // The first five would live for 9 seconds, so a count of 5 and not 10 shows that hiding
    // removed them.
    EXPECT_EQ(system.particleCount(), 5);
    EXPECT_EQ(Random::stream().Next(), untouched.Next());
}

TEST_F(Particles, FallDownTheWorldInTheObjectsUnitsInEitherSpace) {
    for (bool worldSpace : {false, true}) {
        auto& system = Emitter({.burst = 1, .life = 9, .gravity = 200, .worldSpace = worldSpace});
        system.object().SetLocalScale(0.01f);
        system.object().SetEulerAngles({-90, 0, 0});
        Frames();
        system.object().SetPosition({3, 0, 0});
        Wait(1);
        // Scaled by 0.01, a gravity of 200 is 2 in the world and gives a fall of 1 in one second,
        // despite the tilt. Only in local space does the particle follow the object to x = 3.
        EXPECT_LT(glm::distance(Centers(system).at(0), Vec3(worldSpace ? 0 : 3, -1, 0)), 0.03f);
    }
}

TEST_F(Particles, AHandAdvancedTrailIsEvenAndIgnoresTheFrames) {
    auto& trail = Emitter({.rate = 100, .loop = true, .life = 1, .worldSpace = true, .playOnEnable = false});
    // Advancing by zero fixes the starting point of the trail before the object moves.
    trail.Advance(0);
    trail.object().SetPosition({10, 0, 0});
    trail.Advance(0.1f);
    Wait(2);
    const std::vector<Vec3> centers = Centers(trail);
    ASSERT_EQ(centers.size(), 10u);
    // 0.1 seconds at a rate of 100 make ten particles, spread along the 10 units moved: x = 1, 2
    // and so on up to 10. Waiting 2 seconds outlasts their life of 1, so running with the frames
    // would have changed them.
    for (size_t i = 0; i < centers.size(); ++i) EXPECT_NEAR(centers[i].x, i + 1, 0.01f);
}

TEST_F(Particles, OnlyUnscaledOnesRunWhileTimeStands) {
    Time::SetScale(0);
    Frames();
    auto& scaled = Emitter({.burst = 1, .life = 0.2f});
    auto& unscaled = Emitter({.burst = 1, .life = 0.2f, .unscaledTime = true});
    Wait(0.5f);
    EXPECT_EQ(Centers(scaled), std::vector{Vec3(0)});
    EXPECT_TRUE(unscaled.stopped());
}

}  // namespace
}  // namespace corvenly
