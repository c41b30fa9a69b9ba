/*
 * Builds the yes-or-no dialog that asks for consent, and registers it under the path of
 * `MaxAskPanel`. The builder lays out the card and stores both buttons in the panel's fields; what
 * an answer does is left to that component.
 */
#include "content/panels/ConsentPanel.h"

#include "content/theme/Frames.h"
#include "framework/services/MaxAskPanel.h"

namespace corvenly {
namespace {

constexpr TextId kTitle{"1190"};
constexpr TextId kQuestion{"1191"};

void BuildConsentPanel(GameObject& root) {
    auto& panel = root.Add<MaxAskPanel>();
    const kit::Dialog card(root, kTitle);
    card.Hero(icon::kShield);
    card.Paragraph("text_Question", kQuestion, 5);
    // Of one size, so that refusing is as easy as agreeing.
    const kit::Node answers = card.Row(150);
    panel.btn_NO = answers.Button("btn_NO", text::kNo, Hue::Blue).Size(360, 150);
    panel.btn_YES = answers.Button("btn_YES", text::kYes).Size(360, 150);
}

}  // namespace

void RegisterConsentPanel() {
    RegisterTemplate("Prefabs/UI/MaxAskPanel", BuildConsentPanel);
}

}  // namespace corvenly
