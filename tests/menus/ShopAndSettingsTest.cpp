/*
 * Drives the shop page and the settings page through taps and drags, and checks the money, cards,
 * volumes and language that end up in the save record. The shop tests set the simulated clock or
 * the wallet first, then compare balances before and after each tap. The settings tests find knobs
 * and list entries from the live layout, so they hold for both reading directions. Starting again
 * without a record callback keeps the record, and several tests build on that.
 */
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQueries.h"
#include "menus/CardsTest.h"
#include "menus/settings/SettingPanel.h"
#include "menus/settings/ShopPanel.h"

namespace corvenly {
namespace {

using namespace std::chrono;

class Shop : public CardsTest {
protected:
    static ShopPanel& shop() { return *hub().GetPanel<ShopPanel>(UIPanelType::ShopPanel); }

    // The clock has to be set before Start. Noon leaves twelve hours on either side, so a smaller
    // time zone offset does not move the calendar date.
    void OpenOn(year_month_day date) {
        settings.engine.simulatedStart = sys_days(date) + hours(12);
        Start();
        driver->Tap("btn_Shop");
    }
};

TEST_F(Shop, TheGiftPaysOnceADay) {
    OpenOn(2025y / December / 30);
    const int before = save().money();
    driver->Tap("btn_Free");
    EXPECT_EQ(save().money(), before + 300);
    EXPECT_FALSE(driver->CanTap("btn_Free"));
    EXPECT_TRUE(reads("Received"));

    // Each calendar day pays once, whichever way the clock was set since: a clock set back finds the gift due once, and
    // a clock turned back and forth finds paid the days it has paid.
    const std::pair<year_month_day, bool> offered[] = {
        {2025y / December / 30, false}, {2025y / December / 31, true}, {2026y / January / 1, true},
        {2025y / March / 1, true},      {2025y / March / 1, false},    {2026y / January / 1, false},
        {2025y / December / 30, false}, {2025y / March / 2, true},     {2024y / December / 31, true},
    };
    for (const auto& [date, available] : offered) {
        OpenOn(date);
        EXPECT_EQ(driver->CanTap("btn_Free"), available) << DateTime::Now().ToText();
        // The label and the button must be opposites: "Received" shows exactly when the gift
        // cannot be taken.
        EXPECT_NE(reads("Received"), available);
        if (!available) continue;
        const int held = save().money();
        driver->Tap("btn_Free");
        EXPECT_EQ(save().money(), held + 300);
        EXPECT_FALSE(driver->CanTap("btn_Free"));
    }
    // A claim dated far ahead, by a clock that ran ahead, holds nothing back now.
    settings.engine.simulatedStart = sys_days(2026y / June / 1) + hours(12);
    Start(GameMode::target,
          [](SaveData& record) { record.gotDailyFreeGift = DateTime::Parse("2999-12-31T00:00:00").value(); });
    driver->Tap("btn_Shop");
    EXPECT_TRUE(driver->CanTap("btn_Free"));
}

TEST_F(Shop, WhatAnAdPaidRisesAndHidesEachTime) {
    Start();
    driver->Tap("btn_Shop");
    // The second round catches a label that rises once and does not come back for the next
    // payment.
    for (int ads = 0; ads < 2; ++ads) {
        const int before = save().money();
        driver->Tap("btn_AdFree");
        WatchAd();
        // The expected text comes from the change in the balance, so the label has to name what
        // was really paid.
        const std::string paid = fmt::format("+{}", save().money() - before);
        EXPECT_TRUE(reads(paid));
        const float start = shop().obj_MoneyTween->localPosition().y;
        driver->Wait(1);
        EXPECT_GT(shop().obj_MoneyTween->localPosition().y, start + 50);
        driver->Wait(1);
        EXPECT_FALSE(reads(paid));
    }
}

TEST_F(Shop, APackCostsWhatItSaysAndHoldsItsCards) {
    Start();
    driver->Tap("btn_Shop");
    for (const auto& [button, cards] : {std::pair{"buyYellowCard", 5}, {"buyBlueCard", 10}, {"buyRedCard", 18}}) {
        // The price is read from the button itself, which ties the label to the charge: one coin
        // less is refused and leaves the wallet alone, the exact price leaves 0.
        const int price = std::stoi(FindObject(button)->GetInChildren<Text>()->text());
        const int held = CardsHeld();
        save().SetMoney(price - 1);
        driver->Tap(button);
        driver->Wait(0.3f);
        EXPECT_TRUE(reads("Your money is not enough"));
        EXPECT_EQ(save().money(), price - 1);
        driver->Wait(1.5f);

        save().SetMoney(price);
        driver->Tap(button);
        EXPECT_EQ(save().money(), 0);
        // Half a second for each card, so 2.5 seconds for the pack of 5 and 9 for the pack of 18,
        // before the box is collected.
        driver->Wait(0.5f * float(cards));
        CollectBox();
        EXPECT_EQ(CardsHeld(), held + cards);
        driver->Wait(0.3f);
    }

    // The toasts stay off the panel stack.
    EXPECT_THAT(UIManager::Instance().stack(), testing::IsEmpty());
    driver->Tap("btn_Stage");
    driver->Tap("btn_Play");
    EXPECT_TRUE(driver->WaitUntil([this] { return driver->topPanel() == "BattlePanel"; }, 5));
}

class Settings : public MenuTest {
protected:
    static Slider& slider(const char* name) { return FindObject(name)->Need<Slider>(); }

    /// Drags the knob to a share of its track, or past an end of it.
    void Slide(const char* name, float share) {
        // The share is measured on the screen from the left edge, whatever way the slider runs. A
        // share of 0.25 is a quarter of the way across, and one below 0 or above 1 lands beyond
        // the track.
        const Rect track = ScreenRect(slider(name).rectTransform());
        const Vec2 knob = ScreenRect(*slider(name).handleRect).center();
        driver->Drag(knob, {glm::mix(track.min.x, track.max.x, share), knob.y}, 0.2f);
    }

    /// Picks the language from the dropdown, wherever the list has it.
    void Choose(SystemLanguage language) {
        // The item's name carries its position in kLanguages, not the language code, so the
        // position is looked up. A failed assertion here leaves only this helper, and the calling
        // test runs on.
        const auto& list = SettingPanel::kLanguages;
        const auto entry = std::ranges::find(list, language, &SettingPanel::Language::code);
        ASSERT_NE(entry, list.end()) << int(language);
        driver->Tap("dropdown_Language");
        driver->Wait(0.2f);
        driver->Tap(fmt::format("Item {}", entry - list.begin()));
        driver->Frames();
    }
};

TEST_F(Settings, SlidersAreHeardAndKept) {
    Start();
    driver->Tap("btn_Setting");
    // The normal sensitivity, 100%, has its knob in the middle of the track.
    const Rect track = ScreenRect(slider("sensitivitySlider").rectTransform());
    EXPECT_NEAR(ScreenRect(*slider("sensitivitySlider").handleRect).center().x, track.center().x, 2);
    Slide("musicSlider", 0);
    Slide("effectSlider", 0.5f);
    Slide("sensitivitySlider", 0);
    EXPECT_TRUE(reads("50%"));
    // Only looping sources have to be silent; the others follow the effect volume and may still be
    // heard.
    for (const AudioSource* source : FindObject("AudioManager")->GetAllInChildren<AudioSource>())
        EXPECT_TRUE(!source->loop || source->volume == 0);
    // This tap makes a sound, and the newest entry in the history then shows the effect volume in
    // use.
    driver->Tap("btn_Stage");
    EXPECT_NEAR(Service<AudioSystem>().history().back().volume, 0.5f, 0.01f);

    Restart();
    driver->Tap("btn_Setting");
    EXPECT_EQ(slider("musicSlider").value(), 0);
    EXPECT_NEAR(slider("effectSlider").value(), 0.5f, 0.01f);
    EXPECT_EQ(slider("sensitivitySlider").value(), save().SensitivityVolume);
    // The knob was dragged to the far left, yet the stored value stays above 0, because the
    // slider's lowest value is not zero.
    EXPECT_THAT(save().SensitivityVolume, testing::AllOf(testing::Gt(0), testing::Lt(0.5f)))
        << "the gun must still turn";
}

TEST_F(Settings, EachEntryStoresItsLanguageAndAnUnknownOneBecomesEnglish) {
    // A code above every language's is none, whatever languages are added.
    const SystemLanguage unknown{
        int(std::ranges::max(SettingPanel::kLanguages, {}, &SettingPanel::Language::code).code) + 1};
    Start(GameMode::target, [unknown](SaveData& record) { record.language = unknown; });
    EXPECT_EQ(save().language, SystemLanguage::English);
    driver->Tap("btn_Setting");
    // Each pair is a language's code and the title the page must then show. A renumbered language
    // would store the right code but show the wrong title.
    const std::pair<int, const char*> entries[] = {{1, "اللغة"}, {6, "语言"},  {10, "Language"}, {15, "Sprache"},
                                                   {22, "言語"}, {23, "언어"}, {28, "Idioma"},   {30, "Язык"}};
    for (const auto& [code, title] : entries) {
        Choose(SystemLanguage(code));
        EXPECT_EQ(int(save().language), code);
        EXPECT_TRUE(reads(title)) << title;
    }
}

// Arabic mirrors the screens that are open as soon as it is chosen, and the player's taps and drags follow them.
TEST_F(Settings, ArabicMirrorsTheOpenScreensAndTheControlsFollow) {
    Start(GameMode::target, [](SaveData& record) { record.language = SystemLanguage::English; });
    driver->Tap("btn_Setting");
    // Looked up anew on each call, since the tab moves when the layout is mirrored.
    const auto shopTab = [] { return FindTapPoint("btn_Shop").point.x; };
    const float left = shopTab();
    Slide("musicSlider", 0.25f);
    EXPECT_LT(slider("musicSlider").value(), 0.4f);

    Choose(SystemLanguage::Arabic);
    EXPECT_NEAR(shopTab(), kScreenWidth - left, 2) << "the tab bar reads from the right";
    // The same spot on the screen as before, a quarter from the left, is now three quarters along
    // the mirrored track.
    Slide("musicSlider", 0.25f);
    EXPECT_GT(slider("musicSlider").value(), 0.6f) << "the track runs from the right";
    driver->Tap("btn_Shop");
    EXPECT_TRUE(reads("المتجر"));

    driver->Tap("btn_Setting");
    Choose(SystemLanguage::English);
    EXPECT_NEAR(shopTab(), left, 2);
}

TEST_F(Settings, EveryModeHasThePageAndAWayBack) {
    for (const GameMode mode : EnumValues<GameMode>()) {
        SCOPED_TRACE(EnumName(mode));
        // The previous round left German in the record, so each mode starts from English again;
        // otherwise the check for "Spielen" would prove nothing.
        Start(mode, [](SaveData& record) { record.language = SystemLanguage::English; });
        driver->Tap("btn_Setting");
        EXPECT_FALSE(driver->CanTap("btn_Play"));
        EXPECT_EQ(driver->CanTap("sensitivitySlider"), mode == GameMode::target);
        Choose(SystemLanguage::German);
        driver->Tap("btn_Stage");
        EXPECT_TRUE(reads("Spielen")) << "a page that was hidden follows too";
        driver->Tap("btn_Play");
        // The settings button going out of reach marks the start of play without naming a panel
        // that depends on the mode.
        EXPECT_TRUE(driver->WaitUntil([this] { return !driver->CanTap("btn_Setting"); }, 3));
    }
}

}  // namespace
}  // namespace corvenly
