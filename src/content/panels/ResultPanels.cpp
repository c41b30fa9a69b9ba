/*
 * Builds the dialogs for a won level, for running out of bullets and for refilling the trophies.
 * Each builder adds its panel component first, then fills a card and stores the widgets the
 * component works with in its fields. `AddResultStars` and `AddCollectButtons` take only the
 * `StarPanel` and `CollectPanel` parts of a panel, so that other result cards can share them;
 * `SuccessPanel` serves as both.
 */
#include "content/panels/ResultPanels.h"

#include "content/scenes/MenuTexts.h"
#include "content/theme/Frames.h"
#include "engine/render/ParticleSystem.h"
#include "framework/ui/ButtonPulses.h"
#include "menus/rewards/FailPanel.h"
#include "menus/rewards/SuccessPanel.h"
#include "menus/trophies/RefreshTrophyPanel.h"

namespace corvenly {
namespace {

void BuildSuccessPanel(GameObject& root) {
    auto& panel = root.Add<SuccessPanel>();
    const kit::Dialog card(root, text::kLevelComplete, Hue::Green);
    card.Celebrate();
    AddResultStars(card, panel);

    const kit::Node prizes = card.Row(270);
    const kit::Node coins = prizes.Tile("Coins", Hue::Blue, 330, 270);
    coins.Icon("Icon", icon::kCoinPile, 160).At(0, 42);
    // Starts empty; the amount is set through the panel's field.
    panel.text_Money = coins.Label("text_Money", "", font::kTitle).At(0, -68).Tint(palette::kGold);
    const kit::Node box = prizes.Tile("rewardBox", Hue::Purple, 330, 270);
    box.Icon("Icon", icon::kGift, 160).At(0, 42).Sway();
    box.Label("Label", text::kRewardBoxWon).At(0, -72);
    panel.rewardBox = box;

    AddCollectButtons(card, panel);
}

void BuildFailPanel(GameObject& root) {
    auto& panel = root.Add<FailPanel>();
    const kit::Dialog card(root, text::kOutOfBullets, Hue::Red);
    const kit::Node bullets = card.Showcase(350, Hue::Blue).Group("Bullets").Bob(8);
    // The middle bullet comes last because the icons overlap: it spans 130 to each side, while its
    // neighbours, centred 150 away, reach in to 45. It is also larger and stands higher.
    for (const float side : {-1.0f, 1.0f, 0.0f})
        bullets.Icon("Bullet", icon::kBullet, side == 0 ? 260 : 210).At(side * 150, side == 0 ? 10 : -8);
    card.Paragraph("Offer", text::kReviveOffer, 1);
    panel.btn_Yes = card.AdButton("btn_Yes", text::kRevive);
    // Hidden at first, beside the ad button. Both are stored, so the panel can offer either.
    panel.btn_Free = card.Button("btn_Free", text::kFree).Hidden();
    panel.btn_No = card.QuietButton("btn_No", text::kGiveUp);
}

void BuildRefreshTrophyPanel(GameObject& root) {
    auto& panel = root.Add<RefreshTrophyPanel>();
    const kit::Dialog card(root, text::kRecharge, Hue::Purple);
    card.Hero(icon::kTrophy).Icon("Mark", icon::kRefresh, 130).At(130, -70);
    card.Paragraph("Offer", text::kRechargeOffer);
    panel.btn_AD = card.AdButton("btn_AD", text::kRecharge);
    panel.btn_No = card.QuietButton("btn_No", text::kNoThanks);
}

}  // namespace

kit::Node AddResultStars(const kit::Node& card, StarPanel& panel) {
    const kit::Node stars = card.Stars("Stars", 220, true);
    // Star and burst of a slot are added in the same pass, so an index means the same slot in both
    // arrays. The star itself starts hidden, while its slot stays in view.
    for (const kit::Node& slot : stars.All("Slot")) {
        slot["Star"].Hidden().Add<ButtonScale1>();
        panel.array_StarObj.push_back(slot["Star"]);
        panel.array_Star.push_back(slot.StarBurst("Burst", 420));
    }
    // The light belongs to the row of stars but lies behind it, and it stays hidden until the
    // panel shows it.
    panel.guang = stars.Glow("guang", 640).Behind().Hidden();
    return stars;
}

void AddCollectButtons(const kit::Node& card, CollectPanel& panel) {
    const kit::Node doubled = card.AdButton("btn_Double", text::kDouble);
    doubled.Badge("Badge", "x2");
    panel.btn_Double = doubled;
    panel.btn_Get = card.Button("btn_Get", text::kCollect);
}

void RegisterResultPanels() {
    RegisterTemplate("Prefabs/UI/SuccessPanel", BuildSuccessPanel);
    RegisterTemplate("Prefabs/UI/FailPanel", BuildFailPanel);
    RegisterTemplate("Prefabs/UI/RefreshTrophyPanel", BuildRefreshTrophyPanel);
}

}  // namespace corvenly
