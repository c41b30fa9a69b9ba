/*
 * Drives a scrolling list by drags, flings, jumps and snaps, and checks which cells it keeps,
 * where they lie and what it reports. Fill gives the list a provider that returns a cell, or null
 * past the last item, which is how an open-ended list learns its end. Finished snaps are noted in
 * one vector and provider calls in a counter.
 */
#include "engine/ui/ListView.h"

#include "engine/ui/UiTest.h"

namespace corvenly {
namespace {

using testing::ElementsAre;

/// Cells 100 long in a view of 500.
class ListViewTest : public UiTest {
protected:
    ListViewTest() {
        list.itemTemplates = {Template("Cell", [](GameObject& root) { root.Add<Image>(); })};
        list.onSnapFinished.Add([this](ListView&, ListItem& item) { reported.push_back(item.index()); });
    }

    void Fill(int count, int items) {
        list.Init(count, [this, items](ListView& view, int index) {
            ++provided;
            return index < items ? &view.NewItem("Cell") : nullptr;
        });
    }
    void MakeCarousel() {
        list.flow = Flow::LeftToRight;
        list.snap = true;
        Fill(30, 30);
    }
    Vec2 PlaceOf(int index) { return list.ShownItem(index)->object().localPosition(); }

    ListView& list = AddRect(canvas, "List", {}, {500, 500}).Add<ListView>();
    std::vector<int> reported;
    int provided = 0;
};

TEST_F(ListViewTest, AHugeOpenEndedListCostsOnlyTheRowsInViewAndFindsItsEnd) {
    list.flow = Flow::BottomToTop;
    Fill(ListView::kOpenEnded, 150'000);
    list.MoveToItem(149'000, 0.25f);
    // The view's lower edge is at -250, so the cell's middle lies at -200, plus the 0.25. The item
    // starts 14,900,000 along, where a float moves in whole steps, so a position summed up in
    // floats would lose the quarter.
    EXPECT_THAT(PlaceOf(149'000), IsAt(0, -199.75f));
    list.MoveToItem(-3);
    EXPECT_TRUE(list.ShownItem(149'000));

    for (int index : {149'998, 2'000'000}) {
        list.MoveToItem(index);
        // Either jump would leave a gap past the last item, so the list stops with that item at
        // the upper edge: 250 - 50 = 200.
        EXPECT_THAT(PlaceOf(149'999), IsAt(0, 200));
        EXPECT_EQ(list.shownItems().size(), 5u);
    }
    EXPECT_LT(provided, 60);
    EXPECT_LE(list.object().childCount(), 7);
}

TEST_F(ListViewTest, RowsFollowADragAndAreReused) {
    Fill(40, 40);
    list.onBeginDrag.Add([&] { reported.push_back(-1); });
    Down(At(0, -200));
    Slide(At(0, 150));
    // The drag scrolls by 350. Item 5 has its middle at 550, so it lies 200 below the upper edge
    // at 250.
    EXPECT_THAT(PlaceOf(5), IsAt(0, 50));
    EXPECT_FALSE(list.ShownItem(2));
    Up();
    Wait(3);
    EXPECT_GT(list.scrollPosition(), 700);
    EXPECT_EQ(list.object().childCount(), 6);

    list.dragVertical = false;
    Drag(At(0, -200), At(0, 150));
    EXPECT_THAT(reported, ElementsAre(-1));
}

TEST_F(ListViewTest, FinishingASnapReportsAtOnceEvenWhileHidden) {
    MakeCarousel();
    list.object().SetActive(false);
    for (int index : {0, 7, 7, 30}) {
        // The 20 leaves the item off centre, so there is a snap to finish; 30 is past the end and
        // becomes 29.
        list.MoveToItem(index, 20);
        list.FinishSnap();
    }
    list.object().SetActive(true);
    Wait(1);
    EXPECT_THAT(reported, ElementsAre(0, 7, 7, 29));
    EXPECT_THAT(PlaceOf(29), IsAt(0, 0));
    EXPECT_EQ(list.ShownItem(28)->distanceFromSnapCenter(), -100);
}

TEST_F(ListViewTest, AFlingComesToRestOnAnItemOrOnTheLimitSetInEveryFrame) {
    MakeCarousel();
    Drag(At(200, 0), At(-30, 0));
    Wait(2);
    ASSERT_THAT(reported, ElementsAre(testing::Gt(2)));
    EXPECT_THAT(PlaceOf(reported[0]), IsAt(0, 0));

    const int limit = reported[0] + 1;
    Drag(At(200, 0), At(-400, 0));
    for (int frame = 0; frame < 120; ++frame) {
        // The limit is asked for again in each frame that finds the list beyond it, yet a single
        // report must come of it.
        if (list.nearestIndex() > limit) list.SnapToItem(limit);
        Frames();
    }
    EXPECT_THAT(reported, ElementsAre(limit - 1, limit));
}

TEST_F(ListViewTest, ASnapKeepsToItsSpeedLimitTimesTheCurve) {
    Fill(ListView::kOpenEnded, 500);
    // Half of 2500 for one second gives 1250, and the full speed adds 2500 in the next. The margin
    // above 1 keeps a frame that ends on the second in the slow part.
    list.snapSpeedCurve = [](float seconds) { return seconds < 1.001f ? 0.5f : 1.0f; };
    list.SnapToItem(100, 2500);
    Wait(1);
    EXPECT_NEAR(list.scrollPosition(), 1250, 1);
    Wait(1);
    EXPECT_NEAR(list.scrollPosition(), 3750, 1);
    Wait(4);
    EXPECT_THAT(reported, ElementsAre(100));
    EXPECT_EQ(list.nearestIndex(), 100);
}

TEST_F(ListViewTest, AnEmptyListTakesEveryOperation) {
    list.snap = true;
    for (int count : {0, ListView::kOpenEnded}) {
        Fill(count, 0);
        list.MoveToItem(3);
        list.FinishSnap();
        Drag(At(0, 0), At(0, 200));
        EXPECT_EQ(list.nearestIndex(), -1);
    }
    EXPECT_TRUE(reported.empty());
}

}  // namespace
}  // namespace corvenly
