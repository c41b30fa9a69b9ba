#include "content/cards/CardKit.h"
#include "content/cards/Cards.h"
#include "content/scenes/TargetScene.h"
#include "menus/hub/UIController.h"
#include "menus/rewards/BoxSlots.h"
#include "menus/rewards/CountDownTimer.h"
#include "menus/stages/StagePanel.h"

namespace corvenly {
namespace {

constexpr float kSlotWidth = 320, kSlotHeight = 196, kSlotPitch = 336, kChestSize = 170;
const Vec2 kChestPlace{-66, 22};

BoxSlots::Slot AddSlot(const kit::Node& shelf, int order) {
    const int number = order + 1;
    const kit::Node root =
        shelf.Group(fmt::format("Slot{}", number), kSlotWidth, kSlotHeight).At(float(order - 1) * kSlotPitch, 0);
    const kit::Node placeholder = root.Picture("Placeholder", art::kWellDark, kSlotWidth, kSlotHeight - 10);
    placeholder.Icon("Outline", boxart::kEmptySlot, 130).At(0, 10).Tint(kWhite.WithAlpha(0.4f));

    // The whole tile opens the box; the timer lies over its corner.
    const kit::Node box = root.Group(fmt::format("lockedBox{}", number)).Hidden();
    const kit::Node open = box.Tile("OpenButton", Hue::Yellow, kSlotWidth, kSlotHeight).Tappable();
    open.Icon("Light", art::kGlow, 220).At(kChestPlace.x, kChestPlace.y - 10);
    open.Icon("Chest", boxart::kChestClosed, kChestSize).At(kChestPlace.x, kChestPlace.y).Sway(4);
    const kit::Node caption = open.Picture("Caption", kit::ButtonArt(Hue::Green), 164, 84).At(68, -30).Pulse();
    caption.Label("Label", text::kOpen, 38).Stretch({14, 4, 14, 20});

    const kit::Node timer = box.Group("BoxTimer", 132, 44).At(82, 56);
    timer.object().SetTag("timer");
    const kit::Node timerButton = timer.Picture(fmt::format("timer{}_Btn", number), art::kPill, 132, 44).Tappable();
    timerButton.Icon("Icon", icon::kAd, 40).At(Anchor::kTopRight, -10, 0);
    timer.Add<CountDownTimer>().countdown1text = timerButton.Label("countdown1text", "00:00:00", 24).At(0, 0);

    return {placeholder, box, open, timer, timerButton, root.Group("FlyPos", 0, 0).At(kChestPlace.x, kChestPlace.y)};
}

}  // namespace

void BuildBoxShelf(const TargetMenus& menus) {
    auto& boxes = menus.stages.root.Add<BoxSlots>();
    menus.stagePanel.boxSlots = boxes;
    for (size_t order = 0; order < boxes.slots.size(); ++order)
        boxes.slots[order] = AddSlot(menus.boxShelf, int(order));

    const kit::Node layer = menus.base.canvas.bars;
    menus.hub.unlock_bg = layer.Picture("unlock_bg", "", kScreenWidth, kScreenHeight)
                              .Tint(palette::kDim.WithAlpha(0.4f))
                              .Solid()
                              .Hidden();
    const kit::Node flyBox = layer.Group("unlockFlyBox", 0, 0).At(0, 60).Scale(0.5f).Hidden();
    flyBox.Rays("Rays", 620);
    flyBox.Icon("Chest", boxart::kChestClosed, kChestSize * 1.5f);
    boxes.unlockFlyBox = flyBox;
}

}  // namespace corvenly
