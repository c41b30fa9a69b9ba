#include "content/plane/PlaneScene.h"

#include "content/homepages/HomePages.h"
#include "content/plane/Course.h"
#include "content/scenes/MenuBars.h"
#include "content/scenes/StagePageParts.h"
#include "menus/hub/UIController.h"
#include "menus/stages/StagePanelFlyPlane.h"
#include "planemode/PlaneResults.h"

namespace corvenly {
namespace {

constexpr TextId kCanyonFlight{"1650"};
constexpr TextId kHowToSteer{"1651"};
constexpr TextId kCrashed{"1652"};

kit::Node BuildStagePage(const MainSceneBase& base) {
    const kit::Node screen = base.canvas.pages.Group("StagePanelFlyPlane");
    screen.Ribbon(kCanyonFlight, Hue::Red, 900).At(Anchor::kTop, 0, -330);

    const kit::Node hint = screen.Picture("Hint", art::kWellDark, 900, 190).At(Anchor::kBottom, 0, 520);
    hint.Icon("Hand", icon::kHand, 140).At(Anchor::kLeft, 110, 0).Sway(14);
    hint.Label("Label", kHowToSteer).Stretch({200, 16, 30, 16}).Wrap();
    AddPlayButton(screen, screen.Add<StagePanelFlyPlane>()).At(Anchor::kBottom, 0, 250);
    return screen;
}

void BuildFailPanel(GameObject& root) {
    auto& panel = root.Add<FailPanelFlyPlane>();
    auto card = kit::Dialog(root, kCrashed, Hue::Red);
    card.Hero("icons/crash", 320, Hue::Blue);
    panel.btn_Yes = card.AdButton("btn_Yes", text::kRevive).Hidden();
    panel.btn_Free = card.Button("btn_Free", text::kRevive).Hidden();
    panel.btn_No = card.Button("btn_No", text::kContinue);
}

}  // namespace

void BuildPlaneScene(const MainSceneBase& base) {
    UIController& hub = BuildHub(base);
    const kit::Node stagePage = BuildStagePage(base);
    hub.list_HomePanel[0] = hub.list_HomePanel[2] = stagePage;
    hub.btn_Setting = stagePage.MenuButton("btn_Setting", icon::kGear, text::kSettings).At(Anchor::kBottom, 420, 250);
    AddLoneSettingsPage(base, hub);
    hub.BindMainButtons();
    hub.BindOtherTabs();
    static_cast<HubWidgets&>(base.canvas.canvas.Add<UIControllerFlyPlane>()) = hub;
    BuildCourse(base.root, stagePage.object());
}

void RegisterPlanePanels() {
    RegisterTemplate("Prefabs/UI/FailPanelFlyPlane", BuildFailPanel);
}

}  // namespace corvenly
