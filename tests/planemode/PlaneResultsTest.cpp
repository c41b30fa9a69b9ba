/*
 * Opens the plane mode's result panels over a running ball level and checks what they do to the
 * score, the stars, the wallet and the game state. The success panel is built here from a template
 * and slipped in under the ball mode's panel type; the fail panel has a type of its own. Both go
 * through Open, which pushes the panel and gives it a second to settle.
 */
#include "ballmode/BallLevelTest.h"
#include "content/panels/ResultPanels.h"
#include "content/theme/Frames.h"
#include "framework/ui/UIManager.h"
#include "planemode/PlaneResults.h"
#include "planemode/SpwanSCENE.h"

namespace corvenly {
namespace {

// The panel component comes first because the stars and buttons are tied to it. Both success
// points are set to the root, so they refer to an object that lives as long as the panel.
void BuildSuccessPanel(GameObject& root) {
    auto& panel = root.Add<SuccessPanelFlyPlane>();
    const kit::Dialog card(root, text::kLevelComplete, Hue::Green);
    AddResultStars(card, panel);
    AddCollectButtons(card, panel);
    panel.successPoint1 = panel.successPoint2 = root;
}

/// What no flight reaches works on the ball mode's field, so it is tried over a ball level.
class PlaneResultsTest : public BallLevelTest {
protected:
    template <class Panel>
    Panel& Open(UIPanelType type) {
        UIManager::Instance().PushPanel(type);
        driver->Wait(1);
        return *UIManager::Instance().GetUI<Panel>(type);
    }
    /// No panel type names it: it takes the place of the ball mode's.
    SuccessPanelFlyPlane& OpenSuccess() {
        // Must come before the push, which builds whatever is registered under this path.
        RegisterTemplate("Prefabs/UI/SuccessPanelLittleBoll", Template("SuccessPanelFlyPlane", BuildSuccessPanel));
        return Open<SuccessPanelFlyPlane>(UIPanelType::SuccessPanelLittleBoll);
    }
};

TEST_F(PlaneResultsTest, TheSuccessPanelRatesByScoreAndPaysOnlyWhenDoubled) {
    PlayEmpty();
    const int coins = save().money();
    SuccessPanelFlyPlane& panel = OpenSuccess();
    EXPECT_FALSE(field().gamestart);
    EXPECT_EQ(save().completeLevel, 1);
    // Two stars begin at 20 and three at 40. The last row shows that the save keeps the best: a
    // score of 0 is reported as "1" below, yet three stars stay on record.
    for (const auto& [score, stars] : {std::pair{19, 1}, {20, 2}, {40, 3}, {0, 3}}) {
        game().SetNowScore(score);
        panel.SetStar();
        EXPECT_EQ(save().list_LevelStarCount[1], stars) << score;
    }
    EXPECT_THAT(reportedResults(), testing::ElementsAre("1", "2", "3", "1"));
    driver->Tap("btn_Get");
    driver->Wait(3);
    ExpectCleanMenu();
    ExpectWallet(0);
    EXPECT_EQ(save().money(), coins);

    PlayEmpty();
    OpenSuccess();
    // Read while the level is still the one being paid for: level 2 gives 208. The coins counted
    // at the start still serve as the base, since the first round paid nothing.
    const int reward = game().nowLevel * 4 + 200;
    driver->Tap("btn_Double");
    WatchAd();
    driver->Wait(3);
    EXPECT_EQ(save().money(), coins + reward);
    EXPECT_EQ(game().gameState, GameState::Menu);
}

TEST_F(PlaneResultsTest, TheFailPanelsYesRevivesABallLevelWhenAdsAreOff) {
    PlayEmpty();
    GameObject& page = GameObject::Create("StagePage");
    // Hidden and out of bullets beforehand, so that the page showing and the full count afterwards
    // can only come from the revival.
    page.SetActive(false);
    GameObject::Create("SpwanSCENE").Add<SpwanSCENE>().stagePanel = page;
    auto& panel = Open<FailPanelFlyPlane>(UIPanelType::FailPanelFlyPlane);
    EXPECT_EQ(game().gameState, GameState::Fail);

    game().SetBulletNumber(0);
    game().isPublish = false;
    panel.btn_YesClick();
    EXPECT_TRUE(page.activeSelf());
    EXPECT_EQ(game().gameState, GameState::Battle);
    EXPECT_EQ(game().BulletNumber(), game().startBulletNum);
    EXPECT_EQ(driver->topPanel(), kHud);
}

}  // namespace
}  // namespace corvenly
