/*
 * Checks how UIManager stacks, pauses, resumes and pops panels. Templates for three panel types
 * carry a Probe that writes every callback to one list shared by all panels, so the tests can
 * compare the exact order of calls across panels. Tips, delayed pushes, backdrop taps, a missing
 * template and scene loads are tested against the same list and stack.
 */
#include <gmock/gmock.h>

#include "content/theme/Frames.h"
#include "engine/scene/Scenes.h"
#include "framework/ui/UIManager.h"
#include "support/EngineTest.h"
#include "support/Taps.h"

namespace corvenly {
namespace {

using ::testing::ElementsAre;
using enum UIPanelType;

class PanelStackTest : public EngineTest {
protected:
    // Enter and exit are passed on to UIBase, so the real behaviour still runs; the other three
    // callbacks are only noted.
    struct Probe : UIBase {
        explicit Probe(std::vector<std::string>& calls) : calls(calls) {}

        void OnEnter() override {
            Note("enter");
            UIBase::OnEnter();
        }
        void OnExit() override {
            Note("exit");
            UIBase::OnExit();
        }
        void OnPause() override { Note("pause"); }
        void OnResume() override { Note("resume"); }
        void AutoPopEvent() override { Note("backdrop"); }
        // The first letter of the object's name tells the panels apart, as in "B enter", so the
        // registered types need different initials.
        void Note(const char* call) { calls.push_back(fmt::format("{} {}", name().front(), call)); }

        std::vector<std::string>& calls;
    };

    PanelStackTest() {
        GameObject& root = GameObject::Create("DontDestroy");
        // The manager's root has to outlive a scene load, because the last test goes on using it
        // afterwards.
        root.SurviveLoads();
        root.Add<UIManager>();
        kit::BuildCanvas(root);
        for (UIPanelType type : {BattlePanel, FailPanel, RatePanel})
            RegisterTemplate("Prefabs/UI/" + EnumName(type), [this, type](GameObject& panel) {
                RectOf(panel).Stretch();
                // RatePanel alone closes by a tap on its backdrop.
                panel.Add<Probe>(calls).AutoPop = type == RatePanel;
                GameObject& backdrop = AddRect(panel, "backdrop");
                backdrop.Add<Image>();
                AddRect(backdrop, "content").SetTag("UI");
            });
    }

    static UIManager& ui() { return UIManager::Instance(); }

    std::vector<std::string> calls;
};

TEST_F(PanelStackTest, OnlyTheTopPanelPopsAndTheOneBelowResumes) {
    // Popping from an empty stack does nothing, and looking up a panel that was never pushed gives
    // null.
    ui().PopPanel("BattlePanel(Clone)");
    EXPECT_EQ(ui().GetUI(BattlePanel), nullptr);
    ui().PushPanel(BattlePanel);
    ui().PushPanel(FailPanel);
    // Ignored, because FailPanel is on top: no call is noted for it.
    ui().PopPanel("BattlePanel(Clone)");
    ui().PopPanel("FailPanel(Clone)");
    // BattlePanel is already on top. It goes on the stack a second time, so the same panel is
    // paused and then entered, and the pop below removes one of its two entries.
    ui().PushPanel(BattlePanel);
    ui().PopPanel("BattlePanel(Clone)");
    EXPECT_THAT(calls, ElementsAre("B enter", "B pause", "F enter", "F exit", "B resume", "B pause", "B enter",
                                   "B exit", "B resume"));
    EXPECT_THAT(ui().stack(), ElementsAre(ui().GetUI(BattlePanel)));
    EXPECT_EQ(ui().CanvasTransform().children().back()->name(), "BattlePanel(Clone)");
}

TEST_F(PanelStackTest, APanelShrinksAwayUnlessItIsPushedAgainMeanwhile) {
    ui().PushPanel(FailPanel);
    UIBase& panel = ui().GetPeek();
    Wait(0.3f);
    panel.PopSelf();
    Wait(0.1f);
    // Pushed again 0.1 s into the shrinking. A shrink that kept running would leave the panel on
    // the stack but invisible.
    ui().PushPanel(FailPanel);
    Wait(0.3f);
    // Multiplying both scales catches a leftover on either object.
    EXPECT_EQ(panel.object().localScale() * panel.UI.at("content")->localScale(), Vec3(1));

    panel.PopSelf();
    Wait(0.3f);
    EXPECT_EQ(panel.object().localScale(), Vec3(0));
    // A popped panel is hidden by its scale alone and stays active.
    EXPECT_TRUE(panel.object().activeSelf());
}

TEST_F(PanelStackTest, AToastComesToTheFrontWithoutTouchingTheStack) {
    // With true the panel is prepared but not entered: "R enter" is noted only after "B enter", by
    // the later call with false. BattlePanel is not paused by either.
    ui().PushTips(RatePanel, true);
    ui().PushPanel(BattlePanel);
    ui().PushTips(RatePanel, false);
    EXPECT_THAT(calls, ElementsAre("B enter", "R enter"));
    EXPECT_EQ(ui().GetTopPanel(), "BattlePanel(Clone)");
    EXPECT_EQ(ui().CanvasTransform().children().back()->name(), "RatePanel(Clone)");
}

TEST_F(PanelStackTest, ADelayedPushWaitsInScaledTime) {
    ui().PushPanel(FailPanel, 1.5f);
    // Two seconds at scale 0 do not use up any of the 1.5 s delay; 1.6 s at scale 1 then do.
    Time::SetScale(0);
    Wait(2);
    EXPECT_EQ(ui().GetTopObj(), nullptr);
    Time::SetScale(1);
    Wait(1.6f);
    EXPECT_EQ(ui().GetTopPanel(), "FailPanel(Clone)");
}

TEST_F(PanelStackTest, ATapOnTheBackdropPopsAnAutoPopPanel) {
    ui().PushPanel(RatePanel);
    Wait(0.3f);
    TapAt({540, 960});
    // The panel is popped first and told about the tap afterwards.
    EXPECT_THAT(calls, ElementsAre("R enter", "R exit", "R backdrop"));
}

TEST_F(PanelStackTest, AMissingTemplateLeavesTheTopPanelAlone) {
    ui().PushPanel(BattlePanel);
    // The exception must come before the panel on top is paused, otherwise that panel would stay
    // paused with nothing above it.
    EXPECT_THROW(ui().PushPanel(FreeBoxPanel), std::runtime_error);
    EXPECT_THAT(calls, ElementsAre("B enter"));
}

TEST_F(PanelStackTest, ASceneLoadForgetsThePanels) {
    RegisterScene(1, "field", [](GameObject&) {});
    ui().PushPanel(BattlePanel);
    // The old panel may be gone after the load, so this pointer is only compared, never followed.
    const UIBase* before = ui().GetTopObj();
    ui().LoadScene(1);
    Frames();
    EXPECT_EQ(ui().GetUI(BattlePanel), nullptr);
    ui().PushPanel(BattlePanel);
    EXPECT_THAT(ui().stack(), ElementsAre(::testing::Ne(before)));
}

}  // namespace
}  // namespace corvenly
