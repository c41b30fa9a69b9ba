#include <fmt/core.h>

#include <map>
#include <set>

#include "engine/platform/Screenshot.h"
#include "engine/render/DrawList2D.h"
#include "engine/render/Stage.h"
#include "engine/scene/Service.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/SvgPicture.h"
#include "engine/ui/UiTest.h"
#include "engine/ui/WidgetSampler.h"

namespace corvenly {
namespace {

constexpr Color kRed{1, 0, 0};
constexpr Pixel kRedPixel{255, 0, 0, 255}, kWhitePixel{255, 255, 255, 255};

/// On a white page.
class UiDrawingTest : public UiTest {
protected:
    UiDrawingTest() { canvas.AddChild("Page").Add<Image>().rectTransform().Stretch(); }
};

TEST_F(UiDrawingTest, EachFillShowsItsOwnQuarters) {
    struct Case {
        Fill fill;
        float amount;
        std::string quarters;  ///< clockwise from the top right
    };
    auto& image = AddRect(canvas, "Image", {}, {400, 200}).Add<Image>(Sprite(), kRed);
    for (const Case& c :
         {Case{Fill::FromLeft, 0.5f, "..##"}, Case{Fill::FromTop, 0.5f, "#..#"}, Case{Fill::Clockwise, 0.25f, "#..."},
          Case{Fill::CounterClockwise, 0.75f, ".###"}, Case{Fill::Clockwise, NAN, "...."}}) {
        image.fill = c.fill;
        image.fillAmount = c.amount;
        const Screenshot shot = TakeScreenshot();
        std::string seen;
        for (Vec2 point : {At(100, 50), At(100, -50), At(-100, -50), At(-100, 50)})
            seen += shot.At(point) == kRedPixel ? '#' : '.';
        EXPECT_EQ(seen, c.quarters);
    }
}

TEST_F(UiDrawingTest, MasksClipGroupsFadeAndAPressShrinksOnlyThePicture) {
    GameObject& window = AddRect(canvas, "Window", {0, 500}, {100, 100});
    window.Add<RectMask>();
    window.Add<CanvasGroup>().alpha = 0.5f;
    AddRect(window, "Wide", {}, {400, 100}).Add<Image>(Sprite(), kRed);
    GameObject& button = AddRect(canvas, "btn", {}, {800, 200});
    button.Add<Image>(Sprite(), kRed);
    button.Add<Button>();

    const Screenshot shot = TakeScreenshot();
    EXPECT_NEAR(shot.At(At(0, 500)).g, 128, 2);
    EXPECT_EQ(shot.At(At(100, 500)), kWhitePixel);
    EXPECT_EQ(shot.At(At(390, 0)), kRedPixel);
    Down(At(390, 0));
    Wait(0.2f);
    EXPECT_EQ(TakeScreenshot().At(At(390, 0)), kWhitePixel);
    EXPECT_EQ(button.localScale(), Vec3(1));
}

TEST_F(UiDrawingTest, AnOutlineStaysSolidOverATranslucentShadow) {
    const TextStyle style{.size = 400, .outline = 30, .outlineColor = kRed, .shadow{0, -10}};
    AddRect(canvas, "Text", {}, Vec2(500)).Add<Text>("l", style, kBlack);
    const Screenshot shot = TakeScreenshot();
    EXPECT_EQ(shot.At(At(0, 0)), Premultiplied(kBlack));
    EXPECT_EQ(shot.At(At(45, 0)), kRedPixel);
}

TEST_F(UiDrawingTest, ArabicSitsAtOneHeightAfterChineseAndAfterLatin) {
    Text& text = AddRect(canvas, "Text", {}, {1000, 400}).Add<Text>("", TextStyle{.size = 300, .align{1, 0.5f}}, kRed);
    const auto lastLetter = [&](std::string first) {
        text.SetText(first + " س");
        const Screenshot shot = TakeScreenshot();
        int lowest = 0;
        for (int y = 300; y > -300; y -= 2)
            for (int x = 250; x < 500; x += 2)
                if (shot.At(At(float(x), float(y))) == kRedPixel) lowest = y;
        return lowest;
    };
    EXPECT_NEAR(lastLetter("中"), lastLetter("A"), 4);
}

TEST_F(UiDrawingTest, OnlyAWholeOpaquePictureOverTheScreenSparesTheRasterOfWhatIsBeneath) {
    struct Case {
        const char* picture;
        float alpha, turn;
        bool hides;
    };
    GameObject& beneath = AddRect(canvas, "Beneath", {}, {400, 400});
    beneath.Add<Image>("fx/star");
    GameObject& cover = canvas.AddChild("Cover");
    cover.Add<Image>().rectTransform().Stretch();
    // Whether the frame just drawn asked for the picture beneath.
    const auto beneathAskedFor = [] {
        Atlas& atlas = Service<Atlas>();
        atlas.BeginFrame(ScreenDensity());
        return atlas.AskedInTheFrameBefore("fx/star");
    };
    for (const Case& c :
         {Case{"arena/backdrop", 1, 0, true}, Case{"", 1, 0, true}, Case{"arena/backdrop", 0.99f, 0, false},
          Case{"arena/backdrop", 1, 2, false}, Case{"fx/glow", 1, 0, false}}) {
        auto& image = cover.Need<Image>();
        image.sprite = c.picture;
        image.color.a = c.alpha;
        cover.SetLocalEulerAngles({0, 0, c.turn});
        beneath.SetActive(false);
        const Screenshot alone = TakeScreenshot();
        beneath.SetActive(true);
        const Screenshot both = TakeScreenshot();
        EXPECT_EQ(beneathAskedFor(), !c.hides) << c.picture << " " << c.alpha << " " << c.turn;
        if (c.hides) {
            EXPECT_EQ(both.pixels, alone.pixels) << c.picture;
        }
    }
}

TEST_F(UiDrawingTest, APictureTurnedAtRestIsRasterisedTurnedUprightAndLooksAsTheTurnedQuadDid) {
    GameObject& stone = AddRect(canvas, "Stone", {}, {400, 400});
    stone.Add<Image>("arena/stone_middle");
    // Whether every picture of the frame is drawn upright, a texel to a pixel.
    bool upright = false;
    AddScreenPainter([&](const DrawList2D& list) {
        upright = std::ranges::all_of(
            list.batches(), [](const DrawList2D::Batch& batch) { return !batch.texture || batch.texelPerPixel; });
    });
    const auto shotAt = [&](float degrees) {
        stone.SetLocalEulerAngles({0, 0, degrees});
        return TakeScreenshot();
    };
    shotAt(20);
    EXPECT_TRUE(upright) << "a picture that appears turned is rasterised so at once";
    for (const float turning : {25.0f, 30.0f, 35.0f}) {
        shotAt(turning);
        EXPECT_FALSE(upright) << "turning, at " << turning;
    }
    // A slow turn, a quarter of a degree a frame, is never at rest.
    for (int frame = 1; frame <= 12; ++frame) {
        shotAt(37 + 0.25f * float(frame));
        EXPECT_FALSE(upright) << "turning slowly, at frame " << frame;
    }
    const Screenshot quad = shotAt(40);
    for (int frame = 0; frame < 4; ++frame) {
        shotAt(40);
        EXPECT_FALSE(upright) << "only just come to rest, at frame " << frame;
    }
    // Trembling within a texel of where it came to rest.
    shotAt(40.2f);
    const Screenshot raster = shotAt(40);
    EXPECT_TRUE(upright) << "at rest";
    shotAt(40.3f);
    EXPECT_TRUE(upright) << "trembling at rest";
    long difference = 0;
    for (size_t i = 0; i < quad.pixels.size(); ++i)
        difference += std::abs(quad.pixels[i].r - raster.pixels[i].r) +
                      std::abs(quad.pixels[i].g - raster.pixels[i].g) + std::abs(quad.pixels[i].b - raster.pixels[i].b);
    // 200x200 real pixels of the stone, its edges a little sharper.
    EXPECT_LT(double(difference) / (200 * 200 * 3), 4.0);
    EXPECT_GT(difference, 0) << "drawn as a turned quad, then as an upright raster";
}

TEST_F(UiDrawingTest, APageThatAFewPicturesInUseHoldGivesThemToFullerPagesAsTheyWereAndGoes) {
    // A screen of pictures over several pages, of which one a page stays: a badge or a counter's frame.
    std::vector<GameObject*> pictures, kept;
    for (int i = 0; i < 200; ++i) {
        GameObject& picture = AddRect(canvas, fmt::format("Picture {}", i),
                                      {float(i % 8) * 100 - 350, float(i / 8) * 60 - 700}, {200 + 2 * float(i), 200});
        picture.Add<Image>("icons/cash");
        (i % 10 == 0 ? kept : pictures).push_back(&picture);
    }
    Atlas& atlas = Service<Atlas>();
    TakeScreenshot();
    ASSERT_GT(atlas.capacity(), Atlas::kBudget);
    for (GameObject* picture : pictures) picture->SetActive(false);
    const Screenshot left = TakeScreenshot();
    const int64_t rasterised = atlas.rasterised();
    // Once the screen left has rested past a sprite's two seconds.
    for (int frame = 0; frame < 125; ++frame) TakeScreenshot();
    EXPECT_LE(atlas.capacity(), Atlas::kBudget);
    EXPECT_EQ(atlas.rasterised(), rasterised) << "what stays is copied, not rasterised again";
    EXPECT_EQ(TakeScreenshot().pixels, left.pixels);
}

TEST_F(UiDrawingTest, APanelThatPopsUpLetsTheStepsOfItsGrowthGoWithinASecond) {
    constexpr glm::ivec2 kFullHd{1080, 1920};
    // A screen of pictures that stays, and over it a panel of large ones that grows to its size in a third of a
    // second, a step larger each frame or two.
    for (int i = 0; i < 40; ++i)
        AddRect(canvas, fmt::format("Stays {}", i), {float(i % 5) * 200 - 400, float(i / 5) * 230 - 800},
                {190 + float(i), 220})
            .Add<Image>(i % 2 ? "icons/cash" : "icons/star");
    const auto panel = [&](const std::string& name) {
        GameObject& group = AddRect(canvas, name, {0, 0}, {1000, 1800});
        for (int i = 0; i < 12; ++i)
            AddRect(group, fmt::format("Picture {}", i), {float(i % 3) * 330 - 330, float(i / 3) * 440 - 660},
                    {320 + float(i), 430})
                .Add<Image>(i % 2 ? "ballmenus/glass" : "icons/cash");
        return &group;
    };
    Atlas& atlas = Service<Atlas>();
    GameObject* still = panel("Still");
    for (int frame = 0; frame < 3; ++frame) TakeScreenshot({}, kFullHd);
    const int64_t stillTexels = atlas.capacity();
    ASSERT_GT(stillTexels, Atlas::kBudget);
    Destroy(*still);
    for (int frame = 0; frame < 400; ++frame) TakeScreenshot({}, kFullHd);
    GameObject* popping = panel("Popping");
    for (int frame = 1; frame <= 20; ++frame) {
        popping->SetLocalScale(Vec3(float(frame) / 20));
        TakeScreenshot({}, kFullHd);
    }
    for (int frame = 0; frame < 60; ++frame) TakeScreenshot({}, kFullHd);
    EXPECT_LE(atlas.capacity(), stillTexels) << "no more than the same screen shown still";
}

TEST_F(UiDrawingTest, AMissingSpriteIsReportedOnce) {
    AddRect(canvas, "Image").Add<Image>("no/such");
    TakeScreenshot();
    TakeScreenshot();
    expectedErrors = 1;
}

TEST_F(UiDrawingTest, EveryWidgetTogetherTakesFewDrawCalls) {
    AddWidgetSampler(canvas);
    Wait(1);
    // Software drawing gives a batch's large runs that read the nearest texels or leave out the tint draws of their
    // own.
    EXPECT_LE(TakeScreenshot(testing::TempDir() + "widgets.png").drawCalls, 14);
    Tap("Dropdown");
    TakeScreenshot(testing::TempDir() + "dropdown.png");
    for (const Text* text : VisibleTexts()) EXPECT_FALSE(text->overflows()) << text->text();
}

TEST(AtlasTest, APictureTurnedTakesTheBoxOfWhatItShowsTurned) {
    struct Case {
        const char* shape;
        int least, most;
    };
    // 100x100 texels turned by an eighth of a turn: a square's corners reach out to 142 texels, a disc stays within
    // its own 100 and what a thumbnail's texel leaves unsure.
    for (const Case& c :
         {Case{"<rect width='100' height='100'/>", 142, 142}, Case{"<circle cx='50' cy='50' r='50'/>", 100, 108}}) {
        const auto picture = SvgPicture::FromText(
            fmt::format("<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100'>{}</svg>", c.shape));
        ASSERT_TRUE(picture) << c.shape;
        Atlas atlas;
        atlas.BeginFrame();
        TurnedRaster last;
        glm::ivec2 box{0};
        ASSERT_TRUE(picture->RasterTurned(atlas, {100, 100}, glm::quarter_pi<float>(), last, box)) << c.shape;
        EXPECT_EQ(box.x, box.y) << c.shape;
        EXPECT_GE(box.x, c.least) << c.shape;
        EXPECT_LE(box.x, c.most) << c.shape;
    }
}

TEST(AtlasTest, ARunningCounterNeitherGrowsItNorPushesOutWhatIsInUse) {
    Atlas atlas;
    int titleRasters = 0;
    for (int frame = 0; frame < 2000; ++frame) {
        atlas.BeginFrame();
        atlas.Get(std::to_string(frame), Atlas::Kind::Text, {200, 60}, [](cairo_t*) {});
        atlas.Get("title", Atlas::Kind::Text, {300, 60}, [&](cairo_t*) { ++titleRasters; });
    }
    EXPECT_EQ(titleRasters, 1);
    EXPECT_EQ(atlas.capacity(), Atlas::kPageSide * Atlas::kPageSide);
}

TEST(AtlasTest, PiecesRasterisedTurnedAnewTakeTheirOldPlacesAndAFewAFrame) {
    Atlas atlas;
    // Sixty pieces come to rest in a pile, a few rasterised a frame; then every other one settles at a new turn every
    // seventh frame, each at a frame of its own, so that rasters of every age share the shelves.
    constexpr int kRestFrames = 10, kSettles = 7;
    int stayingRasters = 0;
    for (int frame = 0; frame < 500; ++frame) {
        atlas.BeginFrame();
        int made = 0, settled = 0;
        for (int piece = 0; piece < 60; ++piece) {
            const int side = 100 + piece % 40;
            const bool stays = piece % 2 == 0 || frame < kRestFrames;
            const int turn = stays ? 0 : (frame + piece) / kSettles;
            const bool settles = !stays && (frame + piece) % kSettles == 0;
            const auto draw = [&](cairo_t*) { stayingRasters += stays; };
            const std::optional<Region> region =
                atlas.GetTurned(fmt::format("stone {}~{}", piece, turn), {side, side}, draw);
            settled += settles;
            made += settles && region;
        }
        if (frame >= 2 * kRestFrames) {
            ASSERT_EQ(made, settled) << "at frame " << frame;
        }
        ASSERT_LE(atlas.ShelvedTexels(Atlas::Kind::Turned), Atlas::kMostTurnedTexels) << frame;
    }
    EXPECT_EQ(stayingRasters, 60) << "what is in use keeps its place";
}

TEST(AtlasTest, SpritesLongOutOfUseGiveTheirShelvesToNewOnesOnAPageStillInUse) {
    Atlas atlas;
    int keptRasters = 0;
    const auto sprite = [&](const std::string& key) {
        atlas.Get(key, Atlas::Kind::Sprite, {100, 100}, [&](cairo_t*) { keptRasters += key == "kept"; });
    };
    // A screen of pictures nearly fills the first page; one of them stays on, and so does the page.
    atlas.BeginFrame();
    sprite("kept");
    for (int i = 0; i < 85; ++i) sprite(fmt::format("left {}", i));
    const int64_t page = atlas.capacity();
    for (int frame = 0; frame < 130; ++frame) {
        atlas.BeginFrame();
        sprite("kept");
    }
    for (int i = 0; i < 60; ++i) sprite(fmt::format("next {}", i));
    EXPECT_EQ(atlas.capacity(), page) << "the next screen's pictures take the shelves of those left long ago";
    EXPECT_EQ(keptRasters, 1);
}

TEST(AtlasTest, PicturesOfOtherHeightsTakeTheRowsOfShelvesLongUndrawn) {
    Atlas atlas;
    int keptRasters = 0;
    const auto sprite = [&](const std::string& key, glm::ivec2 size) {
        atlas.Get(key, Atlas::Kind::Sprite, size, [&](cairo_t*) { keptRasters += key == "kept"; });
    };
    atlas.BeginFrame();
    sprite("kept", {100, 100});
    for (int i = 0; i < 85; ++i) sprite(fmt::format("left {}", i), {100, 100});
    const int64_t page = atlas.capacity();
    for (int frame = 0; frame < 130; ++frame) {
        atlas.BeginFrame();
        sprite("kept", {100, 100});
    }
    // Shorter pictures, then taller ones, than the shelves of the screen left behind.
    for (int i = 0; i < 40; ++i) sprite(fmt::format("short {}", i), {60, 40});
    for (int i = 0; i < 10; ++i) sprite(fmt::format("tall {}", i), {200, 300});
    EXPECT_EQ(atlas.capacity(), page);
    EXPECT_EQ(keptRasters, 1);
}

TEST(AtlasTest, PagesHeldEachByAFewPicturesInUseGiveThemUpAndGoTillTheBudgetIsMet) {
    // A screen of pictures over nine pages, of which a few stay: one a page, a badge or a counter's frame, or one a
    // shelf, so that every shelf is drawn though most of what it holds is not.
    for (const int every : {45, 10}) {
        SCOPED_TRACE(fmt::format("one picture in {} stays", every));
        Atlas atlas;
        std::map<std::string, int> rasters;
        const auto sprite = [&](const std::string& key) {
            atlas.Get(key, Atlas::Kind::Sprite, {100, 100}, [&](cairo_t*) { ++rasters[key]; });
        };
        atlas.BeginFrame();
        for (int i = 0; i < 400; ++i) sprite(fmt::format("screen {}", i));
        ASSERT_GT(atlas.capacity(), Atlas::kBudget);
        std::vector<std::string> kept;
        for (int i = 0; i < 400; i += every) kept.push_back(fmt::format("screen {}", i));
        for (int frame = 0; frame < 600; ++frame) {
            atlas.BeginFrame();
            for (const std::string& key : kept) sprite(key);
        }
        EXPECT_LE(atlas.capacity(), Atlas::kBudget) << "the pages of a screen left long ago go";
        for (const std::string& key : kept) {
            EXPECT_TRUE(atlas.Holds(key)) << key;
            EXPECT_LE(rasters[key], 3) << key << " moves once or twice, not every few frames";
        }
    }
}

TEST(AtlasTest, WithinTheBudgetAPageUndrawnForFiveSecondsGoesAndOneDrawnStays) {
    Atlas atlas;
    int iconRasters = 0;
    const auto icon = [&] { atlas.Get("icon", Atlas::Kind::Sprite, {100, 100}, [&](cairo_t*) { ++iconRasters; }); };
    // A menu's backdrop, on a page of its own, and a badge that stays on through the battle after it.
    atlas.BeginFrame();
    atlas.Get("backdrop", Atlas::Kind::Sprite, {600, 900}, [](auto) {});
    icon();
    ASSERT_LT(atlas.capacity(), Atlas::kBudget);
    const int64_t both = atlas.capacity();
    const auto battle = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) atlas.BeginFrame(), icon();
    };
    battle(299);
    EXPECT_EQ(atlas.capacity(), both) << "within the budget, what was drawn a moment ago stays";
    battle(2);
    EXPECT_EQ(atlas.capacity(), both - 602 * 902);
    EXPECT_TRUE(atlas.Holds("icon"));
    EXPECT_EQ(iconRasters, 1);
}

TEST(AtlasTest, AScreenOfLargerPicturesPushesOutTheSmallerOnesItReplacesButNotItself) {
    Atlas atlas;
    const auto screen = [&](glm::ivec2 size, int count, int& rasters) {
        atlas.BeginFrame();
        // A picture this large is drawn a band at a time.
        for (int i = 0; i < count; ++i) {
            bool drawn = false;
            atlas.Get(fmt::format("{} {}", size.x, i), Atlas::Kind::Sprite, size, [&](cairo_t*) { drawn = true; });
            rasters += drawn;
        }
    };
    // The pictures of a window, and then of one enlarged: each larger than a page, so on a texture of its own.
    int small = 0, large = 0;
    screen({800, 1400}, 4, small);
    for (int frame = 0; frame < 3; ++frame) screen({1000, 1100}, 7, large);
    EXPECT_EQ(large, 7) << "what is in use is never pushed out";
    EXPECT_EQ(atlas.capacity(), 7 * 1002 * 1102) << "the smaller window's go as the larger ones come";
}

TEST(AtlasTest, AScreenLeftBehindGoesOnceItHasBeenOutOfUseForTwoFrames) {
    Atlas atlas;
    // A full screen of pictures, each on a page of its own, and then a small screen that needs no new page.
    const auto full = [&] {
        for (int i = 0; i < 5; ++i)
            atlas.Get(fmt::format("full {}", i), Atlas::Kind::Sprite, {1000, 1100}, [](auto) {});
    };
    int iconRasters = 0;
    const auto icon = [&] { atlas.Get("icon", Atlas::Kind::Sprite, {100, 100}, [&](cairo_t*) { ++iconRasters; }); };
    for (int frame = 0; frame < 2; ++frame) {
        atlas.BeginFrame();
        full();
        icon();
    }
    const int64_t whole = atlas.capacity();
    atlas.BeginFrame();
    icon();
    EXPECT_EQ(atlas.capacity(), whole) << "what was drawn in the frame before stays";
    for (int frame = 0; frame < 2; ++frame) {
        atlas.BeginFrame();
        icon();
    }
    EXPECT_LE(atlas.capacity(), Atlas::kBudget) << "the rest goes as far as the budget";
    EXPECT_EQ(iconRasters, 1);
}

TEST(AtlasTest, AScreenThatOpensOverTheBudgetTakesTheRoomOfTheOneItReplacesInTheSameFrame) {
    Atlas atlas;
    // Two screens of pictures over several pages each, under the icon of a bar that stays.
    int iconRasters = 0;
    const auto screen = [&](const std::string& name) {
        atlas.BeginFrame();
        atlas.Get("icon", Atlas::Kind::Sprite, {100, 100}, [&](cairo_t*) { ++iconRasters; });
        for (int i = 0; i < 60; ++i)
            atlas.Get(fmt::format("{} {}", name, i), Atlas::Kind::Sprite, {300, 300}, [](auto) {});
    };
    screen("before");
    screen("before");
    const int64_t before = atlas.capacity();
    ASSERT_GT(before, Atlas::kBudget);
    screen("after");
    EXPECT_LE(atlas.capacity(), before + Atlas::kPageSide * Atlas::kPageSide)
        << "the screen replaced goes as the new one is rasterised, not a frame after";
    screen("after");
    EXPECT_EQ(iconRasters, 1) << "what this frame has drawn stays";
}

/// The texels that a picture is rasterised at when it is asked for at `wanted`, in a frame of its own.
glm::ivec2 RasterisedTexels(Atlas& atlas, const SvgPicture& picture, Vec2 wanted) {
    atlas.BeginFrame();
    const Region region = picture.Raster(atlas, wanted);
    return glm::ivec2(glm::round(glm::abs(region.uv.size()) * Vec2(region.texture->width(), region.texture->height())));
}

TEST(AtlasTest, APictureKeptAtOneSizeIsRasterisedAtItAndOneThatKeepsChangingAtTheStepAbove) {
    Atlas atlas;
    const SvgPicture& shade = SvgPicture::Need("menus/shade");  // 16x256 of its own
    const auto texels = [&](Vec2 wanted) { return RasterisedTexels(atlas, shade, wanted); };
    EXPECT_EQ(texels({10, 100}), glm::ivec2(10, 100));
    EXPECT_EQ(texels({10, 100}), glm::ivec2(10, 100));
    for (int frame = 0; frame < 3; ++frame)
        EXPECT_EQ(texels({10, 101.0f + float(frame)}), glm::ivec2(11, 108)) << "growing, it is not redrawn";
    EXPECT_EQ(texels({10, 103}), glm::ivec2(10, 103)) << "come to rest";
    atlas.BeginFrame();
    EXPECT_EQ(texels({9, 90}), glm::ivec2(9, 90)) << "shown again after a frame away";
}

TEST(AtlasTest, ASoftPictureIsRasterisedNoLargerThanItsBoundAndASharpOneAtAnySize) {
    Atlas atlas;
    const SvgPicture &glow = SvgPicture::Need("fx/glow"), &rays = SvgPicture::Need("fx/rays");
    EXPECT_EQ(RasterisedTexels(atlas, glow, {200, 200}), glm::ivec2(200, 200));
    EXPECT_EQ(RasterisedTexels(atlas, glow, {1140, 1140}), glm::ivec2(256, 256));
    EXPECT_EQ(RasterisedTexels(atlas, rays, {1900, 950}), glm::ivec2(512, 256)) << "its shape kept";
    const SvgPicture& beam = SvgPicture::Need("arena/beam");
    const glm::ivec2 thinner = RasterisedTexels(atlas, beam, {2000, 58});
    atlas.BeginFrame();
    EXPECT_EQ(RasterisedTexels(atlas, beam, {2000, 62}), thinner) << "stretched, near thicknesses share a raster";
    const SvgPicture& cabinet = SvgPicture::Need("ballmenus/cabinet");
    EXPECT_EQ(RasterisedTexels(atlas, cabinet, {900, 1200}), glm::ivec2(900, 1200));
    // The merge cannon's sky, behind everything and mostly hidden, is soft enough to be stretched.
    const SvgPicture& sky = SvgPicture::Need("arena/backdrop");
    EXPECT_EQ(RasterisedTexels(atlas, sky, {1162, 2002}).y, 1160);
}

TEST(AtlasTest, ALargePictureIsDrawnABandOfRowsAtATimeAndLooksAsDrawnWhole) {
    Atlas atlas;
    atlas.BeginFrame();
    const SvgPicture& rim = SvgPicture::Need("wheel/rim");
    constexpr int kSide = 960;
    const Region region = rim.Raster(atlas, {kSide, kSide});
    const std::vector<Texture::Piece> pieces = region.texture->TakePieces(true);
    ASSERT_GE(pieces.size(), 3u);
    std::vector<Pixel> whole(size_t(kSide + 2) * (kSide + 2));
    int nextRow = 0;
    for (const Texture::Piece& piece : pieces) {
        EXPECT_EQ(piece.region.y, nextRow) << "bands in order, each from the row after the last";
        EXPECT_EQ(piece.region.width, kSide + 2);
        EXPECT_LE(piece.rows.size(), whole.size() / 3);
        std::ranges::copy(piece.rows, whole.begin() + ptrdiff_t(piece.region.y) * (kSide + 2));
        nextRow += piece.region.height;
    }
    EXPECT_EQ(nextRow, kSide + 2);
    const std::vector<uint32_t> drawnWhole = rim.Texels(kSide);
    int differing = 0;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const uint32_t word = drawnWhole[size_t(y) * kSide + x];
            const Pixel texel{uint8_t(word >> 16), uint8_t(word >> 8), uint8_t(word), uint8_t(word >> 24)};
            differing += !(whole[size_t(y + 1) * (kSide + 2) + x + 1] == texel);
        }
    EXPECT_EQ(differing, 0);
    // The gutter repeats the edges, across the bands too.
    for (int x = 0; x < kSide + 2; ++x) {
        EXPECT_EQ(whole[size_t(x)], whole[size_t(kSide + 2) + x]);
        EXPECT_EQ(whole[size_t(kSide + 1) * (kSide + 2) + x], whole[size_t(kSide) * (kSide + 2) + x]);
    }
    for (int y = 0; y < kSide + 2; ++y)
        EXPECT_EQ(whole[size_t(y) * (kSide + 2)], whole[size_t(y) * (kSide + 2) + 1]) << y;
}

TEST_F(UiTest, PicturesRasterisedInOneFrameGoUpToTheRendererBeforeTheirTexelsPileUp) {
    Atlas atlas;
    // A renderer that takes what a page has had written, as the real one does while the screen is painted.
    std::set<const Texture*> taken;
    int64_t written = 0, waiting = 0, mostWaiting = 0;
    Stage& stage = Service<Stage>();
    stage.takeWritten = [&](const Texture& texture) {
        for (const Texture::Piece& piece : texture.TakePieces(taken.insert(&texture).second))
            waiting -= int64_t(piece.region.width) * piece.region.height;
    };
    // A screen that opens with two hundred small pictures, two pages' worth, all rasterised in its first frame.
    constexpr glm::ivec2 kSize{120, 90};
    atlas.BeginFrame();
    for (int i = 0; i < 200; ++i) {
        atlas.Get(fmt::format("icon {}", i), Atlas::Kind::Sprite, kSize, [](auto) {});
        written += int64_t(kSize.x + 2) * (kSize.y + 2);
        waiting += int64_t(kSize.x + 2) * (kSize.y + 2);
        mostWaiting = std::max(mostWaiting, waiting);
    }
    stage.takeWritten = nullptr;
    EXPECT_GT(written, 2'000'000);
    EXPECT_LE(mostWaiting, 256 * 1024 + (kSize.x + 2) * (kSize.y + 2)) << "never much more than a band at once";
    EXPECT_GE(taken.size(), 2u);
}

TEST(AtlasTest, PicturesOfManyHeightsShareAPage) {
    Atlas atlas;
    atlas.BeginFrame();
    // Twenty-one heights in a mixed order, as a screen's pictures and texts come: two fifths of a page in all.
    for (int i = 0; i < 21; ++i) {
        const int height = 16 + (i * 8 % 21) * 6;
        for (const auto kind : {Atlas::Kind::Sprite, Atlas::Kind::Text})
            atlas.Get(fmt::format("{} {}", i, int(kind)), kind, {120, height}, [](cairo_t*) {});
    }
    EXPECT_EQ(atlas.capacity(), Atlas::kPageSide * Atlas::kPageSide);
}

}  // namespace
}  // namespace corvenly
