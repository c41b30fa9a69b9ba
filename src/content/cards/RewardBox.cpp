/*
 * Lays out the full-screen panel on which a box opens and its cards come out.
 * `BuildRewardBoxPanel` adds the panel component first, then passes it to one helper for each part
 * of the screen, and the helpers store their nodes in its fields. Nothing moves here: the box, the
 * card and its info tile are placed at their starting points, hidden and shrunk, and empty marks
 * give the places they can move to. The shared height constants keep starts, ends and effects
 * lined up.
 */
#include "content/cards/CardKit.h"
#include "content/cards/Cards.h"
#include "content/theme/Frames.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Slider.h"
#include "framework/ui/mTextAdd.h"
#include "menus/rewards/CardAnimation.h"
#include "menus/rewards/RewardBoxPanel.h"
#include "menus/weapons/WeaponPicture.h"

namespace corvenly {
namespace {

// Heights on the screen, from its middle.
constexpr float kCardY = 440, kInfoY = 30, kBoxY = -400, kMouthY = -311, kTrayY = -762;
constexpr int kTrayCards = 6;

// A group of no size that draws nothing. It lends its position, and its tilt where one is set, to
// whatever moves there.
kit::Node Mark(const kit::Node& screen, const char* name, float x, float y) {
    return screen.Group(name, 0, 0).At(x, y);
}

void AddBox(const kit::Node& screen, RewardBoxPanel& panel) {
    // Everything that belongs to an opened box hangs under this one hidden group, so that
    // switching `openedLook` shows or hides it together.
    const kit::Node light = screen.Group("OpenedLook").Hidden();
    // Centred on `kCardY`, the height of the mark `pos2`, so that the rays surround the card where
    // it ends up and not the box.
    light.Rays("CardRays", 1500, Rgb(0xffe9a8, 0.75f)).At(0, kCardY);
    light.Icon("BoxLight", art::kGlow, 1000).At(0, kBoxY).Tint(palette::kGold.WithAlpha(0.8f));
    light.Confetti("Confetti").At(0, kMouthY);
    light.Sparkles("Glints", 1000, 1400);
    const kit::Node left = light.Picture("CardsLeft", art::kPill, 170, 84).At(370, kBoxY - 90);
    left.Icon("Icon", icon::kCard, 110).At(Anchor::kLeft, 14, 0);
    panel.text_CardsLeft = left.Label("Label", "0", 56).Stretch({66, 4, 16, 4});
    panel.openedLook = light;

    // Starts small near the bottom edge: 520 at a scale of 0.3 is 156 units wide.
    panel.box = screen.Icon("box", boxart::kChestClosed, 520).At(0, -760).Scale(0.3f).Hidden();
    panel.BoxPos1 = Mark(screen, "BoxPos1", -170, 260).Tilt(18);
    panel.BoxPos2 = Mark(screen, "BoxPos2", 60, 420).Tilt(-12);
    panel.BoxPos3 = Mark(screen, "BoxPos3", 0, kBoxY);
    // One `box` node serves both kinds of box, so the panel needs a closed and an open picture for
    // each. The node starts with the closed chest.
    panel.CountTimeBoxClosed = boxart::kChestClosed;
    panel.CountTimeBoxOpened = boxart::kChestOpen;
    panel.freeBoxClosed = boxart::kGiftClosed;
    panel.freeBoxOpened = boxart::kGiftOpen;
    panel.OpenBoxEffect = screen.StarBurst("OpenBoxEffect", 620, true).At(-20, kMouthY).Hidden();
}

void AddCard(const kit::Node& screen, RewardBoxPanel& panel) {
    // Starts at a tenth of its size in the box's mouth, at -311. The mark `pos2` below is at 440,
    // so the way up is 751 units.
    const kit::Node card = screen.Tile("card", Hue::Blue, 780, 540).At(0, kMouthY).Scale(0.1f).Hidden();
    const kit::Node window = card.Group("Window").Stretch({14, 14, 14, 28});
    // Clips the rays, which are 900 wide, to the inside of the tile: 780 - 14 - 14 = 752 units
    // across.
    window.Add<RectMask>();
    window.Rays("Rays", 900, kWhite.WithAlpha(0.65f));
    // The card is the host and is itself a picture, so it takes on the weapon's card face. The
    // picture is 720 wide and, by `kWeaponPictureAspect`, about 334 high.
    AddWeaponPicture(card, 720).At(0, 0);
    const kit::Node kind = card.Label("Kind", text::kPistol, 54).Size(560, 76).At(Anchor::kBottom, 0, 72);
    // Works only after `AddWeaponPicture`, which put the `WeaponPicture` on the card. The pistol
    // text above is a first filling for the label.
    card.Get<WeaponPicture>().kind = kind;
    panel.currentcardName = card.Label("currentcardName", "", font::kTitle).Size(460, 94).At(Anchor::kTop, 0, -66);
    panel.newMark = card.Badge("NewMark", text::kNew).Size(170, 76).Scale(1.5f).At(Anchor::kTopRight, -50, -14);

    panel.card = card.Add<CardAnimation>();
    panel.card->pos2 = Mark(screen, "pos2", 0, kCardY);
}

void AddCardInfo(const kit::Node& screen, RewardBoxPanel& panel) {
    // Waits in the box's mouth with the card, and comes out with it.
    const kit::Node info = screen.Tile("imageinfo", Hue::Cream, 700, 240).At(0, kMouthY).Scale(0.1f).Hidden();
    const kit::Node stats = AddWeaponStats(info, 560, 88).At(0, 56);
    panel.bulletNumber = stats["Bullets"];
    panel.power = stats["Power"];
    const kit::Node meter = AddCardMeter(info, 560, 64).At(14, -40);
    panel.cardSlider = meter;
    panel.currentCardNumber = meter["Held"];
    panel.cardLevelUpNumber = meter["Needed"];
    panel.imageinfo = info.Add<CardInfoTweenControl>();
    panel.imageinfoENDPos = Mark(screen, "imageinfoENDPos", 0, kInfoY);
}

void AddTray(const kit::Node& screen, RewardBoxPanel& panel) {
    const kit::Node tray = screen.Row(130, 6).Named("Tray").At(0, kTrayY);
    for (int i = 0; i < kTrayCards; ++i) {
        // The places start hidden and go into `panel.tray` in row order. Six of them take 6 * 170
        // = 1020 units before the gaps, so a seventh would need narrower tiles.
        const kit::Node place = tray.Tile("Drawn", Hue::Blue, 170, 130).Hidden();
        place.Get<Image>().borderScale = 0.7f;
        AddWeaponPicture(place, 154).At(0, 6);
        panel.tray.push_back(place);
    }
}

/// Stars and coins, for `SetStar` and `SetData`.
void AddLevelResult(const kit::Node& screen, RewardBoxPanel& panel) {
    const kit::Node result = screen.Group("Result").Hidden();
    panel.guang = result.Glow("guang", 900);
    const kit::Node stars = result.Stars("Stars", 200, true);
    panel.array_StarObj = stars.Refs<GameObject>("Star");
    // The bursts are added to the slots, while `array_StarObj` refers to the stars themselves, so
    // a burst does not depend on its star being shown.
    for (const kit::Node& slot : stars.All("Slot")) panel.array_Star.push_back(slot.StarBurst("Burst"));
    panel.text_Money = result.Amount("text_Money", icon::kCoin).At(0, -220);
}

void BuildRewardBoxPanel(GameObject& root) {
    auto& panel = root.Add<RewardBoxPanel>();
    const kit::Node screen = kit::Overlay(root);
    // Added before the rest so that it lies behind everything else on the screen.
    screen.Picture("Stage", boxart::kStage, kScreenWidth, kScreenHeight);
    AddBox(screen, panel);
    screen.Ribbon(text::kRewardBox, Hue::Blue, 760).At(Anchor::kTop, 0, -140);
    AddCardInfo(screen, panel);
    AddCard(screen, panel);
    AddTray(screen, panel);
    AddLevelResult(screen, panel);
    panel.closeHint = screen.Label("CloseHint", text::kTapToContinue, 50).At(0, -885).Pulse().Hidden();
    panel.bg_Btn = screen.Group("bg_Btn").Tappable();
}

}  // namespace

void RegisterRewardBox() {
    RegisterTemplate("Prefabs/UI/RewardBoxPanel", BuildRewardBoxPanel);
}

}  // namespace corvenly
