/*
 * Builds the settings page out of rows that share one layout, and stores each control in a
 * `SettingPanel` component on the page's root. `AddRow` makes the row and `AddSlider` puts a
 * slider with a live percentage into it. `AddLoneSettingsPage` wraps the same page for a hub
 * without tabs and registers it there.
 */
#include "content/homepages/HomePages.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "menus/hub/UIController.h"
#include "menus/settings/SettingPanel.h"

namespace corvenly {
namespace {

constexpr TextId kSensitivity{"1580"};
// In a row 840 wide, the control spans -212 to 388 about the middle, clear of the badge on the
// left, which ends at -232.
constexpr float kRowWidth = 840, kRowHeight = 226, kControlWidth = 600;
constexpr float kControlX = 88, kControlY = -34;
/// The stored sensitivity multiplies the aiming speed; the normal 1 sits in the middle of the track.
constexpr float kLeastSensitivity = 0.25f, kMostSensitivity = 1.75f;

/// Reads a slider's value as a percentage.
class Percentage final : public Component {
public:
    Ref<Slider> slider;

private:
    // Reads the slider afresh at each update, so the text needs no listener and follows later
    // changes of the range: 0.25 shows as 25%, 1.75 as 175%. `slider` has to be set before the
    // first update.
    void LateUpdate() override { object().Need<Text>().SetText(fmt::format("{:.0f}%", slider->value() * 100)); }
};

/// An icon and a title, with room for a control below the title.
kit::Node AddRow(const kit::Node& card, Art picture, TextId title, Hue hue) {
    const kit::Node row = card.Well("Row", kRowWidth, kRowHeight);
    const kit::Node badge = row.Icon("Badge", kit::RoundArt(hue), 164).At(Anchor::kLeft, 106, 0);
    badge.Icon("Icon", picture, 112).At(0, 8);
    row.Label("Title", title, 50).Plain().Size(440, 70).At(kControlX - 74, 56).Align(Anchor::kLeft);
    return row;
}

Ref<Slider> AddSlider(const kit::Node& row, std::string name) {
    const Ref<Slider> slider = row.Slider(std::move(name), kControlWidth).At(kControlX, kControlY);
    const kit::Node value = row.Label("Value", "").Plain(palette::kMuted).Size(140, 70).Align(Anchor::kRight);
    value.At(kControlX + 224, 56).Add<Percentage>().slider = slider;
    return slider;
}

}  // namespace

void BuildSettingsPage(const HomePage& page, bool aims) {
    auto& panel = page.root.Add<SettingPanel>();
    const kit::Node card = kit::Page(page.entry.object(), text::kSettings).Card(kRowWidth + 120).At(0, 40);

    std::vector<std::string> names;
    // Names go in by the order of `kLanguages`, so an option's index is also the language's index.
    for (const SettingPanel::Language& language : SettingPanel::kLanguages) names.push_back(language.ownName);
    panel.dropdown_Language = AddRow(card, icon::kGlobe, text::kLanguage, Hue::Purple)
                                  .Dropdown("dropdown_Language", std::move(names), kControlWidth)
                                  .At(kControlX, kControlY);

    panel.musicSlider = AddSlider(AddRow(card, icon::kMusic, text::kMusic, Hue::Blue), "musicSlider");
    panel.effectSlider = AddSlider(AddRow(card, icon::kSound, text::kSound, Hue::Green), "effectSlider");

    const kit::Node aiming = AddRow(card, icon::kTarget, kSensitivity, Hue::Yellow);
    // The row is hidden rather than left out, so `sensitivitySlider` is set in either case and the
    // lines below can use it.
    if (!aims) aiming.Hidden();
    panel.sensitivitySlider = AddSlider(aiming, "sensitivitySlider");
    panel.sensitivitySlider->minValue = kLeastSensitivity;
    panel.sensitivitySlider->maxValue = kMostSensitivity;
}

void AddLoneSettingsPage(const MainSceneBase& base, UIController& hub) {
    const kit::Node root = base.canvas.pages.Group("SettingPanel");
    // The panel component goes on `root`, while the hub gets the hidden `entry` as the page to
    // show.
    const kit::Node entry = root.Group("Page").Hidden();
    BuildSettingsPage({root, entry}, false);
    if (!hub.tr_UpPanel)  // the canopy hangs from the header
        entry.Picture("Beam", "menus/beam", kScreenWidth, kit::kHeaderHeight)
            .Pivot(Anchor::kTop)
            .At(Anchor::kTop, 0, 0);
    hub.btn_Stage = entry.Button("btn_Stage", icon::kBack, text::kBack, Hue::Blue).At(0, -690);
    hub.list_HomePanel[size_t(UIPanelType::SettingPanel)] = entry;
}

}  // namespace corvenly
