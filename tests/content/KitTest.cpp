/*
 * Builds a sample dialog from the kit's parts, shows it through UIManager on a real canvas and
 * measures where things land on the screen. The fixture owns the canvas layers, and ShowOffer puts
 * the dialog among the pop-ups and returns its card, from which the tests reach rows by name.
 * Further tests cover toasts, which must stay in front without catching taps, and the coin burst,
 * which runs unaided.
 */
#include "content/panels/Feedback.h"
#include "content/theme/Frames.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/UiQueries.h"
#include "framework/save/SaveData.h"
#include "framework/ui/TipsPanel.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/mTextAdd.h"
#include "menus/settings/SettingPanel.h"
#include "support/EngineTest.h"

namespace corvenly {
namespace {

// The order of these calls is the order from top to bottom that the stacking test expects.
void BuildOffer(GameObject& root) {
    root.Add<UIBase>();
    const kit::Dialog card(root, text::kOnlineRevenue);
    card.Hero(icon::kCoinPile);
    card.Paragraph("text_Note", text::kAdNotReady);
    card.Amount("text_Money", icon::kCoin);
    card.AdButton("btn_AD", text::kDouble);
    card.QuietButton("btn_No", text::kRetry);
    card.CloseButton();
}

Rect Box(kit::Node node) {
    return ScreenRect(node.rect());
}

class KitTest : public EngineTest {
protected:
    // The template has to be registered before the push, which looks the panel up by its type. The
    // wait lets the card settle before it is measured.
    kit::Node ShowOffer() {
        RegisterTemplate("Prefabs/UI/OnlineRevenuePanel", BuildOffer);
        UIManager::Instance().PushPanel(UIPanelType::OnlineRevenuePanel);
        Wait(0.3f);
        return layers.popUps["Card"];
    }

    // Built anew for each test, after the EngineTest base is ready.
    kit::CanvasLayers layers = kit::BuildCanvas(GameObject::Create("Root"));
};

TEST_F(KitTest, ADialogStacksItsRowsInsideItsCardAndCoversThePage) {
    layers.pages.Button("btn_Play", text::kPlay).At(0, -860);
    const kit::Node card = ShowOffer();

    // Screen y grows upwards, so each row's top may not exceed the bottom of the one above. A row
    // from 300 to 400 lowers the ceiling to 300 for the next.
    float ceiling = Box(card["Awning"]).min.y;
    for (const char* row : {"Showcase", "text_Note", "text_Money", "btn_AD", "btn_No"}) {
        const Rect box = Box(card[row]);
        EXPECT_LE(box.max.y, ceiling) << row;
        // Clipping to the card leaves a box unchanged only if it lies wholly inside.
        EXPECT_EQ(box.Clipped(Box(card)), box) << row;
        ceiling = box.min.y;
    }
    for (const char* button : {"btn_AD", "btn_No", "btn_Close"}) EXPECT_TRUE(FindTapPoint(button)) << button;
    EXPECT_EQ(FindTapPoint("btn_Play").status, TapPoint::Covered);
}

TEST_F(KitTest, LabelsFitInEveryLanguageAndIconsStayBesideThem) {
    const kit::Node card = ShowOffer();
    card["text_Money"].Get<Text>().SetText("1234567890123");
    for (const SettingPanel::Language& language : SettingPanel::kLanguages) {
        SaveData::Instance().language = language.code;
        // The labels were filled before the language changed, so they are set again, and frames
        // run before anything is measured.
        for (mTextAdd* label : card.object().GetAllInChildren<mTextAdd>()) label->SetValue();
        Frames();
        for (const Text* label : VisibleTexts()) {
            EXPECT_FALSE(label->overflows()) << label->text();
            EXPECT_EQ(label->missingGlyphs(), 0) << label->text();
        }
        for (const kit::Node pair : {card["text_Money"], card["btn_AD"]}) {
            // The outer edges get one unit of slack, but the icon and its label may not overlap at
            // all.
            EXPECT_GE(Box(pair["Icon"]).min.x, Box(pair).min.x - 1);
            EXPECT_LE(Box(pair["Icon"]).max.x, Box(pair["Label"]).min.x);
            EXPECT_LE(Box(pair["Label"]).max.x, Box(pair).max.x + 1);
        }
    }
}

TEST_F(KitTest, AToastShowsInFrontOfPanelsMadeAfterItAndTakesNoTaps) {
    RegisterFeedback();
    UIManager::Instance().PushTips(UIPanelType::TipsPanel, false);
    ShowOffer();
    // The dialog was added after the first toast and would lie over it; this second push must
    // bring the toast to the end of the children, which is drawn last.
    UIManager::Instance().PushTips(UIPanelType::TipsPanel, false);
    Wait(0.5f);

    const kit::Node toast = layers.popUps["TipsPanel(Clone)"];
    EXPECT_EQ(&toast.object(), layers.popUps.object().children().back());
    // The hit is dereferenced, so something must lie beneath the toast; the open dialog provides
    // it.
    EXPECT_FALSE(HitTest(Box(toast).center())->IsUnder(toast.object()));
}

TEST_F(KitTest, ABurstThatIsNeverStartedSpoutsCoinsAndFreesItself) {
    GameObject& burst = Instantiate(CoinBurstTemplate(), &layers.effects.object());
    Wait(0.3f);
    EXPECT_GT(burst.GetInChildren<ParticleSystem>()->particleCount(), 0);
    // Makes 1.5 seconds in all since the burst was created.
    Wait(1.2f);
    EXPECT_FALSE(burst.activeSelf());
}

}  // namespace
}  // namespace corvenly
