/*
 * Lays out the screens that offer coins, two of them round a wheel, and connects their controls to
 * the scripts that run them. One helper builds the wheel for both the lucky panel and the menu's
 * offer, and returns the turning face, from which the caller collects the sector labels. The two
 * panels are registered as templates, while the offer is built straight under a given node and
 * starts hidden.
 */
#include "content/wheels/Wheels.h"

#include "content/theme/Frames.h"
#include "framework/ui/UIEventListener.h"
#include "menus/rewards/LuckyWheelPanel.h"
#include "menus/rewards/OnlineRevenuePanel.h"
#include "menus/rewards/RewardWheel.h"

namespace corvenly {
namespace {

constexpr TextId kPrizeWheel{"1552"};
constexpr TextId kLuckyWheel{"1553"};
constexpr TextId kSpinAgain{"1554"};
constexpr TextId kRevenueHint{"1555"};

// The stand, rim, pointer and title are placed from this height, the pointer at 130 + 440 = 570.
// The buttons have fixed heights and do not follow it.
constexpr float kWheelY = 130;
// Sector indices from 0. They change only the look, so the prize at the same index has to be the
// big one.
constexpr int kMenuJackpot = 1, kLuckyJackpot = WheelSpin::kSectors - 1;

/// A titled wheel on its stand. Returns the face that turns, with a label "Value" on each sector.
kit::Node AddWheel(const kit::Node& screen, TextId title, Hue ribbon, int jackpot) {
    screen.Rays("Rays", 1800, Rgb(0xffc93c)).At(0, kWheelY);
    screen.Picture("Stand", "wheel/stand", 620, 300).At(0, kWheelY - 472);
    const kit::Node face = screen.Icon("Wheel", "wheel/face", 840).At(0, kWheelY);
    face.Add<Unmirrored>();  // its sectors are painted on the face
    for (int i = 0; i < WheelSpin::kSectors; ++i) {
        // The extra half centres the content in its sector: sector 0 is tilted by half a sector,
        // sector 1 by one and a half.
        const kit::Node sector = face.Group("Sector").Tilt(-(float(i) + 0.5f) * WheelSpin::kSectorDegrees);
        const kit::Node value = sector.Label("Value", "", 68).Size(240, 90).At(0, 305);
        if (i == jackpot) value.Tint(palette::kGold);
        sector.Icon("Coins", i == jackpot ? icon::kCoinPile : icon::kCoin, i == jackpot ? 130 : 100).At(0, 200);
    }
    // Hung from the screen and not from the face, so the rim and pointer stay still while the face
    // turns.
    screen.Icon("Rim", "wheel/rim", 960).At(0, kWheelY);
    screen.Icon("Pointer", "wheel/pointer", 170).At(0, kWheelY + 440);
    screen.Ribbon(title, ribbon, 860).At(0, kWheelY + 610);
    return face;
}

void BuildLuckyWheelPanel(GameObject& root) {
    auto& panel = root.Add<LuckyWheelPanel>();
    panel.AutoPop = true;
    const kit::Node screen = kit::Overlay(root);
    const kit::Node face = AddWheel(screen, kLuckyWheel, Hue::Pink, kLuckyJackpot);
    panel.tr_Wheel = face;
    panel.list_WheelText = face.Refs<Text>("Value");
    const kit::Node buttons = screen.Row(150).At(0, -590);
    panel.btn_Again = buttons.Button("btn_Again", icon::kRefresh, kSpinAgain, Hue::Blue).Size(480, 150);
    panel.btn_AD = buttons.AdButton("btn_AD", text::kCollect).Size(480, 150);
    const kit::Node refuse = screen.QuietButton("btn_No", text::kNoThanks).At(0, -760);
    UIEventListener::GET(refuse.object()).OnClick.Add(&panel, &UIBase::PopSelf);
}

void BuildOnlineRevenuePanel(GameObject& root) {
    auto& panel = root.Add<OnlineRevenuePanel>();
    const kit::Dialog card(root, text::kOnlineRevenue, Hue::Purple);
    card.Hero(icon::kCoinPile, 280, Hue::Blue);
    panel.text_Money = card.Amount("text_Money", icon::kCoin, "0", 130);
    card.Paragraph("Hint", kRevenueHint);
    const kit::Node doubled = card.AdButton("btn_AD", text::kDouble);
    doubled.Badge("Badge", "x2");
    panel.btn_AD = doubled;
    panel.btn_No = card.QuietButton("btn_No", text::kCollect);
}

}  // namespace

RewardWheel& BuildWheelOffer(const kit::Node& popUps) {
    const kit::Node root = popUps.Group("RewardWheel");
    auto& wheel = root.Add<RewardWheel>();
    const kit::Node offer = root.Group("_rewards").Hidden();
    wheel._rewards = offer;
    const kit::Node screen = kit::Overlay(offer.object());
    // The backdrop is looked up under its first name, so this has to follow the overlay that makes
    // it.
    wheel._imageBG = offer["Backdrop"].Named("_imageBG");

    const kit::Node face = AddWheel(screen, kPrizeWheel, Hue::Red, kMenuJackpot);
    wheel._imageDraw = face;
    const std::vector<Ref<Text>> values = face.Refs<Text>("Value");
    // Label and prize are paired by index, so the labels must come in sector order and the table
    // needs an entry for each.
    for (size_t i = 0; i < values.size(); ++i) values[i]->SetText(std::to_string(RewardWheel::kPrizes[i].coins));

    // What the spin won, over the wheel's hub until the offer closes.
    const kit::Node prize = screen.Picture("prize", kit::ButtonArt(Hue::Yellow), 600, 190).At(0, kWheelY).Hidden();
    prize.StarBurst("Burst", 700, true);
    const kit::Node amount = prize.Amount("Amount", icon::kCoin, "", 120).Stretch({30, 20, 30, 40});
    wheel.prize = prize;
    wheel.prizeText = amount["Label"];

    // One parent for both buttons, so that the script can reach them through a single reference.
    const kit::Node choices = screen.Group("choices");
    wheel.choices = choices;
    wheel.btn_Double1 = choices.AdButton("btn_Double1", text::kSpin).At(0, -590);
    const kit::Node refuse = choices.QuietButton("btn_NoSpin", text::kNoThanks).At(0, -760);
    UIEventListener::GET(refuse.object()).OnClick.Add(&wheel, &RewardWheel::image_BGClick);
    return wheel;
}

void RegisterCoinPanels() {
    RegisterTemplate("Prefabs/UI/LuckyWheelPanel", BuildLuckyWheelPanel);
    RegisterTemplate("Prefabs/UI/OnlineRevenuePanel", BuildOnlineRevenuePanel);
}

}  // namespace corvenly
