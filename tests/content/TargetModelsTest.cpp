/*
 * Checks the target, shield and trophy meshes kind by kind, then plays the particle effects twice
 * over. A table of model functions drives the first test, so one loop applies the same placement,
 * size, triangle and cutting checks to three families. The second test calls RegisterEffects
 * before it looks up the templates by path, and expects an instance of each to switch itself off
 * after playing.
 */
#include "content/models/TargetModels.h"

#include "content/effects/Effects.h"
#include "engine/fracture/MeshCutter.h"
#include "engine/render/ParticleSystem.h"
#include "support/EngineTest.h"
#include "support/MeshMeasures.h"

namespace corvenly {
namespace {

TEST(TargetModels, StandOnTheirOriginWithinTheirBudgetsAndShatter) {
    const struct {
        const char* name;
        int count;
        MeshPtr (*mesh)(int);
        int triangles;
        Vec2 largest;
    } sets[] = {{"target", kTargetKinds, models::Target, 460, {0.72f, 0.72f}},
                {"shield", kBoardKinds, models::Shield, 460, {1.11f, 1.01f}},
                {"trophy", models::kTrophyKinds, models::Trophy, 900, {0.76f, 0.76f}}};
    RandomStream random(1);
    for (const auto& set : sets) {
        EXPECT_THROW(set.mesh(-1), std::out_of_range);
        for (int kind = 0; kind < set.count; ++kind) {
            SCOPED_TRACE(fmt::format("{} {}", set.name, kind));
            const MeshPtr mesh = set.mesh(kind);
            const Bounds& bounds = mesh->bounds();
            EXPECT_LE(mesh->triangleCount(), set.triangles);
            // The lowest point may lie up to 0.015 either side of zero, so a model set down at
            // floor height stands on it.
            EXPECT_NEAR(bounds.min.y, 0, 0.015f);
            EXPECT_NEAR(bounds.center().x, 0, 0.06f);
            EXPECT_LE(bounds.size().x, set.largest.x);
            EXPECT_LE(bounds.size().y, set.largest.y);
            EXPECT_GE(bounds.size().y, 0.44f);
            EXPECT_EQ(CutIntoPieces(FacesOf(mesh), 10, random).size(), 10u);
        }
    }
}

using HitEffects = EngineTest;

TEST_F(HitEffects, PlayEveryTimeTheyAreShownAndThenHideThemselves) {
    RegisterEffects();
    const std::vector<std::string> paths = TemplatePaths("Prefabs/Particle/");
    EXPECT_EQ(paths.size(), 15u);
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        GameObject& effect = Instantiate(LoadTemplate(path));
        // The second round shows that an effect can be reused. It hid itself after the first, so
        // it has to be activated again before Play.
        for (int use = 0; use < 2; ++use) {
            effect.SetActive(true);
            effect.Need<ParticleSystem>().Play();
            Frames(3);
            for (const ParticleSystem* layer : effect.GetAllInChildren<ParticleSystem>())
                EXPECT_EQ(layer->particleCount(), layer->style.burst);
            Wait(7.5f);
            EXPECT_FALSE(effect.activeSelf());
        }
    }
}

}  // namespace
}  // namespace corvenly
