/*
 * Builds small scenes and 2D lists, draws them and checks pixels, draw calls and triangle counts
 * against values worked out from the geometry. The fixture's helpers place cameras, cubes and
 * ground; painters given to AddScreenPainter fill a DrawList2D that lies over what the cameras
 * see; TakeScreenshot draws the result and returns it. Screen positions are in a canvas of 1080 by
 * 1920 units with y going up, whatever the picture's size, so in the default 540 by 960 picture a
 * unit is half a pixel. Many tests change the scene or a captured variable between shots, so the
 * order of their statements is part of what they check.
 */
#include <gmock/gmock.h>

#include <ranges>

#include "engine/platform/Screenshot.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList2D.h"
#include "engine/render/Lines.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Surround.h"
#include "support/EngineTest.h"

namespace corvenly {
namespace {

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};
// The middle of the canvas, where a camera's line of sight lands: whatever stands at x = y = 0
// before an unturned AddCamera() shows here.
const Vec2 kMiddle{540, 960};

// Compares red, green and blue with the premultiplied colour and lets each be 3 of 255 off, which
// leaves room for rounding in blending. Alpha is not compared. The differences are taken as int,
// so a darker pixel gives a negative number for abs and does not wrap round, and the unary plus
// prints a channel as a number instead of a character.
MATCHER_P(Shows, color, "") {
    const Pixel wanted = Premultiplied(color);
    *result_listener << "is " << +arg.r << ", " << +arg.g << ", " << +arg.b;
    return std::abs(arg.r - wanted.r) <= 3 && std::abs(arg.g - wanted.g) <= 3 && std::abs(arg.b - wanted.b) <= 3;
}

// Corners go from the bottom left by way of the top left and the top right to the bottom right.
// The v coordinate is 1 at the bottom and 0 at the top, because texture rows count downwards while
// the canvas counts up: row 0 of a texture shows along the rectangle's upper side.
void AddRect(DrawList2D& list, const Texture* texture, Vec2 min, Vec2 max, Color color, Blend blend = Blend::Alpha) {
    list.AddQuad(texture,
                 {{{min, {0, 1}, color},
                   {{min.x, max.y}, {0, 0}, color},
                   {max, {1, 0}, color},
                   {{max.x, min.y}, {1, 1}, color}}},
                 blend);
}

class RendererTest : public EngineTest {
protected:
    // Unturned, the camera looks along +z, so tests put things at positive z. Clearing to plain
    // black lets a missing mesh or a shadow be told from any coloured one without an Atmosphere.
    static Camera& AddCamera(Vec3 position = {}) {
        Camera& camera = GameObject::Create("Camera").Add<Camera>();
        camera.object().SetPosition(position);
        camera.clear = Camera::Clear::Color;
        camera.background = kBlack;
        return camera;
    }
    // The mesh may be null here as long as it is set before the scene is drawn, as the test of the
    // ball does by filling in MeshRenderer::mesh for each variant.
    static MeshRenderer& Place(MeshPtr mesh, Vec3 position, Material material) {
        GameObject& object = GameObject::Create("Mesh");
        object.SetPosition(position);
        return object.Add<MeshRenderer>(mesh, material);
    }
    /// A white card, turned about the line of sight, ahead of a camera that sees a blue sky behind it.
    static MeshRenderer& AddCardInTheSky(Vec3 size, float degrees) {
        // The three sky colours are made equal and the fog clear, so that the sky is one flat
        // blue. Red then tells card from sky: 255 on the white card, 0 on the sky, and anything
        // between on a smoothed edge.
        AddCamera({0, 0, -10}).clear = Camera::Clear::Sky;
        auto& air = GameObject::Create("Air").Add<Atmosphere>();
        air.skyTop = air.skyHorizon = air.skyBottom = kBlue;
        air.fogColor = kClear;
        MeshRenderer& card = AddCube({0, 0, 0}, kWhite);
        card.object().SetLocalScale(size);
        card.object().SetLocalEulerAngles({0, 0, degrees});
        return card;
    }
    /// Sunlight from `towardsSun`, black shadows, and a white ground 40 across at height 0.
    static Atmosphere& AddSunlitGround(Vec3 towardsSun, Color fog = kClear) {
        auto& air = GameObject::Create("Air").Add<Atmosphere>();
        air.towardsSun = towardsSun;
        air.shadowColor = kBlack;
        air.fogColor = fog;
        // The box is 1 high and its centre lies at -0.5, which puts its upper side at exactly 0;
        // shadow positions in the tests are worked out for that height. The ground is unlit like
        // every AddCube, yet shadows are expected to fall on it.
        AddCube({0, -0.5f, 0}, kWhite).object().SetLocalScale({40, 1, 40});
        return air;
    }
    // The mesh is a white unit box and the colour comes from the tint alone, so cubes differ by
    // material and transform, not by vertices. Being unlit, a side shows its tint unchanged and
    // can be compared with the plain colour. Position is the centre: a cube at z = 5 has its near
    // side at 4.5.
    static MeshRenderer& AddCube(Vec3 position, Color color) {
        return Place(MeshOnce([](MeshBuilder& b) { b.Box(Vec3(1), kWhite); }), position,
                     {.tint = color, .unlit = true});
    }
    // Projects through the camera as it stands now, not as it stood when the shot was taken, so a
    // test must look up its points before it moves the camera or changes its projection.
    static Pixel At(const Screenshot& shot, const Camera& camera, Vec3 world) {
        return shot.At(camera.WorldToScreenPoint(world));
    }
};

// The camera looks back along -z from z = 10, so the green cube at 0 is nearer than the blue one
// at -3 and must hide it although blue was added later. The red cube is off to one side, and the
// black expected at the mirrored point shows that the picture is not flipped. Both projections
// have to agree with WorldToScreenPoint.
TEST_F(RendererTest, MeshesAppearWhereTheCameraSaysNearestInFront) {
    Camera& camera = AddCamera({0, 0, 10});
    camera.object().SetEulerAngles({0, 180, 0});
    AddCube({2, 3, 0}, kRed);
    AddCube({0, 0, 0}, kGreen);
    AddCube({0, 0, -3}, kBlue);
    for (bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        const Screenshot shot = TakeScreenshot();
        EXPECT_LT(camera.WorldToScreenPoint({2, 3, 0}).x, kMiddle.x) << "looking along -z, +x is on the left";
        EXPECT_THAT(At(shot, camera, {2, 3, 0}), Shows(kRed));
        EXPECT_THAT(At(shot, camera, {-2, 3, 0}), Shows(kBlack));
        EXPECT_THAT(shot.At(kMiddle), Shows(kGreen));
    }
}

TEST_F(RendererTest, OnlyOutsidesShowWhateverTheMeshSizeMirroringOrTarget) {
    Camera& camera = AddCamera();
    AddScreenPainter([&](DrawList2D& list) {
        // Null until variant 4 calls FilmIntoTexture; from then on the camera no longer draws to
        // the screen, and its texture has to be painted there for the same pixel to be checked.
        if (camera.targetTexture) AddRect(list, camera.targetTexture.get(), {0, 0}, {1080, 1920}, kWhite);
    });
    MeshRenderer& ball = Place(nullptr, {0, 0, 5}, {.unlit = true});
    // The variants run through all cases by bits: bit 0 chooses 60 or 10 for the sphere, bit 1
    // mirrors it by a scale of -1 in x, and bit 2 films into a texture. Variant 6, for example, is
    // the 10 sphere, mirrored, filmed. The texture is made once at 4 and stays for 5 to 7.
    for (int variant = 0; variant < 8; ++variant) {
        ball.mesh = BuildMesh([&](MeshBuilder& b) {
            // Faces turned towards the camera have z below 0 and are green, the far ones red.
            // Mirroring reverses the winding of the triangles, so if culling did not follow the
            // sign of the scale, the red inside of the far half would show.
            b.Sphere(1, kWhite, variant & 1 ? 60 : 10).PaintFaces([](Vec3 at) { return at.z < 0 ? kGreen : kRed; });
        });
        ball.object().SetLocalScale({variant & 2 ? -1 : 1, 1, 1});
        if (variant == 4) camera.FilmIntoTexture(64, 64);
        EXPECT_THAT(TakeScreenshot().At(kMiddle), Shows(kGreen)) << variant;
    }
}

// The meshes are added nearest first, so drawing in order of creation would give a wrong colour.
// From the back: blue (0, 0, 1), plus green gives (0, 1, 1), and half red over that gives (0.5,
// 0.5, 0.5). Were the green added after the glass, the middle would be (0.5, 1, 0.5).
TEST_F(RendererTest, GlassBlendsBackToFrontAndLightAdds) {
    AddCamera();
    AddCube({0, 0, 3}, kRed.WithAlpha(0.5f)).material.surface = Material::Surface::Transparent;
    AddCube({0, 0, 5}, kGreen).material.surface = Material::Surface::Additive;
    AddCube({0, 0, 7}, kBlue);
    EXPECT_THAT(TakeScreenshot().At(kMiddle), Shows(Color{0.5f, 0.5f, 0.5f}));
}

TEST_F(RendererTest, ManySmallMeshesShareACallAndUnseenOnesCostNothing) {
    AddCamera().cullingMask = MaskOf({"Default"});
    // All nearer than the fog starts, as they are drawn with the same program.
    for (int i = 0; i < 300; ++i) AddCube({0, 0, 5 + 0.1f * float(i)}, kRed);
    const Screenshot seen = TakeScreenshot();
    EXPECT_EQ(seen.drawCalls, 1);
    // Each cube stands straight ahead with one side towards the camera, and that side is 2
    // triangles; the sides turned away do not enter the count.
    EXPECT_EQ(seen.triangles, 300 * 2);

    // Four ways of being unseen, each of which must leave the count as it was: behind the camera,
    // on a layer outside the culling mask, inactive, and shrunk to nothing.
    AddCube({0, 0, -5}, kGreen);
    AddCube({0, 0, 3}, kGreen).object().SetLayer("Hidden");
    AddCube({0, 0, 3}, kGreen).object().SetActive(false);
    AddCube({0, 0, 3}, kGreen).object().SetLocalScale(0);
    EXPECT_EQ(TakeScreenshot().triangles, seen.triangles);
}

TEST_F(RendererTest, WhatStandsWhollyBehindSolidsCostsNothingAndTheRestStillShows) {
    Camera& camera = AddCamera();
    // A wall of two solid halves side by side, as a box and as a flat sheet: together they hide what neither does.
    MeshRenderer& left = AddCube({-0.5f, 0, 5}, kRed);
    left.object().SetLocalScale({1, 4, 0.2f});
    left.solids = {SolidBox({Vec3(-0.5f), Vec3(0.5f)})};
    MeshRenderer& right = AddCube({0.5f, 0, 5}, kRed);
    right.object().SetLocalScale({1, 4, 0.2f});
    // Solids are given in the mesh's own space, before scale and position. These four corners,
    // listed row by row and not round the edge, form the near side of the box: in the world z = 5
    // - 0.5 * 0.2 = 4.9, x from 0 to 1 and y from -2 to 2.
    right.solids = {{{-0.5f, -0.5f, -0.5f}, {0.5f, -0.5f, -0.5f}, {-0.5f, 0.5f, -0.5f}, {0.5f, 0.5f, -0.5f}}};
    // Taken before anything stands behind the wall, so that equal counts later mean that the
    // hidden cubes were not drawn at all, rather than drawn and covered.
    const int wall = TakeScreenshot().triangles;

    AddCube({-0.5f, 0, 9}, kBlue);  // behind the left half
    AddCube({0, 0.5f, 9}, kBlue);   // behind the seam
    const Screenshot hidden = TakeScreenshot();
    EXPECT_EQ(hidden.triangles, wall);
    EXPECT_THAT(hidden.At(kMiddle), Shows(kRed));

    // Beside the wall, in front of it, or reaching round it, a mesh is drawn.
    AddCube({2, 0, 9}, kGreen);
    AddCube({0.5f, -0.5f, 3}, kGreen);
    MeshRenderer& long_ = AddCube({0, 0, 9}, kBlue);
    // Reaches from -6 to 6 in height. Seen from the origin, the wall's top at y = 2, z = 4.9 hides
    // the pole's near side at z = 8.5 up to about 2 * 8.5 / 4.9 = 3.5, so the point checked at y =
    // 4 is above the wall.
    long_.object().SetLocalScale({1, 12, 1});
    const Screenshot shown = TakeScreenshot();
    EXPECT_THAT(At(shown, camera, {2.4f, 0, 8.5f}), Shows(kGreen));
    EXPECT_THAT(At(shown, camera, {0.5f, -0.5f, 2.5f}), Shows(kGreen));
    EXPECT_THAT(At(shown, camera, {0, 4, 8.5f}), Shows(kBlue));

    // From behind, the wall hides nothing that stands before it.
    camera.object().SetPosition({0, 0, 14});
    camera.object().SetEulerAngles({0, 180, 0});
    EXPECT_THAT(At(TakeScreenshot(), camera, {-0.5f, 0, 9.5f}), Shows(kBlue));
}

TEST_F(RendererTest, ASolidCutByTheNearPlaneHidesOnlyWhatItsDrawnPartHides) {
    Camera& camera = AddCamera();
    // A sheet that rises away from the camera from just before its near plane: the corners before the plane would
    // cover the lower half of the screen, where nothing of the sheet is drawn.
    MeshRenderer& sheet = AddCube({0, 0.975f, 2.05f}, kRed);
    sheet.object().SetLocalScale({4, 0.01f, 4.406f});
    sheet.object().SetEulerAngles({-27.73f, 0, 0});
    sheet.solids = {SolidBox({Vec3(-0.5f), Vec3(0.5f)})};
    AddCube({0, -0.5f, 6}, kBlue);
    AddCube({0, 2.8f, 8}, kGreen);
    const Screenshot shot = TakeScreenshot();
    EXPECT_THAT(At(shot, camera, {0, -0.5f, 5.5f}), Shows(kBlue));
    EXPECT_THAT(At(shot, camera, {0, 2, 4}), Shows(kRed));
    EXPECT_THAT(At(shot, camera, {0, 2.8f, 7.5f}), Shows(kRed));
}

TEST_F(RendererTest, ASurroundDarkensThePictureOutsideItsCircleAndShadesItsRimButNotTheScreenList) {
    AddCamera().background = kWhite;
    // This square lies in the screen's corner, far outside the circle. It must keep its full
    // green, since the surround darkens what the cameras filmed and not the list painted over it.
    AddScreenPainter([](DrawList2D& list) { AddRect(list, nullptr, {0, 0}, {100, 100}, kGreen); });
    Surround& surround = GameObject::Create("Scope").Add<Surround>();
    surround.from = 0.5f;
    surround.to = 1;
    surround.inner = 0.5f;
    surround.outer = 1;
    surround.rimFrom = 0.2f;
    surround.rimTo = 0.4f;
    surround.rim = 0.5f;
    // The surround's radii are in halves of the screen's width, 540 units. The points checked lie
    // at 162 / 540 = 0.3, 260 / 540 = 0.48, 405 / 540 = 0.75 and 900 / 540 = 1.67; the last is
    // beyond `to`, where the alpha stays at `outer`.
    const Screenshot shot = TakeScreenshot();
    // The rim's shade: at 0.3, (0.09 - 0.04) / 0.12 * 0.5; none from 0.4 on, up to the surround.
    EXPECT_THAT(shot.At(kMiddle + Vec2(0, 162)), Shows(Color(0.792f, 0.792f, 0.792f)));
    EXPECT_THAT(shot.At(kMiddle + Vec2(0, 260)), Shows(kWhite));
    // The alpha rises with the squared radius: at 0.75 of the way it is 0.5 + (0.5625 - 0.25) / 0.75 * 0.5.
    EXPECT_THAT(shot.At(kMiddle + Vec2(0, 405)), Shows(Color(0.292f, 0.292f, 0.292f)));
    EXPECT_THAT(shot.At(kMiddle + Vec2(0, 900)), Shows(kBlack));
    EXPECT_THAT(shot.At({50, 50}), Shows(kGreen));

    // A dark deep enough to hide the stairs of edges takes the same alpha, across and along the rows.
    surround.inner = 0.75f;
    const Screenshot deep = TakeScreenshot();
    EXPECT_THAT(deep.At(kMiddle + Vec2(0, 405)), Shows(Color(0.146f, 0.146f, 0.146f)));
    // Off the axes, at a squared radius of 2 * 300 * 300 / (540 * 540) = 0.617. The alpha is 0.75
    // + (0.617 - 0.25) / 0.75 * 0.25 = 0.872, which leaves 0.128 of the white.
    EXPECT_THAT(deep.At(kMiddle + Vec2(300, -300)), Shows(Color(0.128f, 0.128f, 0.128f)));
    EXPECT_THAT(deep.At(kMiddle + Vec2(0, 162)), Shows(Color(0.792f, 0.792f, 0.792f)));

    surround.object().SetActive(false);
    EXPECT_THAT(TakeScreenshot().At(kMiddle + Vec2(0, 900)), Shows(kWhite));
}

TEST_F(RendererTest, CamerasStackByDepthAndCoveredOnesAreSkipped) {
    // The camera of greater depth is drawn later although it was created first. The cameras stand
    // 100 apart so that each sees one cube: the lower one the near red cube, the upper one the
    // distant green.
    Camera& top = AddCamera({100, 0, 0});
    top.depth = 1;
    AddCamera();
    AddCube({0, 0, 2}, kRed);
    AddCube({100, 0, 20}, kGreen);
    const Vec2 aside = kMiddle + Vec2(200, 0);
    Screenshot shot = TakeScreenshot();
    // The upper camera clears the whole screen to its colour, so nothing of the lower one could be
    // seen. The single call is the green cube.
    EXPECT_EQ(shot.drawCalls, 1);
    EXPECT_THAT(shot.At(aside), Shows(kBlack));

    // Now the lower picture stays and the depth alone is cleared. That clearing is what lets the
    // green cube, 20 away, show over the red one that is 2 away from its own camera.
    top.clear = Camera::Clear::DepthOnly;
    shot = TakeScreenshot();
    EXPECT_THAT(shot.At(aside), Shows(kRed));
    EXPECT_THAT(shot.At(kMiddle), Shows(kGreen));

    AddScreenPainter([](DrawList2D& list) { AddRect(list, nullptr, {0, 0}, {1080, 1920}, kBlue); });
    // An opaque rectangle over the whole screen hides both cameras, so its own 2 triangles are all
    // that is drawn.
    EXPECT_EQ(TakeScreenshot().triangles, 2);
}

TEST_F(RendererTest, ShadowsFallAlongTheSunlightAndFogHidesTheDistance) {
    Camera& camera = AddCamera({0, 12, -6});
    camera.object().LookAt({});
    // With the sun at equal parts up and +z, a shadow lands as far towards -z as its caster is
    // high. The ring at height 3 and z = 3 falls round the origin with its hole there, and the
    // cubes at height 1 and z = -2 fall at z = -3, where the one that casts none must leave the
    // ground white.
    Atmosphere& air = AddSunlitGround({0, 1, 1}, kBlue);
    Place(BuildMesh([](MeshBuilder& b) { b.Torus(1.2f, 0.3f, kRed); }), {0, 3, 3}, {});
    AddCube({0, 1, -2}, kRed);
    AddCube({2, 1, -2}, kRed).material.castsShadow = false;

    const Screenshot shot = TakeScreenshot();
    EXPECT_THAT(At(shot, camera, {1.2f, 0, 0}), Shows(kBlack));
    EXPECT_THAT(At(shot, camera, {0, 0, 0}), Shows(kWhite)) << "the ring's hole";
    EXPECT_THAT(At(shot, camera, {0, 0, -3}), Shows(kBlack));
    EXPECT_THAT(At(shot, camera, {2, 0, -3}), Shows(kWhite));

    // The ground in the middle is sqrt(12 * 12 + 6 * 6) = 13.4 from the camera, well beyond the
    // fog's new end, so the fog's colour replaces it fully.
    air.fogStart = 1;
    air.fogEnd = 5;
    EXPECT_THAT(TakeScreenshot().At(kMiddle), Shows(kBlue));
}

TEST_F(RendererTest, AFullHdSceneFilmedAnewOnlyWhereItChangedLeavesNoTraceOfWhereThingsWere) {
    Camera& camera = AddCamera({0, 12, -6});
    camera.object().LookAt({});
    // The sun stands half as high as it is far to the side, so shadows reach twice the caster's
    // height towards -x. The pole, 6 high at x = 9, throws its shadow from there to about x = -3,
    // across the middle of the view, while the pole itself is out of sight.
    AddSunlitGround({1, 0.5f, 0});
    // A block in view, and a pole beyond the screen's right edge whose long shadow falls across it.
    MeshRenderer& block = AddCube({-2, 0.5f, 2}, kRed);
    MeshRenderer& pole = AddCube({9, 3, 2}, kGreen);
    pole.object().SetLocalScale({0.4f, 6, 0.4f});
    const glm::ivec2 fullHd{1080, 1920};
    // These frames come before the change so that there is a kept picture of the old places.
    // Without them nothing stale could show up in the comparison.
    for (int frame = 0; frame < 2; ++frame) TakeScreenshot({}, fullHd);

    block.object().SetPosition({2, 0.5f, -2});
    pole.object().SetPosition({9, 3, -1});
    const FilmScreenshots shots = TakeScreenshotFilmedBothWays(fullHd);
    EXPECT_THAT(At(shots.whole, camera, {-2, 1, 2}), Shows(kWhite)) << "the block has gone from there";
    EXPECT_THAT(At(shots.whole, camera, {0, 0, -1}), Shows(kBlack)) << "the pole's shadow has come here";
    EXPECT_THAT(At(shots.whole, camera, {0, 0, 2}), Shows(kWhite)) << "and gone from there";
    // The two pictures must match exactly, without the tolerance of Shows. Counting the
    // differences gives one failure with a number instead of up to 1080 * 1920 separate ones.
    size_t differing = 0;
    for (size_t i = 0; i < shots.whole.pixels.size(); ++i)
        differing += !(shots.changed.pixels[i] == shots.whole.pixels[i]);
    EXPECT_EQ(differing, 0u);
}

// In software at 1080x1920 the screen is kept from frame to frame and drawn anew only where its scene or its list
// changed. Each frame, one more thing changes: the kept screen is the screen drawn whole, to the pixel.
TEST_F(RendererTest, AFullHdScreenKeptFromFrameToFrameFollowsEveryChangeOfItsList) {
    Camera& camera = AddCamera({0, 12, -6});
    camera.object().LookAt({});
    AddSunlitGround({1, 0.5f, 0});
    MeshRenderer& block = AddCube({-2, 0.5f, 2}, kRed);
    MeshRenderer& far = AddCube({4, 0.5f, -3}, kBlue);
    const auto picture = std::make_shared<Texture>(2, 2);
    picture->Write({0, 0, 2, 2}, {{Premultiplied(kRed), Premultiplied(kGreen), Premultiplied(kBlue), Pixel{}}});
    struct Shape {
        Vec2 min, max;
        Color color;
        bool shown = true;
    };
    std::vector<Shape> shapes{{{100, 100}, {400, 300}, kGreen},
                              {{300, 200}, {700, 500}, Color{0, 0, 1, 0.5f}},
                              {{800, 1500}, {1000, 1700}, kWhite}};
    ClipRect clip;
    AddScreenPainter([&](DrawList2D& list) {
        for (size_t i = 0; i < shapes.size(); ++i) {
            if (!shapes[i].shown) continue;
            // Only the third shape is clipped and textured. The clip stays in force for everything
            // added after it, so it is set back to the default after each shape.
            if (i == 2) list.SetClip(clip);
            AddRect(list, i == 2 ? picture.get() : nullptr, shapes[i].min, shapes[i].max, shapes[i].color);
            list.SetClip({});
        }
    });
    const glm::ivec2 fullHd{1080, 1920};
    for (int frame = 0; frame < 2; ++frame) TakeScreenshot({}, fullHd);

    // The changes build on one another and must run in this order. After the swap, for instance,
    // the shape that goes and comes back is the green one, now at index 1. The first two shapes
    // overlap from {300, 200} to {440, 310} and one is translucent, so their order can be seen.
    // The captures are references to the locals that the painter reads.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"nothing", [] {}},
        {"a shape moved", [&] { shapes[0].min += Vec2(40, 10), shapes[0].max += Vec2(40, 10); }},
        {"a shape's colour",
         [&] {
             shapes[1].color = Color{1, 1, 0, 0.5f};
         }},
        {"its texture written",
         [&] {
             picture->Write({1, 1, 1, 1}, {{Premultiplied(kWhite)}});
         }},
        {"two shapes' order", [&] { std::swap(shapes[0], shapes[1]); }},
        {"a shape gone", [&] { shapes[1].shown = false; }},
        {"a shape back", [&] { shapes[1].shown = true; }},
        {"a clip",
         [&] {
             clip = {{0, 0}, {900, 1920}};
         }},
        {"the scene",
         [&] {
             block.object().SetPosition({2, 0.5f, -2});
         }},
        {"the scene under a shape",
         [&] {
             block.object().SetPosition({-3, 0.5f, 4});
         }},
        {"two places of the scene far apart",
         [&] {
             block.object().SetPosition({-4, 0.5f, 3});
             far.object().SetPosition({4.5f, 0.5f, -4});
         }},
    };
    for (const auto& [change, make] : changes) {
        // Made before the pair of shots, so that the kept screen still holds the state left by the
        // previous entry and has exactly one change to catch up with. The entry that changes
        // nothing checks that keeping the screen alone alters no pixel.
        make();
        const FilmScreenshots shots = TakeScreenshotFilmedBothWays(fullHd);
        size_t differing = 0;
        for (size_t i = 0; i < shots.whole.pixels.size(); ++i)
            differing += !(shots.changed.pixels[i] == shots.whole.pixels[i]);
        EXPECT_EQ(differing, 0u) << change;
    }
}

TEST_F(RendererTest, AShadowThatFallsWhollyBehindASolidCostsNothing) {
    Camera& camera = AddCamera({0, 2, -10});
    // Shadows here fall towards -x by the caster's height. The pole's shadow runs from x = -3 to
    // -9 at z = 5, and the sight lines to it cross the wall at about y = 0.7, below its top at 3.
    // The block's shadow reaches x = 1.5, beside the wall, which ends at x = 0.
    AddSunlitGround({1, 1, 0});
    MeshRenderer& wall = AddCube({-10, 1.5f, 0}, kRed);
    wall.object().SetLocalScale({20, 3, 0.2f});
    // A pole that shows above the wall, its shadow on the ground behind it; a block whose shadow is in sight.
    AddCube({-3, 3, 5}, kGreen).object().SetLocalScale({0.5f, 6, 0.5f});
    AddCube({3, 0.5f, 5}, kGreen);
    const int seen = TakeScreenshot().triangles;

    // Until now the wall was drawn but declared nothing it hides, so the first count includes the
    // pole's shadow. The pole itself must still be drawn, for it rises above the wall; its shadow
    // is what drops out.
    wall.solids = {SolidBox({Vec3(-0.5f), Vec3(0.5f)})};
    const Screenshot shot = TakeScreenshot();
    EXPECT_LT(shot.triangles, seen);
    EXPECT_THAT(At(shot, camera, {2, 0, 5}), Shows(kBlack));
    EXPECT_THAT(At(shot, camera, {-3, 5.5f, 4.7f}), Shows(kGreen));
}

TEST_F(RendererTest, AShadowThatFallsOnlyUnderADeepSurroundCostsNothing) {
    Camera& camera = AddCamera({0, 6, -10});
    camera.object().LookAt({});
    AddSunlitGround({1, 1, 0});
    // A block in the middle of the view, and one whose shadow falls by the screen's left edge.
    AddCube({0, 0.5f, 0}, kGreen);
    AddCube({-3.5f, 0.5f, 0}, kGreen);
    const int shadowed = TakeScreenshot().triangles;

    Surround& surround = GameObject::Create("Scope").Add<Surround>();
    surround.from = 0.5f;
    // Equal values make the dark uniform everywhere outside the circle. At 0.8 the shadow beneath
    // it is dropped, at 0.6 it has to stay. The final equality also requires that the surround
    // itself adds nothing to the triangle count.
    surround.inner = surround.outer = 0.8f;
    const Screenshot shot = TakeScreenshot();
    EXPECT_LT(shot.triangles, shadowed);
    EXPECT_THAT(At(shot, camera, {-1, 0, 0}), Shows(kBlack)) << "the shadow in the clear circle stays";

    surround.inner = surround.outer = 0.6f;
    EXPECT_EQ(TakeScreenshot().triangles, shadowed) << "a dark that lets the ground show keeps its shadows";
}

TEST_F(RendererTest, SlantedEdgesAreSmoothedAndTheSkyReplacesTheLastFrame) {
    MeshRenderer& card = AddCardInTheSky({6, 6, 0.1f}, 20);

    // Along a row that crosses the slanted side, some pixels are neither the card nor the sky.
    const Screenshot shot = TakeScreenshot();
    int between = 0;
    // Steps of 2 units visit each pixel of the row once in the default picture.
    for (float x = 0; x < kScreenWidth; x += 2) {
        const Pixel pixel = shot.At({x, 1500});
        between += pixel.r > 20 && pixel.r < 235;
    }
    EXPECT_GE(between, 1);
    EXPECT_THAT(shot.At(kMiddle), Shows(kWhite));

    // With the card gone, nothing but the sky covers these pixels, so it has to overwrite the
    // white of the frame before.
    card.object().SetActive(false);
    EXPECT_THAT(TakeScreenshot().At(kMiddle), Shows(kBlue)) << "nothing is left of the card";
}

TEST_F(RendererTest, InAFullHdPictureTheSceneKeepsItsPlaceAndSmoothEdgesWhileTheScreenListStaysSharp) {
    AddCardInTheSky({6, 6, 0.1f}, 20);
    // In the large picture a unit is a pixel. The far side at 301 is odd on purpose of the check:
    // in a picture of half the size it would fall at 150.5, inside a pixel, and could not come out
    // sharp. The points checked, such as 99.5 and 100.5, are the centres of the pixels on either
    // side of an edge.
    AddScreenPainter([](DrawList2D& list) { AddRect(list, nullptr, {100, 100}, {301, 301}, kGreen); });
    const Screenshot small = TakeScreenshot(), large = TakeScreenshot({}, {1080, 1920});

    // Where the slanted side crosses a row, in canvas units: the first pixel that is more card than sky.
    const auto edge = [](const Screenshot& shot, float y) {
        for (float x = 0; x < kScreenWidth; x += 1)
            if (shot.At({x, y}).r > 128) return x;
        return -1.0f;
    };
    for (const float y : {600.0f, 960.0f, 1500.0f}) EXPECT_NEAR(edge(large, y), edge(small, y), 3) << y;
    int between = 0;
    for (float x = 0; x < kScreenWidth; x += 1) {
        const Pixel pixel = large.At({x, 1500});
        between += pixel.r > 20 && pixel.r < 235;
    }
    EXPECT_GE(between, 2) << "the card's side is a soft step, not a stair";
    EXPECT_THAT(large.At(kMiddle), Shows(kWhite));
    EXPECT_THAT(large.At({10, 1900}), Shows(kBlue));

    // The square's sides fall on whole pixels and keep them, one pixel out and one in.
    for (const auto& [inside, outside] :
         {std::pair(Vec2(100.5f, 200), Vec2(99.5f, 200)), std::pair(Vec2(300.5f, 200), Vec2(301.5f, 200)),
          std::pair(Vec2(200, 100.5f), Vec2(200, 99.5f))}) {
        EXPECT_THAT(large.At(inside), Shows(kGreen));
        EXPECT_THAT(large.At(outside), Shows(kBlue));
    }
}

TEST_F(RendererTest, UnderADeepSurroundEdgesAreCopiedAsTheyAreAndInsideItsCircleSmoothed) {
    // The card is 30 tall and tilted by 10 degrees, so its slanted sides cross the rows looked at
    // both inside the circle and far up under the dark.
    AddCardInTheSky({1.5f, 30, 0.1f}, 10);
    // A frame that leaves red wherever the next one draws nothing.
    bool covered = true;
    AddScreenPainter([&](DrawList2D& list) {
        if (covered) AddRect(list, nullptr, {0, 0}, {1080, 1920}, kRed);
    });
    TakeScreenshot();
    covered = false;

    Surround& surround = GameObject::Create("Scope").Add<Surround>();
    surround.from = 0.5f;
    surround.inner = surround.outer = 0.8f;
    // Inside the circle, from the middle to 250 pixels aside at this height; under the dark, across the whole row.
    const auto span = [](float y) {
        // 190 units to either side stay clear of the circle's edge, about 250 away at a height of
        // 100, so the step in brightness there is not taken for a smoothed edge.
        return y < kMiddle.y + 200 ? std::pair(kMiddle.x - 190, kMiddle.x + 190) : std::pair(0.0f, float(kScreenWidth));
    };
    const auto between = [&](const Screenshot& shot, float y) {
        std::vector<int> reds;
        for (float x = span(y).first; x < span(y).second; ++x) reds.push_back(shot.At({x, y}).r);
        std::ranges::sort(reds);
        // Moves the distinct values to the front, which needs them sorted, and returns the
        // leftover tail; `first` is therefore the end of the distinct ones. Reds of 0, 51, 51 and
        // 0 give two distinct values and a result of 0.
        const auto [first, last] = std::ranges::unique(reds);
        return std::distance(reds.begin(), first) - 2;  // red values other than the card's and the sky's
    };
    const Screenshot deep = TakeScreenshot();
    for (float x = 4; x < kScreenWidth; x += 8)
        for (float y = 4; y < kScreenHeight; y += 8) {
            // Leftover pixels of the earlier frame would be strong in red and weak in blue. The
            // card is as blue as it is red and the sky has no red, darkened or not, so neither is
            // mistaken for them.
            const Pixel pixel = deep.At({x, y});
            ASSERT_FALSE(pixel.r > 200 && pixel.b < 50) << "left undrawn at " << x << ", " << y;
        }
    EXPECT_GE(between(deep, kMiddle.y + 100), 1) << "smoothed inside the circle";
    EXPECT_EQ(between(deep, kMiddle.y + 700), 0) << "copied under the dark";

    surround.inner = surround.outer = 0.6f;
    const Screenshot shallow = TakeScreenshot();
    EXPECT_GE(between(shallow, kMiddle.y + 700), 1) << "smoothed under a dark that lets them show";
    // The depth of the dark outside must make no difference inside the circle, so these reds are
    // compared exactly.
    for (float x = span(kMiddle.y).first; x < span(kMiddle.y).second; ++x)
        ASSERT_EQ(deep.At({x, kMiddle.y + 100}).r, shallow.At({x, kMiddle.y + 100}).r) << "at " << x;
}

TEST_F(RendererTest, TheSkyBlendsFromItsTopToTheHorizonAsTheViewRayRises) {
    Camera& camera = AddCamera({0, 1, 0});
    camera.clear = Camera::Clear::Sky;
    auto& air = GameObject::Create("Air").Add<Atmosphere>();
    air.skyTop = kBlue;
    air.skyHorizon = kWhite;
    air.skyBottom = kGreen;
    air.skyHeight = 0.6f;
    air.fogColor = kClear;

    const Screenshot shot = TakeScreenshot();
    const float slope = std::tan(camera.fieldOfView * kDegToRad / 2);
    int lastRed = -1;
    // Goes from the top of the screen down and stops above the horizon at 960, so the green of
    // skyBottom plays no part and red can only grow.
    for (float y = 1900; y >= 980; y -= 40) {
        const float up = (y / kScreenHeight * 2 - 1) * slope;
        // The height of the normalized view ray as a share of skyHeight, turned round so that the
        // horizon gives 1. A ray rising 0.3 has a nearness of 1 - 0.3 / 0.6 = 0.5 and a red of 255
        // * 0.25 = 64; from 0.6 upwards the clamp gives the pure top colour.
        const float nearness = std::max(1 - up / std::sqrt(1 + up * up) / air.skyHeight, 0.0f);
        const Pixel seen = shot.At({kMiddle.x, y});
        // Red runs from 0 at the top colour to all at the horizon's.
        EXPECT_NEAR(seen.r, 255 * nearness * nearness, 8) << "at height " << y;
        EXPECT_GE(seen.r, lastRed) << "the sky pales all the way down to the horizon, at height " << y;
        lastRed = seen.r;
    }
}

TEST_F(RendererTest, APreviewIsUprightAndFilmedOnlyWhileShownAndChanging) {
    const TexturePtr picture = AddCamera().FilmIntoTexture(128, 128);
    MeshRenderer& cube = AddCube({1, 1, 4}, kRed);
    // Nothing paints the texture yet, so its camera must not film, and no call is made.
    EXPECT_EQ(TakeScreenshot().drawCalls, 0);

    AddScreenPainter([&](DrawList2D& list) {
        AddRect(list, nullptr, {0, 0}, {1080, 1920}, kBlue);
        AddRect(list, picture.get(), {0, 0}, {1000, 1000}, kWhite);
    });
    // The first frame that shows the picture films the cube and draws two rectangles, 3 calls. In
    // the second nothing the camera sees has changed, so the texture is reused and the 2
    // rectangles remain. The cube stands up and to the right; a picture upside down would put red
    // at {730, 270}, where the blue behind must show through.
    for (int calls : {3, 2}) {
        const Screenshot shot = TakeScreenshot();
        EXPECT_EQ(shot.drawCalls, calls);
        EXPECT_THAT(shot.At({730, 730}), Shows(kRed));
        EXPECT_THAT(shot.At({730, 270}), Shows(kBlue));
    }
    cube.material.tint = kGreen;
    EXPECT_THAT(TakeScreenshot().At({730, 730}), Shows(kGreen));
}

TEST_F(RendererTest, FlatShapesAreClippedBlendedAndFollowTextureWrites) {
    const auto texture = std::make_shared<Texture>(1, 2);
    // Row 0 is red and shows in the upper half, row 1 is green in the lower. The additive blue is
    // clipped to x below 200, so at {100, 20} it makes green into (0, 1, 1) and at {300, 20}
    // leaves it alone.
    texture->Write({0, 0, 1, 2}, {{Premultiplied(kRed), Premultiplied(kGreen)}});
    AddScreenPainter([&](DrawList2D& list) {
        AddRect(list, texture.get(), {0, 0}, {400, 400}, kWhite);
        list.SetClip({{0, 0}, {200, 1920}});
        AddRect(list, nullptr, {0, 0}, {400, 400}, kBlue, Blend::Additive);
    });
    const Screenshot shot = TakeScreenshot();
    EXPECT_THAT(shot.At({300, 380}), Shows(kRed));
    EXPECT_THAT(shot.At({300, 20}), Shows(kGreen));
    EXPECT_THAT(shot.At({100, 20}), Shows(Color{0, 1, 1}));

    texture->Write({0, 1, 1, 1}, {{Premultiplied(kWhite)}});
    EXPECT_THAT(TakeScreenshot().At({300, 20}), Shows(kWhite));
    // The texture has rows 0 and 1, so a region starting at row 2 lies wholly outside and is
    // refused with an exception.
    EXPECT_THROW(texture->Write({0, 2, 1, 1}, {{Pixel{}}}), std::out_of_range);
}

TEST_F(RendererTest, AStreamedTextureKeepsNoImageYetShowsEveryWrite) {
    const auto texture = std::make_shared<Texture>(2, 1, Texture::Streamed{});
    texture->Write({0, 0, 2, 1}, {{Premultiplied(kRed), Premultiplied(kRed)}});
    texture->Write({1, 0, 1, 1}, {{Premultiplied(kGreen)}});
    EXPECT_TRUE(texture->pixels().empty());
    // Opacity has to be known from the writes themselves, as there is no stored image to look
    // through. A later write of a transparent texel must turn the answer to false.
    EXPECT_TRUE(texture->IsOpaque({0, 0, 2, 1}));
    bool shown = true;
    AddScreenPainter([&](DrawList2D& list) {
        if (shown) AddRect(list, texture.get(), {0, 0}, {400, 400}, kWhite);
    });
    Screenshot shot = TakeScreenshot();
    EXPECT_THAT(shot.At({100, 200}), Shows(kRed));
    EXPECT_THAT(shot.At({300, 200}), Shows(kGreen)) << "the later of two writes over a texel stands";

    // Written in a frame that leaves it out, as a page is when everything on it is covered.
    shown = false;
    texture->Write({0, 0, 1, 1}, {{Pixel{}}});
    EXPECT_FALSE(texture->IsOpaque({0, 0, 2, 1}));
    TakeScreenshot();
    shown = true;
    shot = TakeScreenshot();
    EXPECT_THAT(shot.At({100, 200}), Shows(kBlack));
    EXPECT_THAT(shot.At({300, 200}), Shows(kGreen));
}

TEST(TextureTest, AStreamedTextureWrittenOverAndOverBeforeItIsDrawnHoldsNoMoreThanItsSize) {
    Texture texture(2, 2, Texture::Streamed{});
    const Pixel colors[] = {Premultiplied(kRed), Premultiplied(kGreen), Premultiplied(kBlue)};
    for (int round = 0; round < 3; ++round)
        for (int texel = 0; texel < 4; ++texel) texture.Write({texel % 2, texel / 2, 1, 1}, {{colors[round]}});
    texture.Write({1, 1, 1, 1}, {{Premultiplied(kWhite)}});

    const std::vector<Texture::Piece> pieces = texture.TakePieces(true);
    // Thirteen writes of one texel each went in, but a texture of 4 texels may hold at most two
    // pieces. Overlapped writes must have been merged or dropped, or memory would grow for as long
    // as the texture is not drawn.
    ASSERT_LE(pieces.size(), 2u);
    std::vector<Pixel> image(4);
    // Pieces are laid down in the order they come, so where two overlap the later one wins. Each
    // piece's rows are packed to its own width without padding.
    for (const Texture::Piece& piece : pieces)
        for (int y = 0; y < piece.region.height; ++y)
            for (int x = 0; x < piece.region.width; ++x)
                image[size_t((piece.region.y + y) * 2 + piece.region.x + x)] =
                    piece.rows[size_t(y * piece.region.width + x)];
    EXPECT_EQ(image, (std::vector<Pixel>{colors[2], colors[2], colors[2], Premultiplied(kWhite)}));
    EXPECT_THROW(texture.TakePieces(true), std::logic_error) << "a second renderer would miss what the first took";
}

TEST(DrawList2DTest, ShapesJoinEarlierBatchesOnlyPastWhatTheyDoNotOverlap) {
    const Texture icons(4, 4), glyphs(4, 4);
    DrawList2D list;
    for (float y : {0.0f, 200.0f, 400.0f}) {
        AddRect(list, &icons, {0, y}, {500, y + 100}, kWhite);
        AddRect(list, &glyphs, {10, y}, {400, y + 90}, kWhite);
    }
    // Each glyph rectangle lies over its own icon but clear of the other rows, so later icons may
    // join the first batch and later glyphs the second; strict order would need 6. The icon over
    // the whole screen overlaps glyphs already listed, so it cannot go beneath them and needs a
    // third batch.
    EXPECT_EQ(list.batches().size(), 2u);
    AddRect(list, &icons, {0, 0}, {1080, 1920}, kWhite);
    EXPECT_EQ(list.batches().size(), 3u);
    EXPECT_FALSE(list.coversScreen()) << "the texture is transparent";
}

TEST_F(RendererTest, ATextureShownATexelToAPixelIsReadFromTheNearestAndAStretchedOneBlends) {
    // At 540x960 a screen unit is half a pixel, so 8 texels cover 16 units.
    const auto checked = [](int width, int height, auto shade, bool streamed = false) {
        auto texture = streamed ? std::make_shared<Texture>(width, height, Texture::Streamed{})
                                : std::make_shared<Texture>(width, height);
        std::vector<Pixel> texels;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) texels.push_back(Premultiplied(shade(x, y) ? kRed : kBlue));
        texture->Write({0, 0, width, height}, texels);
        return texture;
    };
    const auto board = checked(8, 8, [](int x, int y) { return (x + y) % 2; });
    const Texture& texture = *board;
    const auto placed = [&](std::array<Vec2, 4> corners, const Texture* shown = nullptr) {
        DrawList2D list;
        list.AddQuad(shown ? shown : &texture, {{{corners[0], {0, 1}, kWhite},
                                                 {corners[1], {0, 0}, kWhite},
                                                 {corners[2], {1, 0}, kWhite},
                                                 {corners[3], {1, 1}, kWhite}}});
        return list.batches().at(0).texelPerPixel;
    };
    // Two vectors of length 16 at right angles: the turned square has the right size for 8 texels,
    // but its texels do not line up with the pixel grid.
    const Vec2 turned(std::cos(0.5f) * 16, std::sin(0.5f) * 16), across(-turned.y, turned.x);
    const struct {
        const char* shape;
        std::array<Vec2, 4> corners;
        bool texelPerPixel;
    } cases[] = {
        {"upright", {{{10, 10}, {10, 26}, {26, 26}, {26, 10}}}, true},
        {"mirrored", {{{26, 10}, {26, 26}, {10, 26}, {10, 10}}}, true},
        {"stretched", {{{10, 10}, {10, 42}, {26, 42}, {26, 10}}}, false},
        {"less than half a pixel larger", {{{10, 10}, {10, 26.8f}, {26.8f, 26.8f}, {26.8f, 10}}}, true},
        {"a pixel larger", {{{10, 10}, {10, 28}, {28, 28}, {28, 10}}}, false},
        {"turned", {{Vec2(10), Vec2(10) + across, Vec2(10) + across + turned, Vec2(10) + turned}}, false},
    };
    // The size may be off by less than half a pixel. A side of 16.8 units is 8.4 pixels for 8
    // texels and passes; 18 units are 9 pixels and do not.
    for (const auto& [shape, corners, texelPerPixel] : cases) EXPECT_EQ(placed(corners), texelPerPixel) << shape;

    // Stretched along an axis where its texels do not change, the nearest is what blending gives too.
    const auto rows = checked(8, 8, [](int, int y) { return y % 2; });
    const auto columns = checked(8, 8, [](int x, int) { return x % 2; });
    const auto rowsButOne = checked(8, 8, [](int x, int y) { return y % 2 || (x == 7 && y == 4); });
    // 80 by 16 units are 40 by 8 pixels, so the 8 texels are stretched five times across and lie
    // one to a pixel upwards.
    const std::array<Vec2, 4> wide{{{10, 10}, {10, 26}, {90, 26}, {90, 10}}};
    EXPECT_TRUE(placed(wide, rows.get())) << "stretched along rows that stay the same";
    EXPECT_FALSE(placed(wide, columns.get())) << "stretched across columns that differ";
    EXPECT_FALSE(placed(wide, rowsButOne.get())) << "stretched along rows of which one changes";
    EXPECT_FALSE(placed({{{10, 10}, {10, 90}, {26, 90}, {26, 10}}}, rows.get())) << "stretched across the rows";
    // A streamed texture keeps no texels, only which ones match their neighbours.
    EXPECT_TRUE(placed(wide, checked(
                                 8, 8, [](int, int y) { return y % 2; }, true)
                                 .get()))
        << "streamed rows";
    const auto streamedButOne = checked(
        8, 8, [](int, int y) { return y % 2; }, true);
    // Row 4 was blue throughout. Its last texel now differs from its neighbour, and the earlier
    // finding that the rows do not change must be withdrawn although no texels are kept.
    streamedButOne->Write({7, 4, 1, 1}, {{Premultiplied(kGreen)}});
    EXPECT_FALSE(placed(wide, streamedButOne.get())) << "streamed rows, one texel written over";

    // Stretched, a texture of two texels blends from one to the other between their middles.
    const auto pair = std::make_shared<Texture>(2, 1);
    pair->Write({0, 0, 2, 1}, {{Premultiplied(kRed), Premultiplied(kBlue)}});
    AddScreenPainter([&](DrawList2D& list) { AddRect(list, pair.get(), {0, 0}, {400, 100}, kWhite); });
    // The texels' middles lie at 100 and 300, so 200 is halfway and holds about half of each
    // colour. Taking the nearest texel would leave one of the two at 0.
    const Pixel middle = TakeScreenshot().At({200, 50});
    EXPECT_GT(middle.r, 60);
    EXPECT_GT(middle.b, 60);
}

TEST_F(RendererTest, LargeUprightPicturesShowTheirTexelsTimesTheirTintOnEveryPath) {
    // Large enough to be drawn on their own, where software takes the rows of an upright picture at once.
    const auto texture = std::make_shared<Texture>(2, 2, Texture::Streamed{});
    const Color colors[] = {kRed, kGreen, kBlue, Color{1, 1, 0}};
    texture->Write({0, 0, 2, 2}, {{Premultiplied(colors[0]), Premultiplied(colors[1]), Premultiplied(colors[2]),
                                   Premultiplied(colors[3])}});
    const Color tint{0.5f, 1, 0.25f};
    AddScreenPainter([&](DrawList2D& list) {
        AddRect(list, texture.get(), {0, 0}, {800, 800}, kWhite);
        AddRect(list, texture.get(), {0, 1000}, {800, 1800}, tint);
    });
    const PathScreenshots both = TakeScreenshotOnBothPaths();
    for (const Screenshot* shot : {&both.card, &both.software})
        for (int texel = 0; texel < 4; ++texel) {
            // Texel rows go down the picture, and the screen's up.
            const Vec2 middle(texel % 2 ? 700 : 100, texel / 2 ? 100 : 700);
            const Color shown = colors[texel];
            EXPECT_THAT(shot->At(middle), Shows(shown)) << texel;
            EXPECT_THAT(shot->At(middle + Vec2(0, 1000)),
                        Shows(Color{shown.r * tint.r, shown.g * tint.g, shown.b * tint.b}))
                << "tinted " << texel << (shot == &both.card ? " as on a card" : " in software");
        }
}

TEST_F(RendererTest, TheBackdropIsLeftOutBehindOpaqueBandsAlongTheEdges) {
    // The first `opaqueRows` rows, at the top of the picture, are opaque and the rest half
    // transparent.
    const auto picture = [](Color color, int opaqueRows) {
        auto texture = std::make_shared<Texture>(8, 8, Texture::Streamed{});
        std::vector<Pixel> texels(64, Premultiplied(color));
        for (size_t i = size_t(opaqueRows) * 8; i < texels.size(); ++i)
            texels[i] = Premultiplied(color.WithAlpha(0.5f));
        texture->Write({0, 0, 8, 8}, texels);
        return texture;
    };
    const auto backdrop = picture(kBlue, 8), band = picture(kRed, 8), scalloped = picture(kRed, 4);
    const ClipRect screen;
    const struct {
        const char* shape;
        std::function<void(DrawList2D&)> add;
        ClipRect shown;
        bool opaqueRun;  ///< the band's opaque part goes unblended
    } cases[] = {
        {"an opaque band along the top",
         [&](DrawList2D& list) {
             // A row of the band is 210 / 8 = 26.25 units high. The backdrop is kept under the
             // innermost row, up to 1746.25, and left out above it. Reaching past the screen on
             // three sides does not disqualify the band.
             AddRect(list, band.get(), {-10, 1720}, {1090, 1930}, kWhite);
         },
         {{0, 0}, {1080, 1720 + 210.0f / 8}},
         true},
        {"a band opaque in its upper half",
         [&](DrawList2D& list) {
             // Rows are 50 units high and the opaque half begins at 1720. The lowest opaque row,
             // next to the faded ones, again keeps the backdrop beneath it, hence 1770.
             AddRect(list, scalloped.get(), {0, 1520}, {1080, 1920}, kWhite);
         },
         {{0, 0}, {1080, 1720 + 50}},
         true},
        {"an opaque column on the left",
         [&](DrawList2D& list) {
             // Without a texture there are no rows to blend, so the backdrop ends exactly at the
             // column's side.
             AddRect(list, nullptr, {0, 0}, {100, 1920}, kGreen);
         },
         {{100, 0}, {1080, 1920}},
         true},
        {"a faded band",
         [&](DrawList2D& list) {
             AddRect(list, band.get(), {0, 1720}, {1080, 1920}, kWhite.WithAlpha(0.9f));
         },
         screen, false},
        {"a band short of an edge",
         [&](DrawList2D& list) {
             AddRect(list, band.get(), {0, 1720}, {1070, 1920}, kWhite);
         },
         screen, false},
        {"a band under a clip",
         [&](DrawList2D& list) {
             list.SetClip({{0, 0}, {1080, 1900}});
             AddRect(list, band.get(), {0, 1720}, {1080, 1920}, kWhite);
         },
         screen, false},
    };
    for (const auto& [shape, add, shown, opaqueRun] : cases) {
        DrawList2D list;
        AddRect(list, backdrop.get(), {0, 0}, {1080, 1920}, kWhite);
        add(list);
        ASSERT_TRUE(list.coversScreen()) << shape;
        EXPECT_LT(glm::distance(list.backdropShown().min, shown.min), 0.01f) << shape;
        EXPECT_LT(glm::distance(list.backdropShown().max, shown.max), 0.01f) << shape;
        const auto runs = list.batches() | std::views::transform(&DrawList2D::Batch::runs) | std::views::join;
        // In the last three cases no run may be opaque even though the backdrop is, so the flag
        // speaks for the band.
        EXPECT_EQ(std::ranges::any_of(runs, &DrawList2D::Batch::Run::opaque), opaqueRun) << shape;
    }

    // What the band hides is never seen, however often the frame is drawn; and its opaque part, drawn without
    // blending, leaves every pixel as blending it would, as the same band does where a clip keeps it from being one.
    bool clipped = false;
    AddScreenPainter([&](DrawList2D& list) {
        AddRect(list, backdrop.get(), {0, 0}, {1080, 1920}, kWhite);
        if (clipped) list.SetClip({{0, 0}, {1080, 1919}});
        AddRect(list, scalloped.get(), {0, 1523}, {1080, 1920}, kWhite);
    });
    std::vector<Pixel> split;
    for (int frame = 0; frame < 2; ++frame) {
        const Screenshot shot = TakeScreenshot();
        EXPECT_THAT(shot.At({540, 1900}), Shows(kRed));
        EXPECT_THAT(shot.At({540, 1000}), Shows(kBlue));
        EXPECT_THAT(shot.At({540, 1600}), Shows(Color{0.5f, 0, 0.5f}));
        split = shot.pixels;
    }
    clipped = true;
    const Screenshot whole = TakeScreenshot();
    // The clip at 1919 cuts into the topmost row of pixels, which is the first in `pixels`, so
    // that row is left out of the comparison. All others must be equal to the bit.
    EXPECT_TRUE(std::equal(whole.pixels.begin() + whole.size.x, whole.pixels.end(), split.begin() + whole.size.x));
}

TEST_F(RendererTest, ABackdropATexelToAPixelShowsEveryTexelWhereItLies) {
    // Texels that all differ, 10 beyond the screen on each side, placed on the pixels and less than half a pixel off.
    const glm::ivec2 size(Screenshot::kWidth + 20, Screenshot::kHeight + 20);
    auto backdrop = std::make_shared<Texture>(size.x, size.y);
    std::vector<Pixel> texels;
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x)
            texels.push_back({uint8_t(x), uint8_t(y), uint8_t(x / 256 + y / 256 * 4), 255});
    backdrop->Write({0, 0, size.x, size.y}, texels);
    Vec2 offset{};  // screen units, two to a pixel
    AddScreenPainter([&](DrawList2D& list) {
        AddRect(list, backdrop.get(), Vec2(-20) + offset, Vec2(kScreenWidth + 20, kScreenHeight + 20) + offset, kWhite);
    });
    // The second shift is 0.4 pixels across and 0.3 down, still closest to the same texels.
    // Neighbours can differ by as little as 1, so the pixels are compared exactly.
    for (const Vec2 shift : {Vec2(0), Vec2(0.8f, -0.6f)}) {
        offset = shift;
        const Screenshot shot = TakeScreenshot();
        for (const glm::ivec2 pixel : {glm::ivec2(0, 0), glm::ivec2(539, 959), glm::ivec2(300, 17), glm::ivec2(7, 700)})
            EXPECT_EQ(shot.pixels[size_t(pixel.y * shot.size.x + pixel.x)],
                      texels[size_t((pixel.y + 10) * size.x + pixel.x + 10)])
                << pixel.x << "," << pixel.y << " shifted " << shift.x;
    }
}

TEST_F(RendererTest, ParticlesDrawAndLinesLastOneFrame) {
    Camera& camera = AddCamera();
    GameObject& puff = GameObject::Create("Puff");
    puff.SetPosition({0, 2, 5});
    puff.Add<ParticleSystem>(ParticleStyle{.look = ParticleLook::Disc, .burst = 1, .colors = {kRed}});
    struct Pen : Component {
        void Update() override {
            DrawLine({-1, 0, 5}, {1, 0, 5}, kGreen);
            DrawDebugLine({-1, 1, 5}, {1, 1, 5}, kGreen);
            // Switched off after its first update, so the second screenshot draws no new line and
            // shows that the old one is gone. The debug line at height 1 is not expected in either
            // picture.
            SetEnabled(false);
        }
    };
    puff.Add<Pen>();
    const Screenshot shot = TakeScreenshot();
    EXPECT_THAT(At(shot, camera, {0, 2, 5}), Shows(kRed));
    EXPECT_THAT(shot.At(kMiddle), Shows(kGreen));
    EXPECT_THAT(At(shot, camera, {0, 1, 5}), Shows(kBlack));
    EXPECT_THAT(TakeScreenshot().At(kMiddle), Shows(kBlack));
}

TEST_F(RendererTest, ScreenPointsRaysAndWorldPointsAgree) {
    Camera& camera = AddCamera({1, 2, 3});
    camera.fieldOfView = 90;
    camera.object().SetEulerAngles({0, 90, 0});
    // Turned by 90 degrees, the camera looks along +x. The point is 10 ahead and 10 up, which at a
    // field of view of 90 is the upper edge: viewport (0.5, 1), with the distance ahead, 10, as z.
    // A point behind the camera gives a negative z.
    EXPECT_LT(glm::distance(camera.WorldToViewportPoint({11, 12, 3}), Vec3(0.5f, 1, 10)), 1e-4f);
    EXPECT_LT(camera.WorldToScreenPoint({-5, 2, 3}).z, 0);
    for (bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        const Vec3 point{9, 4, 1};
        const Vec3 screen = camera.WorldToScreenPoint(point);
        EXPECT_LT(glm::distance(camera.ScreenToWorldPoint(screen), point), 1e-4f);
        const ViewRay ray = camera.ScreenPointToRay(screen);
        // The direction is measured from the ray's own origin, not from the camera's position, so
        // the check holds for the orthographic camera too.
        EXPECT_LT(glm::distance(Normalized(point - ray.origin), ray.direction), 1e-4f);
    }
}

TEST_F(RendererTest, AShotThatCannotBeWrittenIsAnError) {
    // /dev/null is not a directory, so no file can be made beneath it, whatever rights the test
    // runs with.
    EXPECT_THROW(TakeScreenshot("/dev/null/shot.png"), std::runtime_error);
}

}  // namespace
}  // namespace corvenly
