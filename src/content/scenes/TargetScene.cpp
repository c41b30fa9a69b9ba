/*
 * Puts the target mode's main scene together: world objects first, then the hub, the home pages,
 * the bars and the contents of each page. `TargetMenus` carries the references and nodes from one
 * page builder to the next. The order is fixed by what each step reads: the tab bar needs the
 * filled page list, and the second hub needs the widgets that the page builders store in the
 * first. Each page is a root that stays active with an entry below it that is shown or hidden.
 */
#include "content/scenes/TargetScene.h"

#include "content/cards/Cards.h"
#include "content/creatures/Creatures.h"
#include "content/homepages/HomePages.h"
#include "content/scenes/MenuBars.h"
#include "content/scenes/MenuTexts.h"
#include "content/scenes/StagePageParts.h"
#include "content/scenes/TrophyPage.h"
#include "content/supports/Range.h"
#include "content/weapons/SceneCamera.h"
#include "framework/ui/UIEventListener.h"
#include "menus/hub/UIController.h"
#include "menus/stages/StagePanel.h"

namespace corvenly {
namespace {

const Vec3 kStudioPlace{0, -3000, 0};

HomePage AddHomePage(const MainSceneBase& base, UIController& hub, UIPanelType type) {
    const kit::Node root = base.canvas.pages.Group(EnumName(type));
    const kit::Node entry = root.Group("Page");
    if (type != UIPanelType::StagePanel) entry.Hidden();
    // The enum value is the slot, and `BuildTabBar` reads the slots by plain numbers, so
    // reordering `UIPanelType` would pair tabs with the wrong pages. `at` throws if the list is
    // too short.
    hub.list_HomePanel.at(size_t(type)) = entry;
    return {root, entry};
}

/// The level itself fills the middle of the screen: the carousel hangs above it, and all else stands below.
void BuildStagePage(const TargetMenus& menus) {
    StagePanel& page = menus.stagePanel;
    const kit::Node screen = menus.stages.entry;
    page.image_BlackBg = screen.Picture("image_BlackBg", "menus/shade", kScreenWidth, 600)
                             .Pivot(Anchor::kBottom)
                             .At(Anchor::kBottom, 0, 0)
                             .Behind();
    AddLevelCarousel(screen, page).At(0, 665);
    AddWeaponPreview(screen, menus.studio, page).At(0, -298);
    // The button is 176 high and ends at y = -566. The box shelf, 210 high around -676, starts at
    // -571, so there are just 5 units between them.
    AddPlayButton(screen, page).At(0, -478);
    menus.hub.btn_OnlineRevenue =
        screen.MenuButton("btn_OnlineRevenue", icon::kCoinPile, text::kEarnings, Hue::Purple).At(-420, -460);
    const kit::Node ranking = screen.MenuButton("btn_Ranking", icon::kRank, text::kRanking).At(420, -460);
    // This button has no field in the hub, so its click is connected here, straight to the hub's
    // own handler.
    UIEventListener::GET(ranking.object()).OnClick.Add(&menus.hub, &MenuHub::btn_RankClick);
    menus.hub.btn_Airdrop = screen.Icon("btn_Airdrop", icon::kAirdrop, 190).At(-420, 400).Tappable().Hidden();
    // A point without size, at the height of the airdrop button and mirrored to the other side of
    // the screen.
    menus.hub.tr_AirdropPos = screen.Group("tr_AirdropPos", 0, 0).At(420, 400);

    // Behind the page's widgets, so that only the level goes dark.
    page.image_BlackScreen =
        screen.Picture("image_BlackScreen", "", kScreenWidth, kScreenHeight).Tint(kBlack.WithAlpha(0)).Behind();
}

void BuildBars(const MainSceneBase& base, UIController& hub) {
    const kit::Node header = BuildHeaderBar(base, hub);
    AddPlayerPlate(header, hub);
    AddRankPlate(header, hub);
    AddCoinCounter(header, hub);
    BuildTabBar(base, hub);
}

}  // namespace

void BuildTargetScene(const MainSceneBase& base) {
    // The stage page builds its level as it is created, so these come before the canvas.
    BuildSceneCamera(base.root);
    BuildTargetManager(base.root);
    BuildAnimalController(base.root);
    // The canvas already exists when this function is called, so it is moved behind the three new
    // objects in the order of siblings.
    base.canvas.canvas.object().SetAsLastSibling();

    UIController& hub = BuildHub(base);
    // Made ahead of the other pages because `stagePanel` and `boxShelf` below are built on its
    // nodes.
    const HomePage stages = AddHomePage(base, hub, UIPanelType::StagePanel);
    const TargetMenus menus{.base = base,
                            .hub = hub,
                            .shop = AddHomePage(base, hub, UIPanelType::ShopPanel),
                            .trophies = AddHomePage(base, hub, UIPanelType::TrophyPanel),
                            .stages = stages,
                            .weapons = AddHomePage(base, hub, UIPanelType::WeaponPanel),
                            .settings = AddHomePage(base, hub, UIPanelType::SettingPanel),
                            .stagePanel = stages.root.Add<StagePanel>(),
                            .boxShelf = stages.entry.Group("BoxShelf", 1000, 210).At(0, -676),
                            .studio = base.root.AddChild("Studio", kStudioPlace)};
    // Comes after all five `AddHomePage` calls, since each tab takes its page from the hub's list.
    BuildBars(base, hub);
    BuildStagePage(menus);
    BuildTrophyPage(menus);
    BuildWeaponPage(menus);
    BuildBoxShelf(menus);
    BuildShopPage(menus.shop);
    BuildSettingsPage(menus.settings, true);
    AddButtonHub(base, hub);
}

}  // namespace corvenly
