/*
 * Builds the HUD of the ball mode and registers it as a template. BuildBallHud puts the panel
 * component on the root first, because the helpers after it hang their widgets on one shared
 * content node and store references to them in that component's fields. Through those fields the
 * game code reaches the widgets. Siblings are drawn in the order of their creation, so the calls
 * run from the gauges at the back to the back button in front. Parts that wait for their moment,
 * such as the tip, the offer and the lottery, are built hidden.
 */
#include "content/ballmenus/BallHud.h"

#include "ballmode/field/SpwanLittleBoll_2D.h"
#include "ballmode/hud/AddBulletTween.h"
#include "ballmode/hud/BattlePanelLittleBoll.h"
#include "ballmode/hud/StartOffer.h"
#include "ballmode/lottery/RewardRobot.h"
#include "content/ballmenus/BallTexts.h"
#include "content/ballmenus/LotteryMachine.h"
#include "content/panels/BattleHud.h"
#include "engine/animation/Animator.h"

namespace corvenly {
namespace {

// The gauges keep to the top corners; the cannon hangs between them.
constexpr float kFirstRow = -84, kSecondRow = -200;

// Finds the parts that a counter makes by their names, "Icon" and "Label", and renames them after
// the panel's fields.
void AddSupplies(const kit::Node& hud, BattlePanelLittleBoll& panel) {
    const kit::Node shots = hud.Counter("Shots", kBallShotIcon, 190).At(Anchor::kTopLeft, 270, kFirstRow);
    panel.bulletImage = shots["Icon"].Named("bulletImage");
    panel.bulletNumText = shots["Label"].Named("bulletNumText");
    panel.bulletNumText->style = kit::Lettering(56);
    const kit::Node wallet = hud.Counter("Wallet", icon::kCash, 300).At(Anchor::kTopLeft, 215, kSecondRow);
    panel.moneyText = wallet["Label"].Named("moneyText");
}

// Keeps the stone badge and its figure as children of the bar, so that moving the bar moves them
// along.
void AddProgress(const kit::Node& hud, BattlePanelLittleBoll& panel) {
    const kit::Node bar = hud.Bar("Progress", Hue::Green, 310, 72).At(Anchor::kTopRight, -180, kFirstRow);
    panel.stonesilderiamge = bar["Fill"].Named("stonesilderiamge");
    // The share and its sign read "40 %" in every language.
    const kit::Node share = bar.Group("Share");
    share.Add<Unmirrored>();
    panel.stonePersentText = share.Label("stonePersentText", "0").Size(100, 60).At(-20, 0).Align(Anchor::kRight);
    share.Label("Percent", "%", font::kSmall).Size(50, 50).At(54, -3);
    const kit::Node stone = bar.Icon("Stone", pieceart::kStones[0], 100).At(Anchor::kLeft, 14, 0);
    // The badge starts hidden, and its label is stretched inside it, so showing or hiding the
    // badge takes the figure with it.
    const kit::Node left = stone.Picture("stonesLeft", kit::RoundArt(Hue::Red), 64, 64).At(-30, -34).Hidden();
    panel.stonesLeft = left;
    panel.stonesLeftText = left.Label("stonesLeftText", "0", font::kSmall).Stretch({4, 8, 4, 8});
    const kit::Node shelf =
        hud.Picture("Shelf", kit::ButtonArt(Hue::Cream), 310, 116).At(Anchor::kTopRight, -190, kSecondRow);
    panel.neededgotstars = shelf.Stars("Stars", 86).At(0, 8).Refs<GameObject>("Star");
}

/// Holds its animation back until the cannon may fire.
class CuedByPlay : public Component {
public:
    // Both callbacks dereference this, so it has to be set before the component's object is first
    // activated.
    Ref<GameObject> animation;

private:
    // Runs at each activation, so a tip shown a second time starts hidden again instead of
    // flashing up before the first Update.
    void OnEnable() override { animation->SetActive(false); }
    // Polls the flag each frame. The component sits on the parent of the object that it switches:
    // on that object itself it would get no more updates once it had switched it off.
    void Update() override { animation->SetActive(SpwanLittleBoll_2D::Instance().gamestart); }
};

/// How to play, in the sky above the pile, from the moment that a tap does something.
kit::Node AddReadyTip(const kit::Node& hud) {
    // Hidden before CuedByPlay is added, so that OnEnable can't run while its reference is still
    // empty.
    const kit::Node ready = hud.Group("gameObject_ReadyTween").Hidden();
    const kit::Node animation = ready.Group("Animation");
    ready.Add<CuedByPlay>().animation = animation;
    const kit::Node tip = animation.Picture("Tip", art::kToast, 840, 170).At(0, 480).Scale(0);
    tip.Icon("Hand", icon::kHand, 120).At(Anchor::kLeft, 96, 6).Pulse(0.12f);
    tip.Label("Label", text::kTapToFire).Wrap().Stretch({170, 16, 40, 26});
    // Key times are fractions of the state's length of 3: the tip starts to grow at 0.24,
    // overshoots to 1.08 at 0.42, rests at full size from 0.54 to 2.79 and is gone at 3. The
    // closing event then switches off the whole group, not just the tip. It captures the
    // GameObject, since the local node handle is gone by the time it fires.
    animation.Add<Animator>()
        .AddState("Show", 3)
        .Scale(tip.object(), {{0.08f, Vec3(0)}, {0.14f, Vec3(1.08f)}, {0.18f, Vec3(1)}, {0.93f, Vec3(1)}, {1, Vec3(0)}})
        .Event(1, [&object = ready.object()] { object.SetActive(false); });
    return ready;
}

// One row of the start offer. The first field is the name of the row's object, not a caption.
struct Bonus {
    const char* button;
    Art picture;
    TextId title, note;
    Hue hue;
    const char* count;  ///< null for a single piece
};

/// The words of a bonus fill the room between its picture and its video button.
constexpr float kBonusTextWidth = 392, kBonusTextX = 14;

// The row itself is what gets tapped; the yellow video sign is a plain picture on it.
// AddStartOffer looks up the children "Note" and "Video" by these names, so renaming them here
// breaks the funnel's row.
kit::Node AddBonus(const kit::Node& card, const Bonus& bonus) {
    const kit::Node row = card.Tile(bonus.button, bonus.hue, kit::Dialog::kInnerWidth, 220).Tappable();
    row.Icon("Light", art::kGlow, 270).At(Anchor::kLeft, 118, 8);
    const kit::Node picture = AddPiecePicture(row, bonus.picture, 160).At(Anchor::kLeft, 118, 8);
    if (bonus.count) picture.Label("Count", bonus.count).Tint(palette::kGold).At(54, -56);
    row.Label("Title", bonus.title, 54).Size(kBonusTextWidth, 70).At(kBonusTextX, 56).Align(Anchor::kLeft);
    row.Label("Note", bonus.note, 34).Wrap().Size(kBonusTextWidth, 96).At(kBonusTextX, -30).Align(Anchor::kTopLeft);
    const kit::Node video = row.Picture("Video", kit::ButtonArt(Hue::Yellow), 144, 140).At(Anchor::kRight, -98, 6);
    video.Icon("Icon", icon::kAd, 92).At(0, 10);
    return row;
}

// Fills the fields of a StartOffer that lives outside the hidden layer built here.
void AddStartOffer(const kit::Node& hud, StartOffer& offer) {
    const kit::Node layer = hud.Group("StartADRewardPanel").Hidden();
    const kit::Dialog card(layer.object(), text::kPickBonus, Hue::Purple);
    layer.Tint(palette::kDim.WithAlpha(0.5f));
    // Lets the card's content be faded or closed to input as one piece.
    card.content().Add<CanvasGroup>();
    offer.StartADRewardPanel = layer;
    offer.ADRandomRewards = card.content().Named("ADRandomRewards");

    offer.GetZHAYAOButton = AddBonus(card, {"GetZHAYAOButton", pieceart::kDynamite, text::kBonusDynamite,
                                            text::kBonusDynamiteNote, Hue::Blue, "x4"});
    const kit::Node funnel = AddBonus(card, {"GetMoveZHALANButton", pieceart::kFunnel, text::kBonusFunnel,
                                             text::kBonusFunnelNote, Hue::Purple, nullptr});
    offer.GetMoveZHALANButton = funnel;
    offer.funnelNote = funnel["Note"];
    offer.funnelVideo = funnel["Video"];
    // Takes the same box as the row's usual note, 392 by 96 at the same place, so the two texts
    // are alternatives and can't be read together. Move or resize both or neither.
    offer.noFunnelNote = funnel.Label("NoFunnel", text::kNoFunnelHere, 34)
                             .Wrap()
                             .Size(kBonusTextWidth, 96)
                             .At(kBonusTextX, -30)
                             .Align(Anchor::kTopLeft)
                             .Tint(palette::kGold);
    offer.GetBINGGANButton = AddBonus(card, {"GetBINGGANButton", pieceart::kBiscuit, text::kBonusBiscuits,
                                             text::kBonusBiscuitsNote, Hue::Pink, "x4"});
    offer.closeStartADPanelButton = card.Button("closeStartADPanelButton", icon::kPlay, text::kStart);
}

void BuildBallHud(GameObject& root) {
    auto& panel = root.Add<BattlePanelLittleBoll>();
    const kit::Node hud = kit::Screen(root).Group("Frame").Group("Content");
    AddSupplies(hud, panel);
    AddProgress(hud, panel);
    const kit::Node score = hud.Group("ScoreWidgets").At(0, -260).Hidden();
    AddScoreWidgets(score, panel);
    panel.scoreWidgets = score;
    panel.gameObject_ReadyTween = AddReadyTip(hud);

    // Sits on the root, which stays active while the offer's own layer is hidden.
    panel.startOffer = root.Add<StartOffer>();
    AddStartOffer(hud, *panel.startOffer);
    // The returned component sits on the cabinet, so the panel's Yaojiangji is the cabinet and not
    // the dimmed layer around it. The layer is what starts hidden, and activating the cabinet
    // alone would not make it visible.
    const RewardRobot& machine = AddLotteryMachine(hud);
    panel.Yaojiangji = machine.object();
    panel.closeYAOJIANGJIButton = machine.closeButton;

    // Added after the lottery and before the back button, so the banner covers the one and stays
    // behind the other.
    panel.gameObject_FinishTween = AddFinishBanner(hud, panel);
    // In front of the offer and the lottery, so that a level can be left at any moment.
    panel.btn_Back = hud.IconButton("btn_Back", icon::kBack, Hue::Blue, 116).At(Anchor::kTopLeft, 76, kFirstRow);
}

}  // namespace

// Returns the icon, with the fuse figure as its child, so a caller that moves or scales the icon
// moves the figure too.
kit::Node AddPiecePicture(const kit::Node& parent, Art piece, float size) {
    const kit::Node picture = parent.Icon("Picture", piece, size);
    // The figure grows with the picture: a bonus picture of 160 gets lettering of 44.8, a reel
    // symbol of 88 gets 24.64.
    if (piece == pieceart::kCrossBomb || piece == pieceart::kDynamite || piece == pieceart::kMine)
        picture.Label("Fuse", "3", size * 0.28f).Plain(kWhite);
    return picture;
}

// One template inside another: building the burst hands its component a second template, from
// which single shot icons of size 96 can be made.
Template ShotBurstTemplate() {
    return {"item_AddBulletTween", [](GameObject& root) {
                kit::Node(root).Add<AddBulletTween>().item_Money =
                    Template("item_Shot", [](GameObject& shot) { kit::Node(shot).Size(96).Skin(kBallShotIcon); });
            }};
}

void RegisterBallHud() {
    RegisterTemplate("Prefabs/UI/BattlePanelLittleBoll", BuildBallHud);
}

}  // namespace corvenly
