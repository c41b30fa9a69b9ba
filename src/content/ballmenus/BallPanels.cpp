/*
 * Builds four dialogs of the ball mode and registers them under their prefab paths. Each builder
 * adds its panel component to the root, lays a card over it and stores the card's buttons and
 * texts in the component's fields, which is how the panel's logic gets hold of them. AddCash and
 * AddChoice hold the pieces that several cards share.
 */
#include "content/ballmenus/BallPanels.h"

#include "ballmode/results/FailPanelLittleboll.h"
#include "content/ballmenus/BallHud.h"
#include "content/ballmenus/BallTexts.h"
#include "content/panels/ResultPanels.h"
#include "core/results/SuccessPanelLittleBoll.h"
#include "core/state/GameManager.h"
#include "menus/upgrades/AddMoneyPanle.h"
#include "menus/upgrades/RatePanel.h"

namespace corvenly {
namespace {

constexpr Art kCashPile = "ballmenus/cash_pile";

/// A sum for the upgrade wallet, in a hollow of the card.
kit::Node AddCash(const kit::Node& card, std::string name, kit::Words amount = "0") {
    // Returns the amount's node and not the hollow around it, so that a caller can store it
    // directly as the panel's text. The default "0" stands until the panel writes a sum.
    return card.Well("Cash", 560, 170)
        .Amount(std::move(name), icon::kCash, std::move(amount), 130)
        .Tint(palette::kGreen);
}

// Works on the base class, so the fail panel and the wallet's offer share one set of buttons. The
// free button starts hidden, between the other two.
void AddChoice(const kit::Node& card, AdChoicePanel& panel, TextId yes, TextId no) {
    panel.btn_Yes = card.AdButton("btn_Yes", yes);
    panel.btn_Free = card.Button("btn_Free", text::kFree).Hidden();
    panel.btn_No = card.QuietButton("btn_No", no);
}

void BuildSuccessPanel(GameObject& root) {
    auto& panel = root.Add<SuccessPanelLittleBoll>();
    const kit::Dialog card(root, text::kLevelComplete, Hue::Green);
    card.content().Rays("Rays", 1900, Rgb(0xffc93c)).At(0, 100).Behind();
    AddResultStars(card, panel);
    panel.text_Money = AddCash(card, "text_Money");
    AddCollectButtons(card, panel);
    // Marks without a size, 330 to either side and 420 up. They hang on the root and not on the
    // card, so the card's column doesn't lay them out.
    panel.successPoint1 = kit::Node(root).Group("successPoint1", 0, 0).At(-330, 420);
    panel.successPoint2 = kit::Node(root).Group("successPoint2", 0, 0).At(330, 420);
}

void BuildFailPanel(GameObject& root) {
    auto& panel = root.Add<FailPanelLittleboll>();
    const kit::Dialog card(root, text::kBallsGone, Hue::Red);
    const kit::Node showcase = card.Showcase(340, Hue::Blue);
    showcase.Icon("Shots", kBallShotIcon, 250).At(-140, 8).Bob(8);
    // The number is read while the panel is being built: a value of 20 gives "+20", and a later
    // change doesn't reach this label.
    showcase.Label("Refill", fmt::format("+{}", GameManager::Instance().startBulletNum), 140)
        .Size(320, 180)
        .At(150, 8)
        .Tint(palette::kGold);
    card.Paragraph("Offer", text::kBallReviveNote);
    AddChoice(card, panel, text::kRevive, text::kGiveUp);
}

void BuildOfferPanel(GameObject& root) {
    auto& panel = root.Add<AddMoneyPanle>();
    const kit::Dialog card(root, text::kNeedCash, Hue::Green);
    card.Hero(kCashPile, 260);
    card.Paragraph("Offer", text::kNeedCashNote, 1);
    panel.moneytext = AddCash(card, "moneytext");
    AddChoice(card, panel, text::kGet, text::kNoThanks);
}

void BuildRatePanel(GameObject& root) {
    auto& panel = root.Add<RatePanel>();
    const kit::Dialog card(root, text::kRateTitle, Hue::Pink);
    const kit::Node showcase = card.Showcase(380, Hue::Purple);
    showcase.Icon("Heart", icon::kHeart, 200).At(0, 66).Pulse();
    showcase.Stars("Stars", 120, false, 5).At(0, -92);

    // The question and the thanks are two columns of the same card, each with its own buttons, so
    // the panel can swap one for the other by switching two objects.
    const kit::Node question = card.Column(kit::Dialog::kWidth).Named("RateObj");
    question.Paragraph("Question", text::kRateNote);
    panel.btn_Yes = question.Button("btn_Yes", icon::kStar, text::kRateNow);
    panel.btn_No = question.QuietButton("btn_No", text::kLater);
    panel.RateObj = question;

    const kit::Node thanks = card.Column(kit::Dialog::kWidth).Named("RewardObj");
    thanks.Paragraph("Thanks", text::kRateThanks);
    // Takes the sum from the panel's own constant, so the text follows when that changes. It is
    // fixed, so no reference is kept.
    AddCash(thanks, "Reward", std::to_string(RatePanel::kReward));
    panel.btn_Get = thanks.Button("btn_Get", text::kCollect);
    // Hidden last, once its children are in place; the card opens on the question.
    panel.RewardObj = thanks.Hidden();
}

}  // namespace

void RegisterBallPanels() {
    RegisterTemplate("Prefabs/UI/SuccessPanelLittleBoll", BuildSuccessPanel);
    // The template's name has a small "b" in "Littleboll", like the class, while the path has a
    // capital one. Keep both spellings.
    RegisterTemplate("Prefabs/UI/FailPanelLittleBoll", Template("FailPanelLittleboll", BuildFailPanel));
    RegisterTemplate("Prefabs/UI/AddMoneyPanle", BuildOfferPanel);
    RegisterTemplate("Prefabs/UI/RatePanel", BuildRatePanel);
}

}  // namespace corvenly
