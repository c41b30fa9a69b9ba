// The nodes that the player works: buttons, gauges, inputs and scrolling frames.
#include "content/theme/Caption.h"
#include "content/theme/Kit.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Slider.h"

namespace corvenly::kit {
namespace {

constexpr float kFieldHeight = 104;

/// Holds a node between shares of its parent's width and height, so that it follows a change of size.
Node Span(Node node, Vec2 min, Vec2 max) {
    // `Stretch` comes first: it takes the node out of any layout and clears the insets, so the
    // anchors alone then set the rectangle.
    node.Stretch().rect().SetAnchors(min, max);
    return node;
}

// Builds one line of an opened dropdown. The tick is a child of the gold plate, so hiding
// "Checkmark" hides both. The tick reaches 48 + 30 = 78 units in from the right, inside the 90
// that the label leaves free.
void BuildOptionRow(GameObject& root) {
    const Node row = Node(root).Size(400, 92);
    const Node chosen = row.Picture("Checkmark", art::kPlate, 0, 0).Stretch({0, 4, 0, 4}).Tint(palette::kGold);
    chosen.Icon("Icon", icon::kCheck, 60).At(Anchor::kRight, -48, 0);
    row.Label("Label", "").Plain().Stretch({24, 0, 90, 0}).Align(Anchor::kLeft);
}

void BuildOptionList(GameObject& root) {
    Node(root).Skin(art::kField).Solid();
}

}  // namespace

Node Node::Tappable() const {
    // Calling this twice keeps a single button component. The name is qualified because inside
    // `Node` a plain `Button` means the maker method; the slider and dropdown components are
    // qualified for the same reason.
    object_->GetOrAdd<corvenly::Button>().pressedScale = 0.93f;
    return *this;
}

Node Node::Button(std::string name, Words words, Hue hue) const {
    // The empty `Art` makes `Amount` leave out the icon, so there is no "Icon" to look up under
    // such a button.
    return Button(std::move(name), Art(), std::move(words), hue);
}

Node Node::Button(std::string name, Art icon, Words words, Hue hue) const {
    const Node button = Picture(std::move(name), ButtonArt(hue), 520, 150).Tappable();
    // The face takes shares of the button and not fixed units, which lets `AdButton` and
    // `QuietButton` resize the finished button and have the contents follow.
    const Node face = Span(button.Amount("Face", icon, std::move(words)), {0.07f, 0.24f}, {0.93f, 0.92f});
    auto& caption = face.Get<Caption>();
    // At the default height of 150 the face is 0.68 × 150 = 102 high, which is where the divisor
    // comes from. Change the spans above and this number must change with them.
    caption.fontShare = font::kButton / 102;
    caption.iconShare = 0.86f;
    if (hue == Hue::Cream) face.Plain();
    return button;
}

Node Node::AdButton(std::string name, Words words) const {
    return Button(std::move(name), icon::kAd, std::move(words), Hue::Yellow).Size(560, 160);
}

Node Node::QuietButton(std::string name, Words words) const {
    return Button(std::move(name), std::move(words), Hue::Cream).Size(420, 118);
}

Node Node::IconButton(std::string name, Art icon, Hue hue, float size) const {
    const Node button = Icon(std::move(name), RoundArt(hue), size).Tappable();
    // The icon fills 60% of each side and is centred at 55% of the height, a little above the
    // middle.
    Span(button.Icon("Icon", icon), {0.2f, 0.25f}, {0.8f, 0.85f});
    return button;
}

Node Node::MenuButton(std::string name, Art icon, Words words, Hue hue) const {
    const Node button = IconButton(std::move(name), icon, hue, 156);
    // Spans the icon again, larger than `IconButton` left it. It now starts 0.2 × 156 = 31 units
    // above the bottom, while the label below reaches from -20 to 24, so the two do not overlap.
    Span(button["Icon"], {0.13f, 0.2f}, {0.87f, 0.94f});
    button.Label("Label", std::move(words), 32).Size(190, 44).At(Anchor::kBottom, 0, 2);
    return button;
}

Node Node::CloseButton(std::string name) const {
    return IconButton(std::move(name), icon::kClose, Hue::Red, 124).At(Anchor::kTopRight, -14, -14);
}

Node Node::Bar(std::string name, Hue hue, float width, float height) const {
    const Node bar = Picture(std::move(name), art::kTrack, width, height);
    // Border and rim scale with the height, taking 56 as 1: a bar 28 high gets a scale of 0.5 and
    // a rim of 3. The scale is set once, so a later change of height does not update it.
    bar.Get<Image>().borderScale = height / 56;
    const float rim = height * 6 / 56;
    Image& fill = bar.Picture("Fill", FillArt(hue), 0, 0).Stretch({rim, rim, rim, rim}).Get<Image>();
    fill.borderScale = height / 56;
    fill.fill = Fill::FromLeft;
    return bar;
}

Node Node::Meter(std::string name, Hue hue, float width, float height) const {
    const Node meter = Bar(std::move(name), hue, width, height);
    auto& slider = meter.Add<corvenly::Slider>();
    slider.fillRect = meter["Fill"];
    slider.interactable = false;
    // White leaves the bar its own colours although the slider counts as disabled.
    slider.disabledTint = kWhite;
    return meter;
}

Node Node::Slider(std::string name, float width) const {
    const Node control = Group(std::move(name), width, 100);
    // Insets of 22 in a control 100 high leave 56, the default height that `Bar` has just scaled
    // its borders for.
    const Node bar = control.Bar("Track").Stretch({0, 22, 0, 22});
    // "Travel" has no height, only a width 36 short at each end, so the knob's centre stays that
    // far inside the track: 428 units of travel for a width of 500.
    const Node knob = control.Group("Travel").Stretch({36, 50, 36, 50}).Icon("Handle", RoundArt(Hue::Yellow), 96);
    auto& slider = control.Add<corvenly::Slider>();
    slider.fillRect = bar["Fill"];
    slider.handleRect = knob;
    return control;
}

Node Node::Stars(std::string name, float starSize, bool arched, int count) const {
    const float pitch = starSize * (arched ? 1.08f : 1.0f);
    const Node stars = Group(std::move(name), pitch * count, starSize * (arched ? 1.35f : 1.0f));
    for (int i = 0; i < count; ++i) {
        // Counts steps from the centre: three stars give -1, 0 and 1, four give -1.5 to 1.5. An
        // even count therefore has no star at 0 and none is enlarged.
        const float fromMiddle = i - (count - 1) / 2.0f;
        const float size = starSize * (arched && fromMiddle == 0 ? 1.25f : 1.0f);
        const Node slot = stars.Icon("Slot", icon::kStarOff, size).At(fromMiddle * pitch, 0);
        if (arched)
            slot.At(fromMiddle * pitch, starSize * (0.08f - 0.24f * fromMiddle * fromMiddle)).Tilt(-16 * fromMiddle);
        // As a child of the slot, the lit star shares its place and tilt and covers it exactly.
        slot.Icon("Star", icon::kStar, size);
    }
    return stars;
}

Node Node::Dropdown(std::string name, std::vector<std::string> options, float width) const {
    const Node field = Picture(std::move(name), art::kField, width, kFieldHeight);
    // The first option is read here, before the list is moved into the component below; an empty
    // list gives an empty caption.
    const Node caption = field.Label("Label", options.empty() ? "" : options.front());
    caption.Plain().Stretch({32, 10, 104, 4}).Align(Anchor::kLeft);
    field.Icon("Arrow", icon::kArrowDown, 60).At(Anchor::kRight, -56, -3).Tint(palette::kGold);
    auto& dropdown = field.Add<corvenly::Dropdown>();
    dropdown.options = std::move(options);
    dropdown.captionText = caption;
    dropdown.itemTemplate = Template("Item", BuildOptionRow);
    dropdown.listTemplate = Template("List", BuildOptionList);
    return field;
}

Node Node::Input(std::string name, Words placeholder, float width) const {
    // Shared by the typed text and the hint so that both start at the same spot. The right inset
    // of 104 clears the pencil, which reaches 56 + 32 = 88 units in.
    constexpr Insets kTextRoom{32, 10, 104, 4};
    const Node field = Picture(std::move(name), art::kField, width, kFieldHeight);
    const Node typed = field.Label("Label", "").Plain().Stretch(kTextRoom).Align(Anchor::kLeft);
    const Node hint = field.Label("Placeholder", std::move(placeholder)).Plain(palette::kBody.WithAlpha(0.4f));
    hint.Stretch(kTextRoom).Align(Anchor::kLeft);
    field.Icon("Icon", icon::kPencil, 64).At(Anchor::kRight, -56, -3);
    auto& input = field.Add<InputField>();
    input.textComponent = typed;
    input.placeholder = hint;
    return field;
}

Node Node::ScrollGrid(std::string name, Vec2 size, int columns, Vec2 cell, float gap) const {
    const Node view = Group(std::move(name), size.x, size.y);
    // The new name is how callers reach the grid to add cells. The padding repeats the gap above
    // the first row and below the last. The grid's width follows from its columns, not from
    // `size`.
    const Node content = view.Grid(columns, cell, gap).Named("Content").Padding({0, gap, 0, gap});
    view.Add<ScrollView>().content = content;
    return view;
}

Node Node::List(std::string name, Vec2 size, Template cell, Flow flow, float gap) const {
    const Node view = Group(std::move(name), size.x, size.y);
    auto& list = view.Add<ListView>();
    list.flow = flow;
    list.spacing = gap;
    // The list gets a single template, so all its cells share one form.
    list.itemTemplates = {std::move(cell)};
    return view;
}

}  // namespace corvenly::kit
