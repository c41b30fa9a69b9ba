/*
 * Puts together the menus of the plane mode and starts its course. The stage page is built first,
 * then entered into the hub's widgets, and these are copied to the mode's own controller before
 * the course receives the page. The fail panel is separate: it is registered as a template under a
 * path.
 */
#include "content/plane/PlaneScene.h"

#include "content/homepages/HomePages.h"
#include "content/plane/Course.h"
#include "content/scenes/MenuBars.h"
#include "content/scenes/StagePageParts.h"
#include "engine/animation/Animator.h"
#include "menus/hub/UIController.h"
#include "menus/stages/StagePanelFlyPlane.h"
#include "planemode/PlaneResults.h"

namespace corvenly {
namespace {

constexpr TextId kCanyonFlight{"1650"};
constexpr TextId kHowToSteer{"1651"};
constexpr TextId kCrashed{"1652"};
constexpr TextId kFlyAgain{"1653"};

kit::Node BuildStagePage(const MainSceneBase& base) {
    const kit::Node screen = base.canvas.pages.Group("StagePanelFlyPlane");
    screen.Ribbon(kCanyonFlight, Hue::Red, 900).At(Anchor::kTop, 0, -330);

    // The hand holds and drags from side to side, as the plane is steered.
    const kit::Node hint = screen.Picture("Hint", art::kToast, 900, 200).At(Anchor::kBottom, 0, 520);
    GameObject& hand = hint.Icon("Hand", icon::kHand, 130).object();
    hint.Label("Label", kHowToSteer).Stretch({210, 22, 40, 22}).Wrap();
    const Vec3 left(-370, -14, 0), right(-290, -14, 0);
    // The scale tells press from release: the hand shrinks before it starts to move at 0.15 of the
    // loop and grows again only after it is back at 0.75. Keep that order when changing times, or
    // it seems to drag without holding.
    hint.Add<Animator>()
        .AddState("Show", 2.4f)
        .Loop()
        .Move(hand, {{0, left}, {0.15f, left}, {0.45f, right}, {0.75f, left}, {1, left}})
        .Scale(hand, {{0, Vec3(1.12f)}, {0.1f, Vec3(0.88f)}, {0.82f, Vec3(0.88f)}, {0.9f, Vec3(1.12f)}});
    AddPlayButton(screen, screen.Add<StagePanelFlyPlane>()).At(Anchor::kBottom, 0, 250);
    return screen;
}

void BuildFailPanel(GameObject& root) {
    auto& panel = root.Add<FailPanelFlyPlane>();
    auto card = kit::Dialog(root, kCrashed, Hue::Red);
    card.Hero("icons/crash", 320, Hue::Blue);
    card.Paragraph("Message", kFlyAgain, 2);
    // Both revive buttons start hidden, so a fresh panel offers only the button to continue.
    panel.btn_Yes = card.AdButton("btn_Yes", text::kRevive).Hidden();
    panel.btn_Free = card.Button("btn_Free", text::kRevive).Hidden();
    panel.btn_No = card.Button("btn_No", text::kContinue);
}

}  // namespace

void BuildPlaneScene(const MainSceneBase& base) {
    UIController& hub = BuildHub(base);
    const kit::Node stagePage = BuildStagePage(base);
    // Two entries of the list share the one stage page.
    hub.list_HomePanel[0] = hub.list_HomePanel[2] = stagePage;
    hub.btn_Setting = stagePage.MenuButton("btn_Setting", icon::kGear, text::kSettings).At(Anchor::kBottom, 420, 250);
    AddLoneSettingsPage(base, hub);
    hub.BindMainButtons();
    hub.BindOtherTabs();
    // The cast limits the assignment to the HubWidgets part. It is a copy made at this moment, so
    // widgets must be set on `hub` above this line to reach the other controller.
    static_cast<HubWidgets&>(base.canvas.canvas.Add<UIControllerFlyPlane>()) = hub;
    BuildCourse(base.root, stagePage.object());
}

void RegisterPlanePanels() {
    RegisterTemplate("Prefabs/UI/FailPanelFlyPlane", BuildFailPanel);
}

}  // namespace corvenly
