/*
 * Checks where rects land on a screen of 1080 by 1920, placed by anchors, by world position or by
 * row, column and grid groups, and how text is fitted to its box. The tests build objects under
 * the fixture's canvas, let frames run where a layout or a tween has to settle, and then compare
 * screen rects or local positions. One world unit matches 100 canvas units, and At counts from the
 * middle of the screen, (540, 960).
 */
#include "engine/ui/Layout.h"

#include "engine/ui/UiTest.h"

namespace corvenly {
namespace {

using LayoutTest = UiTest;

TEST_F(LayoutTest, ATreeBuiltWithoutAParentFindsItsAnchorsWhenItGetsOne) {
    GameObject& panel = Instantiate(Template("Panel", [](GameObject& root) {
        auto& badge = RectOf(root.AddChild("Badge")).Place(Anchor::kTopRight, {-100, -50}, {40, 20});
        badge.SetPivot(Anchor::kTopRight);
        // The insets are left, top, right and bottom: the panel ends at 1080 - 30 and 1920 - 20.
        RectOf(root).Stretch({10, 20, 30, 40});
    }));
    panel.SetParent(&canvas, false);

    EXPECT_THAT(ScreenRect(RectOf(panel)).min, IsAt(10, 40));
    EXPECT_THAT(ScreenRect(RectOf(panel)).max, IsAt(1050, 1900));
    auto& badge = RectOf(panel.At("Badge"));
    EXPECT_THAT(ScreenRect(badge).max, IsAt(950, 1850));

    badge.object().TranslateWorld({-1, 0, 0});
    EXPECT_THAT(badge.anchoredPosition(), IsAt(-200, -50));
    TweenAnchoredY(badge, -300, 0.2f);
    Wait(0.3f);
    EXPECT_THAT(ScreenRect(badge).max, IsAt(850, 1600));
}

TEST_F(LayoutTest, APieceInWorldUnitsKeepsItsPlaceUnderTheCanvasAndShiftsWithTheCamera) {
    GameObject& piece = GameObject::Create("Piece");
    piece.Add<Image>().rectTransform().SetSize(Vec2(0.7f));
    piece.SetPosition({2, -3, 0});
    piece.SetParent(&AddRect(canvas, "Field", {0, 400}));
    // World (2, -3) lies 200 right of the middle and 300 below it, at (740, 660); half of the 70
    // wide piece comes off. The field's own 400 must not be added.
    EXPECT_THAT(ScreenRect(RectOf(piece)).min, IsAt(705, 625));

    GameObject& camera = GameObject::Create("Camera");
    camera.SetPosition({5, 5, -10});
    canvas.Need<Canvas>().SetCamera(&camera);
    // Only the camera's way since SetCamera counts, not its place at (5, 5): one unit to the right
    // shifts the piece from 200 to 100.
    camera.TranslateWorld({1, 0, 0});
    EXPECT_EQ(HitTest(At(100, -300)), &piece);
    EXPECT_THAT(canvas.Need<Canvas>().ScreenToWorld(At(100, -300)), IsAt(2, -3));
}

TEST_F(LayoutTest, ARowSharesItsWidthAndFollowsItsChildren) {
    GameObject& bar = AddRect(canvas, "Bar", {}, {600, 100});
    bar.Add<RowLayout>();
    for (const char* name : {"A", "B", "C"}) bar.AddChild(name).Add<LayoutElement>().SetPreferredSize({200, 80});
    bar.At("B").Need<LayoutElement>().SetPreferredSize({400, 80});
    Frames();
    // The children want 200 + 400 + 200 = 800 of a bar of 600, so each gets three quarters: 150,
    // 300 and 150. A's middle is then at -300 + 75.
    EXPECT_THAT(RectOf(bar.At("B")).size(), IsAt(300, 80));
    EXPECT_THAT(bar.At("A").localPosition(), IsAt(-225, 0));

    bar.At("B").SetActive(false);
    Frames();
    EXPECT_THAT(bar.At("A").localPosition(), IsAt(-100, 0));
    bar.At("A").SetAsLastSibling();
    Frames();
    EXPECT_THAT(bar.At("A").localPosition(), IsAt(100, 0));
}

TEST_F(LayoutTest, NestedGroupsSettleInOneFrame) {
    GameObject& column = AddRect(canvas, "Column", {}, {330, 0});
    column.Add<ColumnLayout>(10.0f).fitContent = true;
    GameObject& title = AddRect(column, "Title", {}, {100, 50});
    auto& grid = AddRect(column, "Grid", {}, {330, 0}).Add<GridLayout>();
    grid.fitContent = true;
    grid.spacing = {15, 20};
    for (int i = 0; i < 4; ++i) AddRect(grid.object(), "Cell");
    Frames();

    // Three cells of 100 with two gaps of 15 fill the 330, so four cells need two rows, 220 with
    // their gap. The title's 50 and the gap of 10 make it 280.
    EXPECT_THAT(RectOf(column).size(), IsAt(330, 280));
    EXPECT_THAT(title.localPosition(), IsAt(0, 115));
    EXPECT_THAT(ScreenRect(RectOf(grid.object().child(3))).center(), IsAt(540 - 115, 960 - 90));
}

TEST_F(LayoutTest, TextShrinksAndWrapsToFitInEveryScript) {
    for (const char* words :
         {"Collect your daily reward now", "احصل على مكافأتك اليومية الآن", "立即领取您的每日奖励吧朋友",
          "今すぐデイリー報酬を受け取ろう", "지금 일일 보상을 받으세요", "Заберите ежедневную награду"})
        for (bool wrap : {false, true}) {
            SCOPED_TRACE(words);
            auto& text = AddRect(canvas, "Text", {}, {400, 110}).Add<Text>(words, TextStyle{.size = 56, .wrap = wrap});
            EXPECT_FALSE(text.overflows());
            EXPECT_LT(text.drawnFontSize(), 56);
            EXPECT_EQ(text.drawnSize().y > 2 * text.drawnFontSize(), wrap);
            EXPECT_EQ(text.missingGlyphs(), 0);
            // A least scale of 1 forbids shrinking, so the same words no longer fit.
            text.style.minScale = 1;
            EXPECT_TRUE(text.overflows());
        }
    EXPECT_EQ(canvas.AddChild("Odd").Add<Text>("a\U0010FFF0").missingGlyphs(), 1);
}

TEST_F(LayoutTest, ALineTooLongAtItsSmallestEndsInAnEllipsisInEveryScript) {
    for (const char* words : {"Wolfgang Amadeus Maximilian", "عبد الرحمن بن عبد العزيز", "Константин Константинович"}) {
        SCOPED_TRACE(words);
        const TextStyle style{.size = 40, .minScale = 0.75f, .ellipsis = true};
        auto& text = AddRect(canvas, "Text", {}, {240, 40}).Add<Text>(words, style);
        EXPECT_FALSE(text.overflows());
        // Shrinking stops at 40 * 0.75 = 30, and from there the ellipsis shortens the line.
        EXPECT_EQ(text.drawnFontSize(), 30);
        EXPECT_LE(text.drawnSize().x, 240);
        EXPECT_GT(text.drawnSize().x, 160) << "it fills its width";
        EXPECT_EQ(text.text(), words);
        auto& shortName = AddRect(canvas, "Short", {}, {240, 40}).Add<Text>("Ali", style);
        EXPECT_EQ(shortName.drawnFontSize(), 40);
    }
}

}  // namespace
}  // namespace corvenly
