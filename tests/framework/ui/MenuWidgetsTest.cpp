/*
 * Checks the small animated widgets of the menus: toasts, spinner, floating words, tab bar, coin
 * burst, button effects and language labels. Each test puts a widget on the canvas's effects
 * layer, lets game time pass and compares position, scale, colour or text at chosen moments.
 * FakeGameLink supplies the state the widgets read, such as the lock of the tab bar, and records
 * the money values they show.
 */
#include <gmock/gmock.h>

#include "content/SoundSources.h"
#include "content/panels/Feedback.h"
#include "content/theme/Frames.h"
#include "engine/audio/AudioSystem.h"
#include "engine/ui/Layout.h"
#include "framework/data/DataManager.h"
#include "framework/save/SaveData.h"
#include "framework/ui/AddMoneyTween.h"
#include "framework/ui/ButtonPulses.h"
#include "framework/ui/FlyWords.h"
#include "framework/ui/LayoutElementTween.h"
#include "framework/ui/MainButtonTween.h"
#include "framework/ui/TipsPanel.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/mTextAdd.h"
#include "support/EngineTest.h"
#include "support/FakeGameLink.h"
#include "support/Taps.h"

namespace corvenly {
namespace {

using ::testing::ElementsAre;

class MenuWidgetsTest : public EngineTest {
protected:
    MenuWidgetsTest() {
        RegisterFeedback();
        RegisterSoundSources();
    }

    // The text goes through a static that has to be set before the push. A second toast uses the
    // same panel, so a reference from an earlier call stays usable.
    static TipsPanel& Toast(std::string text) {
        TipsPanel::tipsStr() = std::move(text);
        UIManager::Instance().PushTips(UIPanelType::TipsPanel, false);
        return *UIManager::Instance().GetUI<TipsPanel>(UIPanelType::TipsPanel);
    }

    // Member initialisers run before the constructor's body, so canvas and fake game exist by the
    // time the templates are registered.
    GameObject& layer = kit::BuildCanvas(GameObject::Create("DontDestroy")).effects.object();
    FakeGameLink& game = FakeGameLink::Install();
};

TEST_F(MenuWidgetsTest, EveryToastRisesAndFadesInFullEvenWhileTimeStandsStill) {
    // With the scale at 0 the toast can move only if it runs on unscaled time.
    Time::SetScale(0);
    TipsPanel& toast = Toast("first");
    const auto height = [&] { return RectOf(toast.object()).anchoredPosition().y; };
    Wait(1.25f);
    EXPECT_NEAR(height(), -500, 5);
    EXPECT_LT(toast.tipsText->color.a, 0.5f);

    // The first toast is still fading when the second is pushed. One frame later the panel must be
    // back at its low starting point, below -700.
    Toast("second");
    Frames();
    EXPECT_LT(height(), -700);
    Wait(0.9f);
    EXPECT_EQ(toast.tipsText->text(), "second");
    // The first toast would be more than two seconds old by now, so full opacity and scale show
    // that none of its animation still acts on the shared panel.
    EXPECT_EQ(toast.tipsText->color.a, 1);
    EXPECT_EQ(toast.object().localScale(), Vec3(1));
    Wait(0.7f);
    EXPECT_NEAR(height(), -450, 0.1f);
    EXPECT_EQ(toast.object().localScale(), Vec3(0));
}

TEST_F(MenuWidgetsTest, TheSpinnerHidesItselfAfterSixSeconds) {
    GameObject& spinner = layer.AddChild(SpinnerTemplate());
    spinner.SetActive(true);
    // The two checks enclose the limit: still visible at 5.9 s, hidden at 6.1 s.
    Wait(5.9f);
    EXPECT_TRUE(spinner.activeSelf());
    Wait(0.2f);
    EXPECT_FALSE(spinner.activeSelf());
}

TEST_F(MenuWidgetsTest, FloatingWordsRiseFadeAndReturn) {
    GameObject& words = layer.AddChild(FlyWordsTemplate());
    words.Need<FlyWords>().SetWord("5");
    const Text& text = *words.GetInChildren<Text>();
    Wait(0.7f);
    EXPECT_EQ(text.text(), "+5");
    EXPECT_NEAR(text.object().position().y, 2, 0.15f);
    EXPECT_LT(text.color.a, 0.5f);
    Wait(0.6f);
    EXPECT_FALSE(words.activeSelf());
    // The text is put back at its origin, so the next use starts from there and not from where the
    // last one ended.
    EXPECT_EQ(text.object().localPosition(), Vec3(0));
}

TEST_F(MenuWidgetsTest, TheTappedTabGrowsUnlessTheBarIsLocked) {
    GameObject& bar = AddRect(layer, "bar", {}, {1000, 122});
    auto& tabs = bar.Add<MainButtonTween>();
    tabs.speed = 10;
    for (int i = 0; i < 5; ++i) {
        // Tab centres lie at -400, -200, 0, 200 and 400 from the middle of the bar.
        GameObject& tab = AddRect(bar, "tab", {200 * (i - 2), 0});
        tab.Add<Image>();
        tab.Add<LayoutElement>();
        tab.Add<LayoutElementTween>();
        tabs.items.push_back(tab);
    }
    // Waits for the widths to come to rest and rounds them, so a small remainder of the easing
    // does not matter.
    const auto settledWidths = [&] {
        Wait(1.5f);
        std::vector<long> widths;
        for (const auto& tab : tabs.items) widths.push_back(std::lround(tab->Need<LayoutElement>().preferredSize().x));
        return widths;
    };
    EXPECT_THAT(settledWidths(), ElementsAre(200, 200, 260, 200, 200));
    // The middle of the screen is at x = 540, so 140 is 400 to the left and hits the first tab;
    // 940 below hits the last one.
    TapAt({140, 960});
    EXPECT_THAT(settledWidths(), ElementsAre(260, 200, 200, 200, 200));
    // While the lock is set, a tap on another tab must leave the widths as they were.
    game.downLock = true;
    TapAt({940, 960});
    EXPECT_THAT(settledWidths(), ElementsAre(260, 200, 200, 200, 200));
}

TEST_F(MenuWidgetsTest, ACoinBurstCountsTheRewardUpAndPutsItselfAway) {
    game.level = 4;
    game.moneyCounter = AddRect(layer, "counter", {300, 800});
    GameObject& burst = layer.AddChild(CoinBurstTemplate());
    burst.Need<AddMoneyTween>().itemCount = 2;

    // One value is shown for each of the two coins, and the last is the full 20000. The first
    // falls short of it by 5000, 250 or 500, depending on the state; state 3 shows no values at
    // all.
    const std::vector<int> shownByState[] = {{15000, 20000}, {19750, 20000}, {19500, 20000}, {}};
    for (int state = 0; const std::vector<int>& shown : shownByState) {
        // Each burst sets this amount back to 0 when it is done, so it has to be given again every
        // round.
        game.moneyForTween = 20000;
        game.shownMoney.clear();
        burst.SetActive(true);
        burst.Need<AddMoneyTween>().SetStart(state++);
        Wait(1.6f);
        EXPECT_EQ(game.shownMoney, shown);
        EXPECT_EQ(game.moneyForTween, 0);
        EXPECT_FALSE(burst.activeSelf());
    }
    // Four bursts leave two coins, not eight: later rounds reuse those of the first.
    EXPECT_EQ(std::ranges::count(burst.children(), "item_Money(Clone)", &GameObject::name), 2);
    const GameObject& coin = burst.At("item_Money(Clone)");
    EXPECT_NEAR(glm::distance(coin.position(), game.moneyCounter->position()), 0, 0.01f);
    EXPECT_EQ(game.moneyCounter->localScale(), Vec3(1));
    // Two coins in each of four rounds make eight sounds, so the state that shows no values plays
    // them too.
    EXPECT_EQ(Service<AudioSystem>().timesPlayed("获得钱"), 8);
}

TEST_F(MenuWidgetsTest, ButtonsPulseAndSpringUp) {
    GameObject &pulsing = AddRect(layer, "pulsing"), &springing = AddRect(layer, "springing");
    // The routine comes from the component on one button but is started on the other, so it
    // outlives the object it scales. After the Destroy below it must cope with that object being
    // gone.
    springing.Add<ButtonScale1>().StartRoutine(pulsing.Add<ButtonSCALE>().Kahishisuofang());
    Wait(2.5f);
    EXPECT_NEAR(pulsing.localScale().x, 1.07f, 0.01f);
    EXPECT_FLOAT_EQ(springing.localScale().x, 1.02f);
    Destroy(pulsing);
    Wait(1);
    springing.SetActive(false);
    // Switching the button off sets its scale to 0, so it can spring up again from nothing.
    EXPECT_EQ(springing.localScale().x, 0);
}

TEST_F(MenuWidgetsTest, ALabelFollowsTheLanguage) {
    const LanguageData& row = DataManager::Instance().list_LanguageData.front();
    const Text& text = layer.AddChild("label").Add<Text>();
    auto& label = text.object().Add<mTextAdd>(row.Id);
    Frames();
    EXPECT_EQ(text.text(), row.English);
    // The label is checked only after SetValue, which reads the language again.
    SaveData::Instance().language = SystemLanguage::Russian;
    label.SetValue();
    EXPECT_EQ(text.text(), row.Russian);
}

}  // namespace
}  // namespace corvenly
