/*
 * Checks the shapes a MeshBuilder makes by their volume, winding, normals, placement and colour.
 * Each model is built by a small function handed to BuildMesh, and most checks then read it back
 * as polygons. The table of shapes compares them with volumes worked out by formula, while the
 * later tests look at the order of transforms, hard edges between bands and the reuse of built
 * models.
 */
#include "engine/render/MeshBuilder.h"

#include <gtest/gtest.h>

#include "support/MeshMeasures.h"

namespace corvenly {
namespace {

TEST(MeshBuilder, EveryShapeIsClosedAndFacesOutwards) {
    // An L-shaped outline of area 3, so a depth of 2 gives a volume of 6. Being static, it can be
    // used by lambdas without a capture, which the function pointers in the table require.
    static const Outline kEll{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
    const struct {
        const char* name;
        float volume;
        void (*build)(MeshBuilder&);
    } cases[] = {
        {"box", 6,
         [](MeshBuilder& b) {
             b.Box({1, 2, 3}, kWhite);
         }},
        {"bevelled box", 7.88f, [](MeshBuilder& b) { b.BevelBox(Vec3(2), 0.1f, kWhite); }},
        {"ellipsoid", 8 * kPi,
         [](MeshBuilder& b) {
             b.Ellipsoid({1, 2, 3}, kWhite, 48);
         }},
        {"dome", 2 * kPi / 3, [](MeshBuilder& b) { b.Dome(1, kWhite, 48); }},
        {"cone", kPi, [](MeshBuilder& b) { b.Cone(1, 3, kWhite, 48); }},
        {"torus", kPi * kPi, [](MeshBuilder& b) { b.Torus(2, 0.5f, kWhite, 48, 36); }},
        {"capsule", 10 * kPi / 3, [](MeshBuilder& b) { b.Capsule(1, 4, kWhite, 48); }},
        {"rod pointing down", 2 * kPi,
         [](MeshBuilder& b) {
             b.Rod({0, 2, 0}, {0, 0, 0}, 1, kWhite, 48);
         }},
        {"bent tube", kPi * kPi / 2, [](MeshBuilder& b) { b.Tube(ArcPath(2, 0, 180, 24), 0.5f, kWhite, 48); }},
        {"lathe listed downwards", kPi,
         [](MeshBuilder& b) {
             b.Lathe({{1, 1}, {1, 0}}, kWhite, 48);
         }},
        {"concave extrusion", 6, [](MeshBuilder& b) { b.Extrude(kEll, 2, kWhite); }},
        {"bevelled extrusion", 5.92f, [](MeshBuilder& b) { b.Extrude(kEll, 2, kWhite, 0.1f); }},
        {"mirrored", 4, [](MeshBuilder& b) { b.Box(Vec3(1), kWhite).At(2, 0, 2).MirrorX().MirrorZ(); }},
        {"banded", kPi, [](MeshBuilder& b) { b.Cylinder(1, 1, kWhite, 48).Band(0, 0.2f, kBlack); }},
    };
    for (const auto& shape : cases) {
        SCOPED_TRACE(shape.name);
        const std::vector<Polygon> faces = FacesOf(BuildMesh(shape.build));
        // A circle of 48 sides has about 0.3 percent less area than a true one, which the 1.5
        // percent allows for.
        EXPECT_NEAR(VolumeOf(faces), shape.volume, shape.volume * 0.015f);
        // Equal volumes from a distant point show that the surface has no holes.
        EXPECT_NEAR(VolumeOf(faces, {3, 5, -7}), VolumeOf(faces), 0.01f);
        EXPECT_TRUE(std::ranges::all_of(faces, [](const Polygon& face) {
            // The stored normal must lie within 60 degrees of the one given by the winding of the
            // face.
            return glm::dot(face[0].normal, glm::normalize(AreaNormal(face))) > 0.5f;
        }));
    }
}

TEST(MeshBuilder, ScalesThenTurnsThenMovesWhateverTheOrderOfCalls) {
    const MeshPtr mesh =
        BuildMesh([](MeshBuilder& b) { b.Box(Vec3(1), kWhite).At(5, 0, 0).Turn(0, 90, 0).Scale(4, 1, 1); });
    // Scaling makes x 4 long, the turn lays that length along z, and the move comes last. Had the
    // move come before the turn, the centre would have left the x axis.
    EXPECT_LT(glm::distance(mesh->bounds().center(), Vec3(5, 0, 0)), 1e-4f);
    EXPECT_LT(glm::distance(mesh->bounds().size(), Vec3(1, 1, 4)), 1e-4f);
}

TEST(MeshBuilder, ABandIsCrispAndACylinderKeepsItsRim) {
    const MeshPtr mesh = BuildMesh([](MeshBuilder& b) { b.Cylinder(1, 2, kWhite).Band(0, 0.5f, kBlack); });
    for (const Polygon& face : FacesOf(mesh)) {
        const float y = CenterOf(face).y;
        for (const Vertex& corner : face) {
            // The middle of a face decides the colour of all its corners, so a face that crossed
            // the band's edge or blended two colours would fail.
            EXPECT_EQ(corner.color, y > 0 && y < 0.5f ? kBlack : kWhite);
            // Corners at the rim point straight up or down on the caps and level on the side,
            // never halfway between.
            EXPECT_NEAR(std::abs(corner.normal.y), std::abs(y) > 0.99f ? 1 : 0, 1e-4f);
        }
    }
}

TEST(MeshBuilder, BuildsAModelOnce) {
    const auto cube = [] { return MeshOnce([](MeshBuilder& b) { b.Box(Vec3(1), kWhite); }); };
    // Both keys share one lambda, so only the key can tell the two models apart.
    const auto ball = [](const char* key) { return MeshOnce(key, [](MeshBuilder& b) { b.Sphere(1, kWhite); }); };
    EXPECT_EQ(cube(), cube());
    EXPECT_EQ(ball("test ball"), ball("test ball"));
    EXPECT_NE(ball("test ball"), ball("another test ball"));
}

}  // namespace
}  // namespace corvenly
