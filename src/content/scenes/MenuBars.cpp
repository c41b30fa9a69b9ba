/*
 * Assembles the menu hub, its top bar and its tab bar out of kit nodes, and stores each widget in
 * the hub's fields as it is made. `BuildHub` has to come first, since the other builders write
 * into the hub it returns. `BuildHeaderBar` then sets `hub.header`, through which the two plates
 * and the coin counter store their labels. `BuildTabBar` reads the hub's page list and gives each
 * tab a component that follows its page. `AddButtonHub` closes the sequence by copying the
 * finished widgets into a second hub.
 */
#include "content/scenes/MenuBars.h"

#include "content/panels/Feedback.h"
#include "content/ranking/RankingPanels.h"
#include "content/wheels/Wheels.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Layout.h"
#include "framework/ui/FlyWords.h"
#include "framework/ui/LayoutElementTween.h"
#include "framework/ui/MainButtonTween.h"
#include "menus/hub/MenuHeader.h"
#include "menus/hub/UIController.h"
#include "menus/rewards/RewardWheel.h"

namespace corvenly {
namespace {

constexpr float kPlateY = 12;  // the header's lip takes its foot
constexpr float kPlateHeight = 80;

/// Swaps a tab's two faces as its page comes and goes.
class TabLook final : public Component {
public:
    Ref<GameObject> page, resting, lit;

private:
    void LateUpdate() override {
        // The look is derived from the page in every frame, so whatever switches a page needs no
        // call to its tab. It reads the page's own flag, not that of its parents: a tab stays lit
        // if the whole page layer is hidden.
        lit->SetActive(page->activeSelf());
        resting->SetActive(!page->activeSelf());
    }
};

/// A bar whose pivot is on an edge of the screen.
kit::Node AddBar(const MainSceneBase& base, std::string name, Vec2 edge, float height) {
    return base.canvas.bars.Group(std::move(name), kScreenWidth, height).Pivot(edge).At(edge, 0, 0);
}

// Builds one tab with both faces stacked, the lit one hidden until `TabLook` has run. `bar` must
// already carry a `MainButtonTween`, because the tab enters itself there; tabs therefore stand in
// that list in the order of the calls. The child names matter too: `BuildTabBar` finds "Highlight"
// and "Resting" by them.
kit::Node AddTab(const kit::Node& bar, std::string name, Art picture, TextId title, const Ref<GameObject>& page) {
    const kit::Node tab = bar.Group(std::move(name), kScreenWidth / HubWidgets::kHomePages, 122).Tappable();
    tab.Add<LayoutElement>();
    tab.Add<LayoutElementTween>();
    bar.Get<MainButtonTween>().items.push_back(tab);

    // The faces reach above the tab's own height, which the bar sets.
    const kit::Node resting = tab.Group("Resting").Stretch({0, -38, 0, 0}).Skin(art::kTab).Solid();
    resting.Icon("Icon", picture, 112).At(0, -4);
    const kit::Node lit = tab.Group("Lit").Stretch({0, -20, 0, 0}).Skin(art::kTabSelected).Solid().Hidden();
    lit.Icon("Highlight", art::kGlow, 220).At(Anchor::kTop, 0, -56).Hidden();
    lit.Icon("Icon", picture, 136).At(Anchor::kTop, 0, -52);
    lit.Label("Label", title, font::kSmall).At(Anchor::kBottom, 0, 32).Size(220, 48);

    auto& look = tab.Add<TabLook>();
    look.page = page;
    look.resting = resting;
    look.lit = lit;
    return tab;
}

}  // namespace

UIController& BuildHub(const MainSceneBase& base) {
    auto& hub = base.canvas.canvas.Add<UIController>();
    const kit::Node effects = base.canvas.effects;

    hub.Guang = effects.Glow("Guang", 1000).Hidden();
    hub.rawImage_Trophy = effects.View("rawImage_Trophy", 460, 460).Scale(0);

    hub.item_AddMoneyTween = CoinBurstTemplate();
    hub.tr_AddMoneyPanel = effects.Group("tr_AddMoneyPanel");
    // Lies 100 units in from the right edge and 100 above the top one, so coins leave the screen
    // in a mode without a counter. `AddCoinCounter` overwrites the field.
    hub.flyPos = effects.Group("CoinsExit", 0, 0).At(Anchor::kTopRight, -100, 100);  // until there is a counter
    hub.text_AddMoneyTween = effects.Label("text_AddMoneyTween", "", font::kTitle).Tint(palette::kGold).Hidden();
    hub.moneyflywords = kit::Node(effects.object().AddChild(FlyWordsTemplate())).Named("moneyflywords");
    hub.bulletflywords = kit::Node(effects.object().AddChild(FlyWordsTemplate())).Named("bulletflywords");
    hub.JuHuaPanel = effects.object().AddChild(SpinnerTemplate());
    hub.list_County = Flags();
    hub.wheel = BuildWheelOffer(base.canvas.popUps);
    return hub;
}

kit::Node BuildHeaderBar(const MainSceneBase& base, UIController& hub) {
    const kit::Node bar = AddBar(base, "tr_UpPanel", Anchor::kTop, kit::kHeaderHeight).Skin(art::kHeader).Solid();
    hub.tr_UpPanel = bar;
    // The plates and the counter write through this field, so none of them can be built before the
    // bar.
    hub.header = bar.Add<MenuHeader>();
    return bar;
}

kit::Node AddPlayerPlate(const kit::Node& bar, UIController& hub) {
    const kit::Node plate = bar.Group("btn_PlayerInfo", 380, 130).At(Anchor::kLeft, 208, kPlateY).Tappable();
    hub.btn_PlayerInfo = plate;
    const kit::Node pill = plate.Picture("Pill", art::kPill, 350, kPlateHeight).At(15, 0);
    // The left inset clears the flag. The pill begins 30 units into the plate, so the text begins
    // at 126, while the flag, 112 wide around 58, ends at 114.
    hub.header->text_PlayerName = pill.Label("text_PlayerName", "", 40).Stretch({96, 4, 22, 4});
    // A long name shrinks a little, then gives up its end to an ellipsis rather than become too small to read.
    hub.header->text_PlayerName->style.minScale = 0.75f;
    hub.header->text_PlayerName->style.ellipsis = true;
    hub.header->image_Country = plate.Icon("image_Country", icon::kGlobe, 112).At(Anchor::kLeft, 58, 0);
    return plate;
}

kit::Node AddRankPlate(const kit::Node& bar, UIController& hub) {
    const kit::Node plate = bar.Group("btn_Rank", 320, 130).At(Anchor::kLeft, 570, kPlateY).Tappable();
    hub.btn_Rank = plate;
    // The counter's label is found by its kit name and then renamed, so a later lookup has to use
    // "text_Rank".
    hub.header->text_Rank = plate.Counter("Pill", icon::kRank, 290).At(15, 0)["Label"].Named("text_Rank");
    return plate;
}

kit::Node AddCoinCounter(const kit::Node& bar, UIController& hub) {
    // The label is laid out larger by this factor and scaled down by its inverse, so at rest it
    // measures 180 x 72 in the counter again. Font, width and height must all keep the factor, or
    // the text no longer fits its box.
    constexpr float kEnlarged = 1 / MenuHeader::kMoneyRestScale;
    // The pill covers 304 to 18 units from the bar's right edge. The coin, centred 24 inside the
    // pill's left end, reaches out to 332, which stays within the 340 units set aside for the
    // counter.
    const kit::Node counter = bar.Picture("Coins", art::kPill, 286, kPlateHeight).At(Anchor::kRight, -161, kPlateY);
    hub.flyPos = counter.Icon("flyPos", icon::kCoin, 104).At(Anchor::kLeft, 24, 0);
    hub.header->text_Money = counter.Label("text_Money", "", font::kBody * kEnlarged)
                                 .Size(180 * kEnlarged, 72 * kEnlarged)
                                 .At(29, 0)
                                 .Scale(MenuHeader::kMoneyRestScale);
    return counter;
}

void BuildTabBar(const MainSceneBase& base, UIController& hub) {
    const kit::Node bar = AddBar(base, "tr_DownPanel", Anchor::kBottom, kit::kTabBarHeight);
    hub.tr_DownPanel = bar;
    bar.Picture("Foot", "", kScreenWidth, 140).At(Anchor::kBottom, 0, 70).Tint(palette::kInk).Solid();
    const kit::Node tabs = bar.Group("Tabs");
    tabs.Add<RowLayout>().align = Anchor::kBottom;
    // Both components go on before the first `AddTab`, which looks up the tween on this node.
    tabs.Add<MainButtonTween>().speed = 14;

    // The indices fix the order of the list: shop, trophies, stages, weapons, settings. Whoever
    // fills it must keep that order and provide all five entries, or a tab lights up for another
    // tab's page.
    const auto& pages = hub.list_HomePanel;
    const kit::Node shop = AddTab(tabs, "btn_Shop", icon::kShop, text::kShop, pages[0]);
    hub.btn_Trophy = AddTab(tabs, "btn_Trophy", icon::kTrophy, text::kTrophies, pages[1]);
    const kit::Node stages = AddTab(tabs, "btn_Stage", icon::kTarget, text::kStages, pages[2]);
    const kit::Node weapons = AddTab(tabs, "btn_Weapon", icon::kWeapon, text::kWeapons, pages[3]);
    hub.btn_Setting = AddTab(tabs, "btn_Setting", icon::kGear, text::kSettings, pages[4]);

    hub.btn_Shop = shop;
    hub.btn_Stage = stages;
    hub.btn_Weapon = weapons;
    hub.select_Shop = shop["Highlight"].Named("select_Shop");
    hub.select_Stage = stages["Highlight"].Named("select_Stage");
    hub.select_Weapon = weapons["Highlight"].Named("select_Weapon");
    // The stage tab starts highlighted, to agree with `AddHomePage`, which leaves the stage page
    // as the one that is not hidden.
    hub.select_Stage->SetActive(true);
    hub.redpoint1 = weapons["Resting"].RedDot("redpoint1").At(Anchor::kTopRight, -34, -26);
    hub.redpoint2 = shop["Resting"].RedDot("redpoint2").At(Anchor::kTopRight, -34, -26);
}

void AddButtonHub(const MainSceneBase& base, const UIController& hub) {
    auto& buttons = base.canvas.canvas.Add<UIControllerLittleBoll>();
    // Copies just the `HubWidgets` part, as it stands at this moment. A widget that the singleton
    // is given afterwards does not reach this hub, and the binding below needs the fields already
    // filled.
    static_cast<HubWidgets&>(buttons) = hub;
    buttons.BindOtherTabs();
}

}  // namespace corvenly
