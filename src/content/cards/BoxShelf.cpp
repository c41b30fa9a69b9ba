#include "content/cards/CardKit.h"
#include "content/cards/Cards.h"
#include "content/scenes/TargetScene.h"
#include "menus/hub/UIController.h"
#include "menus/rewards/BoxSlots.h"
#include "menus/rewards/CountDownTimer.h"
#include "menus/stages/StagePanel.h"

namespace corvenly {
namespace {

constexpr float kSlotWidth = 320, kSlotHeight = 196, kSlotPitch = 336, kChestSize = 150;
/// The chest stands on the left half of the tile and the open caption on the right half, so that neither covers the
/// other.
const Vec2 kChestPlace{-76, 10};
constexpr float kRightColumn = 76, kRightWidth = 148;

BoxSlots::Slot AddSlot(const kit::Node& shelf, int order) {
    const int number = order + 1;
    const kit::Node root =
        shelf.Group(fmt::format("Slot{}", number), kSlotWidth, kSlotHeight).At(float(order - 1) * kSlotPitch, 0);
    const kit::Node placeholder = root.Picture("Placeholder", art::kWellDark, kSlotWidth, kSlotHeight - 10);
    placeholder.Icon("Outline", boxart::kEmptySlot, 130).At(0, 10).Tint(kWhite.WithAlpha(0.4f));

    // The whole tile opens the box.
    const kit::Node box = root.Group(fmt::format("lockedBox{}", number)).Hidden();
    const kit::Node open = box.Tile("OpenButton", Hue::Yellow, kSlotWidth, kSlotHeight).Tappable();
    open.Icon("Light", art::kGlow, 210).At(kChestPlace.x, kChestPlace.y);
    open.Icon("Chest", boxart::kChestClosed, kChestSize).At(kChestPlace.x, kChestPlace.y).Sway(4);
    const kit::Node caption =
        open.Picture("Caption", kit::ButtonArt(Hue::Green), kRightWidth, 76).At(kRightColumn, 0).Pulse();
    caption.Label("Label", text::kOpen, 36).Stretch({12, 4, 12, 18});

    // A box opens as soon as it lands, so its clock has nothing to count down to and no wait to skip: the clock keeps
    // the record's time out of sight, and its skip button with it.
    const kit::Node timer = box.Group("BoxTimer", kRightWidth, 46).At(kRightColumn, 52);
    timer.object().SetTag("timer");
    const kit::Node timerButton =
        timer.Picture(fmt::format("timer{}_Btn", number), art::kPill, kRightWidth, 46).Tappable().Hidden();
    timerButton.Icon("Icon", icon::kAd, 34).At(Anchor::kLeft, 22, 0);
    timer.Add<CountDownTimer>().countdown1text =
        timerButton.Label("countdown1text", "00:00:00", 24).Stretch({42, 4, 8, 4});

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
