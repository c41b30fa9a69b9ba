/*
 * Builds the ball mode's arena, its stage page and the menus around it. The arena and the hub come
 * first, and the helpers then add widgets to a page and store them in the hub's fields. The stage
 * page stacks the level carousel, the parade of balls, the wallet and the upgrade shop. Widgets
 * are partly found again by name, so the names given while building must match the lookups.
 */
#include "content/scenes/BallScene.h"

#include "ballmode/field/Banners.h"
#include "ballmode/field/SpwanLittleBoll_2D.h"
#include "content/ballmenus/BallHud.h"
#include "content/ballmenus/BallTexts.h"
#include "content/cards/Cards.h"
#include "content/homepages/HomePages.h"
#include "content/panels/Feedback.h"
#include "content/scenes/MenuBars.h"
#include "content/scenes/MenuTexts.h"
#include "content/scenes/StagePageParts.h"
#include "engine/render/ParticleSystem.h"
#include "framework/ui/AddMoneyTween.h"
#include "menus/hub/UIController.h"
#include "menus/stages/StagePanelLittleBoll.h"

namespace corvenly {
namespace {

// The wallet is placed relative to kShopY, so moving the shop takes the wallet along.
constexpr float kShopY = -390, kUpgradePitch = 340;

// What differs between the tiles of the shop. `name` is the stem of the names of the tile and its
// button.
struct Upgrade {
    const char* name;
    TextId title;
    Art picture;
    Hue hue;
    const char* unit;  ///< after the value
};

/// A tile with the value it raises ("Value"), over the button with its price.
kit::Node AddUpgrade(const kit::Node& page, const Upgrade& upgrade, int column) {
    const kit::Node tile = page.Tile(fmt::format("{}Panel", upgrade.name), upgrade.hue, 322, 470);
    // Column 0 is the middle one: -1, 0 and 1 give -340, 0 and 340. As a tile is 322 wide, 18 stay
    // free between two of them.
    tile.At(float(column) * kUpgradePitch, kShopY);
    tile.Label("Title", upgrade.title, font::kSmall).Size(280, 50).At(0, 186);
    tile.Icon("Light", art::kGlow, 290).At(0, 76);
    AddPiecePicture(tile, upgrade.picture, 160).At(0, 76);
    tile.Icon("Mark", icon::kUpgrade, 72).At(92, 30).Bob(5);
    const kit::Node value = tile.Row(70, 2).At(0, -48);
    value.Label("Value", "0", 58);
    // An empty unit adds no second label, so the number stands alone in its row.
    if (*upgrade.unit) {
        value.Label("Unit", upgrade.unit, 42);
        value.Add<Unmirrored>();  // a number and its unit read the same way in every language
    }
    // The name is the stem plus "Button", as in "addmoneyButton". AddUpgradeShop looks the price
    // up by it, so both must change together.
    tile.Button(fmt::format("{}Button", upgrade.name), icon::kCash, "0", Hue::Yellow).Size(280, 116).At(0, -146);
    return tile;
}

void AddUpgradeShop(const kit::Node& page, UIController& hub) {
    const kit::Node money =
        AddUpgrade(page, {"addmoney", text::kStoneCash, pieceart::kGoldStones[1], Hue::Blue, ""}, -1);
    hub.addmoneyPanel = money;
    // The same tile serves as the panel and as the button field, while the value and the price are
    // looked up by name.
    hub.addmoneyButton = money;
    hub.currentMoneyperText = money["Value"];
    hub.currentMoneyperCostText = money["addmoneyButton"];

    const kit::Node cross =
        AddUpgrade(page, {"addShizixing", text::kCrossBombChance, pieceart::kCrossBomb, Hue::Purple, "%"}, 0);
    hub.addShizixingPanel = cross;
    hub.addShizixingButton = cross;
    hub.currentShizixingperText = cross["Value"];
    hub.currentShizixingperCostText = cross["addShizixingButton"];

    const kit::Node shots = AddUpgrade(page, {"addXiaoqiuNum", text::kStartingShots, kBallShotIcon, Hue::Pink, ""}, 1);
    hub.addXiaoqiuNumPanel = shots;
    hub.addXiaoqiuNumButton = shots;
    // Two fields share this one label, so a text written through either shows in the same place.
    hub.currentXIAOQIUNumText = hub.startBulletText = shots["Value"];
    hub.currentXIAOQIUNumCostText = shots["addXiaoqiuNumButton"];
}

void AddWallet(const kit::Node& page, UIController& hub) {
    const kit::Node wallet = page.Counter("currentMoneyObj", icon::kCash, 330).At(14, kShopY + 310).Scale(1.25f);
    hub.currentMoneyObj = wallet;
    // The label gets a new name here, after it has been looked up under the old one.
    hub.currentMoneyText = wallet["Label"].Named("currentMoneyText");
    const Template notes = CoinBurstTemplate(icon::kCash);
    // Wraps the cash burst in a template of the same name that also sets where the notes fly. The
    // lambda runs after this function has returned, so it holds its own copy of `notes` and a Ref
    // to the wallet's icon.
    hub.item_AddWalletTween =
        Template(notes.name(), [notes, target = Ref<GameObject>(wallet["Icon"].object())](GameObject& root) {
            notes.Build(root);
            // The target is set after the burst has been built, on the tween of the same root.
            root.Need<AddMoneyTween>().target = target;
        });
}

/// The balls in the order in which they merge, bouncing across the page.
void AddParade(const kit::Node& page) {
    const kit::Node parade = page.Group("Parade", kScreenWidth, 260).At(0, 100);
    parade.Sparkles("Glints", 960, 240);
    constexpr float kGap = 12, kSmallest = 100, kGrowth = 20;
    // `left` is the left edge of the next ball. The first is 100 wide, so its centre is at -430;
    // the edge then moves by 112 to -368, and the second, 120 wide, is centred at -308.
    float left = -480;
    for (size_t i = 0; i < std::size(pieceart::kBalls); ++i) {
        const float size = kSmallest + kGrowth * float(i);
        // The group carries the position and the tilt, and the icon inside it bobs. Neighbours
        // tilt and bob in opposite directions.
        const kit::Node place = parade.Group("Place", size, size).At(left + size / 2, 0).Tilt(i % 2 ? 8 : -8);
        place.Icon("Ball", pieceart::kBalls[i], size).Bob(i % 2 ? 14 : -14);
        left += size + kGap;
    }
}

kit::Node BuildStagePage(const MainSceneBase& base, UIController& hub) {
    const kit::Node page = base.canvas.pages.Group("StagePanelLittleBoll");
    auto& stages = page.Add<StagePanelLittleBoll>();
    kit::Page(page.object(), text::kBallTitle, Hue::Purple);
    AddLevelCarousel(page, stages).At(0, 455);
    AddParade(page);
    AddWallet(page, hub);
    AddUpgradeShop(page, hub);
    AddPlayButton(page, stages).At(0, -790);
    hub.btn_OnlineRevenue =
        page.MenuButton("btn_OnlineRevenue", icon::kCoinPile, text::kEarnings, Hue::Purple).At(-420, -780);
    hub.btn_Setting = page.MenuButton("btn_Setting", icon::kGear, text::kSettings).At(420, -780);
    // Starts hidden, on the left edge of the page.
    hub.btn_Airdrop = page.Icon("btn_Airdrop", icon::kAirdrop, 150).At(-430, 262).Tappable().Hidden();
    // An empty group without size that only marks a position, at the same height as the airdrop
    // button but on the opposite side.
    hub.tr_AirdropPos = page.Group("tr_AirdropPos", 0, 0).At(430, 262);
    return page;
}

// `side` is -1 for left and 1 for right. It mirrors both the place, 480 from the middle, and the
// tilt of 22.
kit::Node AddFirework(const kit::Node& effects, std::string name, float side) {
    return effects.Confetti(std::move(name), false).At(side * 480, -300).Tilt(side * 22);
}

}  // namespace

void BuildBallScene(const MainSceneBase& base) {
    // The arena has to exist before the hub is filled, since the hub takes the mission notice from
    // its field.
    const SpwanLittleBoll_2D& field = BuildArena(base.canvas);
    UIController& hub = BuildHub(base);
    hub.missionNotice = field.missionNotice->object();
    hub.WeaponContent = AddWeaponDisplays(base.root.AddChild("Studio"));  // for the airdrop's offer
    hub.item_AddBulletTween = ShotBurstTemplate();
    hub.rewardyanhuaLEFT = AddFirework(base.canvas.effects, "rewardyanhuaLEFT", -1);
    hub.rewardyanhuaRIGHT = AddFirework(base.canvas.effects, "rewardyanhuaRIGHT", 1);

    const kit::Node header = BuildHeaderBar(base, hub);
    AddPlayerPlate(header, hub);
    AddRankPlate(header, hub);
    AddCoinCounter(header, hub);
    // The first entry and the stage panel's entry are the same page. The list must already have
    // room for both, as they are assigned and not appended.
    hub.list_HomePanel.front() = hub.list_HomePanel[size_t(UIPanelType::StagePanel)] = BuildStagePage(base, hub);
    AddLoneSettingsPage(base, hub);
    AddButtonHub(base, hub);
}

}  // namespace corvenly
