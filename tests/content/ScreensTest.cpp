// A tour of every page, HUD and panel of each mode, in each language. With CORVENLY_SHOTS set to a folder, it leaves a
// picture of every stop there, and in its folder "paths" the stops drawn on both paths beside their differences.
#include <regex>
#include <set>

#include "ballmode/BallLevelTest.h"
#include "core/state/WeaponCards.h"
#include "engine/platform/Screenshot.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQueries.h"
#include "framework/core/EventCenter.h"
#include "framework/data/DataManager.h"
#include "framework/ui/UIManager.h"
#include "menus/rewards/RewardBoxPanel.h"
#include "menus/rewards/RewardWheel.h"
#include "menus/settings/SettingPanel.h"
#include "support/PathComparison.h"

namespace corvenly {
namespace {

constexpr float kSmallestReadable = 24;  // canvas units: 12 pixels in a window of half size
constexpr int kMostDrawCalls = 200;

/// The words that are the same in every language: fixed captions and the names of weapons. The languages' own names
/// are the settings' list.
const std::regex kFixedWords(R"(NO\.\d+|Grade: \d+|LEVEL UP|MAX|Max|Lock|Your money is not enough|)"
                             R"((sr|smg|shotgun|pistol)\d+)",
                             std::regex::icase);
const std::regex kLatinWord("[A-Za-z]{2}");

class Screens : public BallLevelTest, public testing::WithParamInterface<SystemLanguage> {
protected:
    void TearDown() override {
        for (const std::string& fault : faults_) ADD_FAILURE() << fault;
        BallLevelTest::TearDown();
    }

    /// From here on, the labels are read ten times a second, so that those that only flash by are read too.
    void Begin(GameMode mode) {
        Start(mode, [](SaveData& record) { record.language = GetParam(); });
        for (const LanguageData& row : DataManager::Instance().list_LanguageData)
            translations_.insert(DataManager::Instance().GetLocalText(row.Id));
        driver->runFrame = [this, frame = 0]() mutable {
            Engine::Current().Frame(Driver::kFrame);
            if (++frame % 6 == 0) ReadLabels();
        };
    }

    void Stop(const std::string& name, float seconds = 0.4f) {
        driver->Wait(seconds);
        EXPECT_FALSE(VisibleTexts().empty()) << name;
        Look(name);
    }

    /// A picture of the screen as it is, for a stop with no words, such as the flight. In English and in Arabic, which
    /// mirrors the screens, the frame is drawn on both paths, and the two pictures must agree.
    void Look(const std::string& name) {
        const char* shots = std::getenv("CORVENLY_SHOTS");
        const bool compared = GetParam() == SystemLanguage::English || GetParam() == SystemLanguage::Arabic;
        if (!shots && !compared) return;
        const std::filesystem::path file =
            fmt::format("{}/{}-{:02}-{}.png", int(GetParam()), EnumName(settings.mode), ++stops_, name);
        if (shots) {
            std::filesystem::create_directories(std::filesystem::path(shots) / file.parent_path());
            if (compared)
                std::filesystem::create_directories(std::filesystem::path(shots) / "paths" / file.parent_path());
        }
        if (!compared) {
            EXPECT_LE(TakeScreenshot(std::filesystem::path(shots) / file).drawCalls, kMostDrawCalls) << name;
            return;
        }
        const PathScreenshots both = TakeScreenshotOnBothPaths();
        EXPECT_LE(std::max(both.card.drawCalls, both.software.drawCalls), kMostDrawCalls) << name;
        const PathComparison comparison = ComparePaths(both.card.pixels, both.software.pixels, Screenshot::kWidth,
                                                       SurroundClearRadius(Screenshot::kWidth));
        EXPECT_TRUE(comparison.holds()) << name << ": " << comparison.Describe();
        if (!shots) return;
        both.software.SavePng(std::filesystem::path(shots) / file);
        comparison.SavePng(std::filesystem::path(shots) / "paths" / file, both.card.pixels, both.software.pixels);
    }

    void Visit(const char* button, float seconds = 0.4f) {
        driver->Tap(button);
        Stop(button, seconds);
    }

    /// Pushes a panel, looks at it and pops it.
    void Peek(UIPanelType type, float seconds = 0.4f) {
        UIManager::Instance().PushPanel(type);
        Stop(EnumName(type), seconds);
        UIBase& panel = UIManager::Instance().GetPanel(type);
        EXPECT_TRUE(panel.onTop()) << EnumName(type);
        panel.PopSelf();
        driver->Wait(0.4f);
    }

private:
    void ReadLabels() {
        for (const Text* label : VisibleTexts()) {
            const std::string& words = label->text();
            const auto blame = [&](const std::string& fault) {
                faults_.insert(
                    fmt::format("{}/{} \"{}\" {}", label->object().parent()->name(), label->name(), words, fault));
            };
            if (label->missingGlyphs() > 0) blame("lacks a glyph");
            if (label->overflows()) blame("overflows");
            if (label->drawnFontSize() < kSmallestReadable)
                blame(fmt::format("is only {:.0f} high", label->drawnFontSize()));
            if (read_.insert(words).second && untranslated(*label)) blame("is not in the language table");
        }
    }

    bool untranslated(const Text& label) const {
        const std::string& words = label.text();
        const bool playersName = words == save().playerName() || label.name() == "text_Name" ||
                                 label.object().parent()->name() == "nameInputField";
        const bool languageName =
            std::ranges::any_of(SettingPanel::kLanguages,
                                [&](const SettingPanel::Language& language) { return words == language.ownName; });
        return !playersName && !languageName && !translations_.contains(words) &&
               std::regex_search(words, kLatinWord) && !std::regex_match(words, kFixedWords);
    }

    std::set<std::string> translations_, read_, faults_;
    int stops_ = 0;
};

TEST_P(Screens, HomePages) {
    settings.sdk.ads.consentDialog = ConsentDialogState::Applies;
    Begin(GameMode::target);
    Stop("MaxAskPanel");
    driver->Tap("btn_YES");
    save().List_TrophyGet[0] = true;
    for (int boxes = 0; boxes < 2; ++boxes) EventCenter::Broadcast(EventTypeEnum::Succsses2MainPanel, true);
    Stop("StagePanel", 1.2f);
    Visit("btn_Trophy");
    for (int collect = 0; collect < 2; ++collect) driver->Tap("button_AddMoney");
    Stop("TrophyCharging", 0.2f);
    for (const char* tab : {"btn_Weapon", "btn_Setting", "dropdown_Language"}) Visit(tab);
    driver->Tap(Vec2(20, 400));
    Visit("btn_Shop");
    Visit("btn_AdFree");
    WatchAd();
    Visit("btn_Free");
    save().SetMoney(0);
    Visit("buyRedCard");
    for (const char* toast : {"1043", "1044", "1047"}) {
        hub().ShowTips(DataManager::Instance().GetLocalText(toast));
        driver->Wait(0.3f);
    }
}

TEST_P(Screens, MenuPanels) {
    using enum UIPanelType;
    Begin(GameMode::target);
    for (const UIPanelType type : {RankPanel, PlayerInfoPanel, OnlineRevenuePanel, RefreshTrophyPanel, RookiePanel,
                                   OpenBoxADAskPanel, GetNewWeaponPanel, AskOpenBoxPanel, FreeBoxPanel})
        Peek(type, type == RankPanel ? 2 : 0.4f);
    Peek(LuckyWheelPanel, 7);
    while (!hub().wheel->_rewards->activeSelf()) hub().Reward();
    Stop("Wheel");
    driver->Tap("btn_Double1");
    WatchAd();
    Stop("WheelPrize", 3.5f);
    driver->Wait(2);
    corvenly::RewardBoxPanel::Open(3);
    Stop("RewardBoxPanel", 6);
}

TEST_P(Screens, TargetBattle) {
    using enum UIPanelType;
    Begin(GameMode::target);
    driver->Tap("btn_Play");
    Stop("BattlePanel", 2.5f);
    for (const UIPanelType type : {TryWeaponPanel, SuperWeaponPanel}) Peek(type);
    // The rifle's scope, held, with its dark round the view.
    driver->Down({540, 900});
    Stop("Scope", 1.5f);
    driver->Up();
    driver->Autoplay();
    Stop("SuccessPanel", 2);
    Peek(FailPanel);
}

TEST_P(Screens, BallMode) {
    Begin(GameMode::ball);
    Stop("StagePanel");
    EventCenter::Broadcast(EventTypeEnum::ShowTips, DataManager::Instance().GetLocalText("1043"));
    Stop("Toast", 1);
    Visit("btn_Setting");
    driver->Tap("btn_Stage");
    Peek(UIPanelType::AddMoneyPanle);
    UIManager::Instance().PushPanel(UIPanelType::RatePanel);
    Stop("RatePanel");
    Visit("btn_Yes");
    driver->Tap("btn_Get");
    driver->Wait(0.4f);

    Play({.Stone1 = 2, .Bulletnum = 10});
    Stop("Banner", 1.2f);
    Stop("StartOffer", 5);
    Decline();
    Stop("BattlePanelLittleBoll", 1);
    SpinReels();
    Stop("Lottery");
    driver->Tap("closeYAOJIANGJIButton");
    driver->Wait(1);
    hud().Finish();
    Stop("SuccessPanelLittleBoll", 3);
    Peek(UIPanelType::FailPanelLittleBoll);
}

TEST_P(Screens, PlaneMode) {
    Begin(GameMode::plane);
    Stop("StagePanel");
    Visit("btn_Setting");
    driver->Tap("btn_Stage");
    driver->Tap("btn_Play");
    ASSERT_TRUE(Opens("FailPanelFlyPlane", 120));
    Stop("FailPanelFlyPlane");
}

// The moments between the stops above: a name being typed, a toast, a weapon at its top level beside locked ones,
// the ad's countdown and its close button, the level carousel under the finger and a box as it opens.
TEST_P(Screens, InBetween) {
    Begin(GameMode::target);
    save().SetPlayerName("Maximiliana Konstantinopoulou");  // longer than the header has room for
    driver->Tap("btn_PlayerInfo");
    driver->Tap("nameInputField");
    Input::FeedText(" علي 7");
    Stop("NameField");
    driver->Tap("btn_OK");
    hub().ShowTips(DataManager::Instance().GetLocalText("1047"));
    Stop("Tips", 0.3f);

    WeaponCards::Saved(0)->IsMAXLevel = true;
    driver->Tap("btn_Weapon");
    driver->Drag({540, 500}, {540, 1300}, 0.5f);
    Stop("WeaponsLockedAndMax", 1);

    driver->Tap("btn_Shop");
    driver->Tap("btn_AdFree");
    Stop("AdCountdown", 1);
    driver->WaitUntil([this] { return driver->CanTap("btn_CloseAd"); }, 10);
    Stop("AdClose", 0.1f);
    driver->Tap("btn_CloseAd");
    driver->Wait(1);

    driver->Tap("btn_Stage");
    driver->Down({540, 1620});
    for (int step = 1; step <= 10; ++step) driver->Move({540 - 25.0f * float(step), 1620});
    Stop("Carousel", 0.1f);
    driver->Up();
    driver->Wait(1);

    corvenly::RewardBoxPanel::Open(3);
    Stop("RewardBoxOpening", 1.2f);
}

TEST_P(Screens, PlaneFlight) {
    Begin(GameMode::plane);
    driver->Tap("btn_Play");
    driver->Wait(1.5f);
    Look("Flight");
}

std::vector<SystemLanguage> Languages() {
    std::vector<SystemLanguage> codes;
    for (const SettingPanel::Language& language : SettingPanel::kLanguages) codes.push_back(language.code);
    return codes;
}

INSTANTIATE_TEST_SUITE_P(In, Screens, testing::ValuesIn(Languages()),
                         [](const auto& info) { return fmt::format("Language{}", int(info.param)); });

using PanelCodes = BallLevelTest;

// The five home pages are never pushed: the scene holds them, and the tabs switch them.
TEST_F(PanelCodes, EachIsAHomePageOrHasATemplate) {
    Start(GameMode::target);
    for (const UIPanelType type : EnumValues<UIPanelType>()) {
        if (int(type) >= HubWidgets::kHomePages) {
            EXPECT_TRUE(LoadTemplate("Prefabs/UI/" + EnumName(type))) << EnumName(type);
        } else {
            const GameObject& page = *hub().homePage(type)->parent();
            EXPECT_EQ(page.name(), EnumName(type));
            EXPECT_TRUE(page.Get<UIBase>() || page.Get<SettingPanel>()) << EnumName(type);
        }
    }
}

}  // namespace
}  // namespace corvenly
