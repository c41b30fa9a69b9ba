/*
 * Checks the cutting of meshes into closed pieces, and the Fracturer that turns an object into
 * falling fragments. The cutter tests work on polygons alone and judge pieces by volume. The
 * Fracture tests break crates in a running engine and count renderers, live objects and fragments.
 * They share the one Fracturer, whose settings are changed before Break is called.
 */
#include "engine/fracture/Fracturer.h"
#include "engine/fracture/MeshCutter.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "support/EngineTest.h"
#include "support/MeshMeasures.h"

namespace corvenly {
namespace {

TEST(MeshCutter, PiecesAreClosedAndAddUpToTheWhole) {
    const std::vector<Polygon> model = FacesOf(BuildMesh([](MeshBuilder& b) {
        b.Torus(1, 0.3f, kWhite);
        b.Extrude(StarOutline(1, 0.4f), 0.4f, kWhite).At(0, 0.5f, 0);
        b.Sphere(0.5f, kWhite).Band(0, 0.2f, kBlack);
    }));
    for (int seed = 0; seed < 12; ++seed) {
        RandomStream random(seed);
        const auto pieces = CutIntoPieces(model, 10, random);
        ASSERT_EQ(pieces.size(), 10u);
        float total = 0;
        int triangles = 0;
        for (const auto& piece : pieces) {
            // A closed surface has the same volume from whichever point it is measured. A missing
            // lid would make the two results differ.
            EXPECT_NEAR(VolumeOf(piece), VolumeOf(piece, {2, 3, 1}), 0.01f) << "seed " << seed;
            total += VolumeOf(piece);
            triangles += MeshFromPolygons(piece)->triangleCount();
        }
        EXPECT_NEAR(total, VolumeOf(model), 0.01f);
        EXPECT_LT(triangles, 8 * int(model.size()));
    }
}

TEST(MeshCutter, ABadgeOnASurfaceDoesNotCostThePiecesTheirLids) {
    const Color flesh = Rgb(0xff0000);
    const std::vector<Polygon> model = FacesOf(BuildMesh([](MeshBuilder& b) {
        b.Box(Vec3(1), kWhite);
        // The box face lies at 0.5 and the disc at 0.502, so the badge floats just above it as an
        // open sheet that encloses nothing.
        b.Disc(0.5f, kBlack).At(0, 0, 0.502f).Around(4);
    }));
    RandomStream random(3);
    for (auto piece : CutIntoPieces(model, 20, random, flesh)) {
        // The badge is taken out before measuring, as its open faces would disturb the volume.
        // What remains must be closed by itself.
        std::erase_if(piece, [](const Polygon& face) { return face[0].color == kBlack; });
        EXPECT_NEAR(VolumeOf(piece), VolumeOf(piece, {2, 3, 1}), 0.005f);
        // The last face of a piece is one made by cutting, so it carries the colour passed for the
        // inside.
        EXPECT_EQ(piece.back()[0].color, flesh);
    }
}

class Fracture : public EngineTest {
protected:
    static GameObject& Crate() {
        GameObject& crate = GameObject::Create("Crate");
        crate.SetPosition({4, 2, 0});
        crate.AddChild("Body", {0, 0.5f, 0}).Add<MeshRenderer>(BuildMesh([](MeshBuilder& b) {
            b.Box(Vec3(1), kWhite);
        }));
        return crate;
    }

    Fracturer& fracturer = Fracturer::Shared();
};

TEST_F(Fracture, AJustHiddenObjectFallsToTheGroundInPiecesThatAreClearedAway) {
    // The fixture has already fetched the Fracturer here, so it does not add to the later
    // difference.
    const int objectsBefore = engine.liveObjects();
    GameObject& crate = Crate();
    crate.SetActive(false);
    // The centroid is found although the crate is hidden: its position (4, 2, 0) plus the body's
    // offset of 0.5 upwards.
    EXPECT_EQ(MeshCentroid(crate), Vec3(4, 2.5f, 0));
    fracturer.object().SetPosition(MeshCentroid(crate));
    fracturer.pushDirection = -kForward;
    fracturer.Break(crate);

    Wait(1.4f);
    const auto fragments = FindComponents<MeshRenderer>();
    // The hidden crate's own renderer is not among those found, which leaves just the ten
    // fragments.
    ASSERT_EQ(fragments.size(), 10u);
    float depth = 0;
    for (const MeshRenderer* fragment : fragments) {
        EXPECT_NEAR(fragment->object().position().y, 0.6f, 0.6f);
        depth += fragment->object().position().z;
    }
    // The push goes along -z. A sum below -3 over ten fragments means they moved more than 0.3 on
    // average.
    EXPECT_LT(depth, -3);
    Wait(1);
    // The two objects left are the crate and its body, so the fragments are gone.
    EXPECT_EQ(engine.liveObjects(), objectsBefore + 2);
}

TEST_F(Fracture, HidesTheOriginalAndBreaksItAgainOnlyOnceItHasBeenShown) {
    GameObject& crate = Crate();
    fracturer.fragmentCount = 1;
    fracturer.Break(crate);
    EXPECT_FALSE(crate.activeSelf());
    // None of these three adds a fragment: the crate is hidden already, its child is hidden with
    // it, and the last object has no mesh.
    fracturer.Break(crate);
    fracturer.Break(crate.child(0));
    fracturer.Break(GameObject::Create("Nothing to see"));
    EXPECT_EQ(fracturer.liveFragments(), 1);

    crate.child(0).SetActive(true);
    crate.SetActive(true);
    fracturer.Break(crate);
    EXPECT_EQ(fracturer.liveFragments(), 2);
}

TEST_F(Fracture, KeepsOnlyTheNewestFragments) {
    // At ten fragments each, eight crates would leave 80. The number must end exactly at the
    // limit.
    for (int i = 0; i < 8; ++i) fracturer.Break(Crate());
    EXPECT_EQ(FindComponents<MeshRenderer>().size(), size_t(Fracturer::kMaxLiveFragments));
}

}  // namespace
}  // namespace corvenly
