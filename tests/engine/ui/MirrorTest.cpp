/*
 * Checks a canvas that reads from the right: places mirror about the middle, so x = -300 is seen
 * at 300, while a picture marked Unmirrored keeps its inside as it is. The fixture answers the UI
 * system's question about the reading direction from a flag, so a test can flip it midway.
 * Screenshots over a white page show what is drawn, and hit tests, taps and drags show that the
 * pointer agrees with it.
 */
#include "engine/platform/Screenshot.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTest.h"
#include "engine/ui/WidgetSampler.h"

namespace corvenly {
namespace {

constexpr Color kRed{1, 0, 0}, kBlue{0, 0, 1}, kGreen{0, 1, 0};
constexpr Pixel kRedPixel{255, 0, 0, 255}, kBluePixel{0, 0, 255, 255}, kGreenPixel{0, 255, 0, 255},
    kWhitePixel{255, 255, 255, 255};

/// A white page on a canvas that reads from the right until told otherwise.
class MirrorTest : public UiTest {
protected:
    MirrorTest() {
        Service<UiSystem>().readsRightToLeft = [this] { return rightToLeft; };
        // White is what a probe finds where nothing else is drawn, and the checks for an empty
        // place rely on it.
        canvas.AddChild("Page").Add<Image>().rectTransform().Stretch();
    }

    /// A red and a blue square side by side, red first.
    GameObject& AddPair(GameObject& parent, std::string name, Vec2 position) {
        GameObject& pair = AddRect(parent, std::move(name), position, {200, 100});
        AddRect(pair, "Red", {-50, 0}).Add<Image>(Sprite(), kRed);
        AddRect(pair, "Blue", {50, 0}).Add<Image>(Sprite(), kBlue);
        return pair;
    }

    bool rightToLeft = true;
};

TEST_F(MirrorTest, PlacesMirrorButPicturesAndNumbersKeepTheirWay) {
    GameObject& row = AddRect(canvas, "Row", {0, 600}, {400, 100});
    row.Add<RowLayout>();
    AddRect(row, "First", {}, {100, 100}).Add<Image>(Sprite(), kRed);
    AddRect(row, "Second", {}, {100, 100}).Add<Image>(Sprite(), kBlue);
    // The pair moves as a whole from -300 to 300, with red still on its left at 250 and blue at
    // 350.
    AddPair(canvas, "Flag", {-300, 300}).Add<Unmirrored>();
    // A close button in the picture's top left corner belongs to the layout: it goes to the top right.
    GameObject& close = AddRect(*canvas.Find("Flag"), "Close", {-80, 40}, {20, 20});
    close.Add<Image>(Sprite(), kGreen);
    // This turns -80 into 80 within the pair, so the mark is seen at 300 + 80 = 380.
    close.Add<MirroredInside>();
    AddRect(canvas, "Bar", {0, 0}, {400, 100}).Add<Image>(Sprite(), kRed).fill = Fill::FromLeft;
    auto& bar = canvas.Find("Bar")->Need<Image>();
    // A quarter of 400 is 100, so red covers 100 to 200 instead of -200 to -100.
    bar.fillAmount = 0.25f;
    AddRect(canvas, "Label", {0, -300}, {800, 200}).Add<Text>("l", TextStyle{.size = 150, .align{0, 0.5f}}, kRed);
    Frames();

    const Screenshot shot = TakeScreenshot();
    EXPECT_EQ(shot.At(At(50, 600)), kRedPixel) << "the row starts at the right";
    EXPECT_EQ(shot.At(At(-50, 600)), kBluePixel);
    EXPECT_EQ(shot.At(At(250, 300)), kRedPixel) << "the picture moves across whole";
    EXPECT_EQ(shot.At(At(350, 300)), kBluePixel);
    EXPECT_EQ(shot.At(At(-300, 300)), kWhitePixel);
    EXPECT_EQ(shot.At(At(380, 340)), kGreenPixel) << "a mark inside the picture mirrors about its middle";
    EXPECT_EQ(shot.At(At(220, 340)), kRedPixel);
    EXPECT_NEAR(ScreenRect(RectOf(close)).center().x, At(380, 340).x, 1) << "and the pointer finds it there";
    EXPECT_EQ(shot.At(At(190, 0)), kRedPixel) << "the bar fills from the right";
    EXPECT_EQ(shot.At(At(-190, 0)), kWhitePixel);
    // The letter is thin and its exact place depends on the font, so probes four apart search a
    // whole stretch for pure red.
    const auto redBetween = [&](float from, float to) {
        for (float x = from; x < to; x += 4)
            if (shot.At(At(x, -300)) == kRedPixel) return true;
        return false;
    };
    EXPECT_TRUE(redBetween(300, 400)) << "the text aligns to the right";
    EXPECT_FALSE(redBetween(-400, 300));

    GameObject& flying = AddRect(*canvas.Find("Flag"), "Flying", {50, -150}, {40, 40});
    flying.Add<Image>(Sprite(), kBlue);
    // Inside the picture nothing mirrors, so the square is seen at 300 + 50 = 350. Under the
    // canvas, which mirrors, the same place needs an x of -350, and the change of parent has to
    // work that out.
    flying.SetParent(&canvas);
    EXPECT_EQ(TakeScreenshot().At(At(340, 150)), kBluePixel) << "what leaves the picture stays where it was seen";

    rightToLeft = false;
    flying.SetActive(false);
    // No Frames call stands between the flip and this screenshot, so taking it has to be enough to
    // bring the layout up to date.
    const Screenshot again = TakeScreenshot();
    EXPECT_EQ(again.At(At(-50, 600)), kRedPixel) << "a change of language lays the screen out again at once";
    EXPECT_EQ(again.At(At(-350, 300)), kRedPixel);
    EXPECT_EQ(again.At(At(-190, 0)), kRedPixel);
}

TEST_F(MirrorTest, ThePointerFollowsTheMirroredPlaces) {
    int clicks = 0;
    GameObject& left = AddRect(canvas, "btn_Left", {-300, 500}, {200, 100});
    left.Add<Image>();
    left.Add<Button>().onClick.Add([&] { ++clicks; });

    GameObject& track = AddRect(canvas, "Track", {0, 0}, {600, 100});
    track.Add<Image>();
    auto& slider = track.Add<Slider>();
    GameObject& fill = AddRect(track, "Fill");
    fill.Add<Image>().rectTransform().Stretch();
    slider.fillRect = RectOf(fill);
    Frames();

    EXPECT_NE(HitTest(At(-300, 500)), &left);
    EXPECT_EQ(HitTest(At(300, 500)), &left);
    Tap("btn_Left");
    EXPECT_EQ(clicks, 1);

    // The track runs from 300 down to -300, so this is (300 + 150) / 600 = 0.75. The drag below
    // ends at 250, which gives 50 / 600, about 0.08.
    Tap(At(-150, 0));
    EXPECT_NEAR(slider.value(), 0.75f, 0.01f) << "a track runs from the right";
    EXPECT_NEAR(ScreenRect(RectOf(fill)).min.x, At(-150, 0).x, 1) << "and fills from there";
    Drag(At(-150, 0), At(250, 0));
    EXPECT_NEAR(slider.value(), 0.08f, 0.01f);
}

TEST_F(MirrorTest, ADropdownListOpensUnderItsFieldAndPicksThere) {
    auto& dropdown = AddWidgetSampler(canvas).At("Dropdown").Need<Dropdown>();
    // The field is put off the middle because at x = 0 a mirrored list and an unmirrored one would
    // lie in the same place.
    dropdown.rectTransform().SetAnchoredPosition({-200, 0});
    Frames();
    Tap("Dropdown");
    GameObject* list = FindObject("Dropdown List");
    ASSERT_TRUE(list);
    EXPECT_NEAR(ScreenRect(RectOf(*list)).center().x, ScreenRect(dropdown.rectTransform()).center().x, 1);
    Tap("Item 1");
    EXPECT_EQ(dropdown.value(), 1);
}

}  // namespace
}  // namespace corvenly
