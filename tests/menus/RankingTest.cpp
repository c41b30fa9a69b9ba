/*
 * Checks how stars turn into a ranking place, and how the ranking panel and the profile show and
 * store what they hold. The plain tests work on small Ranking values; the fixture tests prepare a
 * save record, start the menu, tap through the driver and compare the record with what the screen
 * reads. The waits matter, because a new place reaches the record some time after the panel opens,
 * not at once.
 */
#include "menus/ranking/Ranking.h"

#include <set>

#include "engine/ui/Ui.h"
#include "framework/ui/UIManager.h"
#include "menus/MenuTest.h"
#include "menus/hub/MenuHeader.h"
#include "menus/ranking/RankItem.h"
#include "menus/ranking/RankPanel.h"

namespace corvenly {
namespace {

TEST(RankingArithmeticTest, HalvesGoToTheEvenPlaceAndEveryStarGivesPlaceZero) {
    // With 3 stars a level, 300 stars are spread over 150 places, 2 to a place. For 25 stars the
    // place is 150 - 12.5 = 137.5, which goes to 138; for 27 it is 136.5, which goes to 136.
    const Ranking twoStarsAPlace{.places = 150, .levels = 100};
    for (const auto& [stars, place] : {std::pair(0, 150), {25, 138}, {27, 136}, {300, 0}})
        EXPECT_EQ(twoStarsAPlace.PlaceFor(stars), place) << stars;

    // Here one star is worth two places: row 25 comes to 12.5 stars and gets 12, row 27 to 13.5
    // and gets 14, and row 599 to 299.5 and gets the full 300.
    const Ranking twoPlacesAStar{.places = 600, .levels = 100};
    for (const auto& [row, stars] : {std::pair(0, 0), {25, 12}, {27, 14}, {599, 300}})
        EXPECT_EQ(twoPlacesAStar.StarsOfRow(row), stars) << row;
}

TEST(RankNamesTest, AreAllDifferent) {
    const std::vector<std::string>& names = RankItem::array_Name();
    // An empty list would pass the comparison below, as zero names equal zero different ones.
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(std::set(names.begin(), names.end()).size(), names.size());
}

class RankingTest : public MenuTest {
protected:
    static RankPanel& ranking() { return *UIManager::Instance().GetUI<RankPanel>(UIPanelType::RankPanel); }

    void Tap(std::string_view name, float thenWait = 0.4f) {
        driver->Tap(name);
        driver->Wait(thenWait);
    }

    /// The place on the list's row that the player's own row covers.
    static std::string coveredPlace() {
        // Rows are matched by their height on screen, within 0.1. If none lines up, the empty text
        // makes the caller's comparison fail.
        for (const ListItem* row : ranking().rankListView->shownItems())
            if (std::abs(row->object().position().y - ranking().MyRank->object().position().y) < 0.1f)
                return row->object().Need<RankItem>().text_Rank->text();
        return "";
    }
};

TEST_F(RankingTest, ANewPlayerStandsAtTheStoredPlaceInAListThatCannotBeDragged) {
    Start();
    const int place = save().nowRank();
    Tap("btn_Rank", 2);
    driver->Drag({540, 1200}, {540, 500}, 0.3f);
    driver->Wait(0.5f);

    EXPECT_EQ(driver->topPanel(), "RankPanel");
    EXPECT_EQ(ranking().MyRank->text_Rank->text(), Ranking::PlaceText(place));
    EXPECT_EQ(coveredPlace(), Ranking::PlaceText(place));
    EXPECT_FALSE(ranking().MyRank->text_Up->object().activeInHierarchy());
    EXPECT_EQ(save().nowRank(), place);

    Tap("btn_Close");
    EXPECT_TRUE(driver->CanTap("btn_Play"));
}

TEST_F(RankingTest, NewStarsRollTheListToTheNewPlaceWithAHandfulOfRows) {
    Start(GameMode::target, [](SaveData& record) { record.list_LevelStarCount = {0, 3}; });
    const int before = save().nowRank(), after = Ranking::Current().PlaceFor(3);
    Tap("btn_Rank", 1);
    EXPECT_TRUE(ranking().rankListView->snapping());
    // One second in, the list is still rolling and the record still holds the old place.
    EXPECT_EQ(save().nowRank(), before);

    driver->Wait(1);
    EXPECT_EQ(save().nowRank(), after);
    EXPECT_EQ(save().lastTotalStar, 3);
    EXPECT_EQ(hub().header->text_Rank->text(), Ranking::PlaceText(after));
    EXPECT_TRUE(reads(fmt::format("+{}", before - after)));
    EXPECT_EQ(coveredPlace(), Ranking::PlaceText(after));
    // The badge reads clear of every row that shows, the player's own and the ones around it.
    const Rect badge = ScreenRect(ranking().MyRank->image_Rank->rectTransform());
    const Rect view = ScreenRect(ranking().rankListView->rectTransform());
    std::vector<const RectTransform*> rows{&ranking().MyRank->object().Need<RectTransform>()};
    for (const ListItem* row : ranking().rankListView->shownItems())
        rows.push_back(&row->object().Need<RectTransform>());
    for (const RectTransform* row : rows) {
        // Only the part of a row inside the list's view counts, since what is clipped away cannot
        // be covered.
        const Rect shared = badge.Clipped(ScreenRect(*row).Clipped(view));
        EXPECT_TRUE(shared.empty()) << "the climb badge covers " << row->object().path();
    }
    EXPECT_LE(ranking().rankListView->object().children().size(), 12u);

    Tap("btn_Close");
    Tap("btn_Rank");
    EXPECT_FALSE(ranking().MyRank->text_Up->object().activeInHierarchy());
    EXPECT_EQ(coveredPlace(), Ranking::PlaceText(after));
}

TEST_F(RankingTest, ThePromptForManyNewStarsStoresThePlaceEvenWhenClosedEarly) {
    Start(GameMode::ball, [](SaveData& record) { record.list_LevelStarCount.assign(levels().size(), 3); });
    ASSERT_EQ(driver->topPanel(), "RankPanel");
    Tap("btn_Close", 1.5f);
    EXPECT_EQ(save().nowRank(), 0);

    Tap("btn_Rank");
    EXPECT_TRUE(reads("NO.0"));
    // The row index grows with the stars, so a player at place 0 has the list's last row in view.
    EXPECT_EQ(ranking().rankListView->shownItems().back()->index(), save().totalRank - 1);
    EXPECT_TRUE(reads("NO.1"));
}

TEST_F(RankingTest, TheProfileStoresSixteenCharactersAndAFlagOnOk) {
    Start(GameMode::target, [](SaveData& record) { record.SetPlayerName("A"); });
    Tap("btn_PlayerInfo");
    Tap("nameInputField");
    // The stored A, five kana, five Arabic letters and Приве make 16. The limit counts characters,
    // not bytes, and drops the rest from т on.
    Input::FeedText("あいうえおمرحباПривет, мир");
    for (int flag = 0; flag < SaveData::kCountryCount; ++flag) {
        Tap(fmt::format("countryContent/{}", flag), 0.05f);
        EXPECT_TRUE(hub().list_County.at(size_t(flag)).exists());
    }
    // Tapping the flags has changed nothing in the record yet; the last one tapped is stored by
    // OK.
    EXPECT_EQ(save().country(), 0);
    Tap("btn_OK");
    EXPECT_EQ(driver->topPanel(), "");
    EXPECT_EQ(hub().header->image_Country->sprite, hub().list_County.back());

    Restart();
    EXPECT_EQ(save().playerName(), "AあいうえおمرحباПриве");
    Tap("btn_PlayerInfo");
    Tap("btn_OK");
    EXPECT_EQ(save().playerName(), "AあいうえおمرحباПриве");
    EXPECT_EQ(save().country(), SaveData::kCountryCount - 1);
}

}  // namespace
}  // namespace corvenly
