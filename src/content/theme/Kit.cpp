/*
 * Builds screens out of game objects: makers add a child to the wrapped object and return a node
 * for it, while styling calls change the object itself and return the same node, so both chain.
 * Larger widgets are composed from smaller ones, down to `Group`, which creates the rectangle, and
 * `Skin`, which puts an image on it. A node holds nothing but a pointer, so lookups by name or
 * component search the object tree as it stands at the call. Order matters in some chains: `Tint`
 * and `Solid` need a graphic to exist already, and `Size` replaces the width that `Label`
 * measured.
 */
#include "content/theme/Kit.h"

#include <algorithm>

#include "content/theme/Caption.h"
#include "engine/ui/Layout.h"
#include "framework/ui/mTextAdd.h"

namespace corvenly::kit {
namespace {

// The hue's numeric value indexes the table, so the names must keep the order of the enum and the
// value must lie from 0 to 7. Family "tile" with value 3 gives "ui/tile_red".
std::string HueArt(std::string_view family, Hue hue) {
    constexpr std::array kNames{"green", "yellow", "blue", "red", "purple", "pink", "grey", "cream"};
    return fmt::format("ui/{}_{}", family, kNames[size_t(hue)]);
}

// Walks depth first and adds a match before anything below it. The parent itself is not tested,
// and the search goes on beneath a match, so nested objects of the same name are found too.
void CollectNamed(const GameObject& parent, std::string_view name, std::vector<Node>& found) {
    for (GameObject* child : parent.children()) {
        if (child->name() == name) found.emplace_back(*child);
        CollectNamed(*child, name, found);
    }
}

// Only a layout group on the direct parent counts. Without the flag that group would go on placing
// the object and undo a position set by hand.
void LeaveLayout(GameObject& object) {
    if (object.parent() && object.parent()->Get<LayoutGroup>()) object.GetOrAdd<LayoutElement>().ignoreLayout = true;
}

}  // namespace

std::string ButtonArt(Hue hue) {
    return HueArt("button", hue);
}
std::string RoundArt(Hue hue) {
    return HueArt("round", hue);
}
std::string TileArt(Hue hue) {
    return HueArt("tile", hue);
}
std::string RibbonArt(Hue hue) {
    return HueArt("ribbon", hue);
}
std::string FillArt(Hue hue) {
    return HueArt("fill", hue);
}

// Outline and shadow grow with the letters: size 100 gets an outline of 7.5 and a shadow 5.5 units
// down.
TextStyle Lettering(float size) {
    return {.size = size,
            .weight = FontWeight::Black,
            .outline = 2 + size * 0.055f,
            .outlineColor = palette::kInk,
            .shadow = {0, -size * 0.055f},
            .shadowColor = palette::kInk};
}

Node::Node(GameObject& object) : object_(&object) {
    RectOf(object);
}

// First means first in depth-first order, so a deep match under an earlier child wins over a
// direct child that comes later.
Node Node::operator[](std::string_view name) const {
    const std::vector<Node> found = All(name);
    if (found.empty()) throw std::logic_error(fmt::format("no widget {} under {}", name, object_->path()));
    return found.front();
}

std::vector<Node> Node::All(std::string_view name) const {
    std::vector<Node> found;
    CollectNamed(*object_, name, found);
    return found;
}

// Placing and styling

Node Node::At(Vec2 anchor, float x, float y) const {
    LeaveLayout(*object_);
    rect().Place(anchor, {x, y}, rect().size());
    return *this;
}

Node Node::Size(float width, float height) const {
    // In a row, `Label` adds a component that fits the width to the text; it is switched off here
    // so that it cannot replace the width asked for.
    if (auto* fit = object_->Get<FitWidthToText>()) fit->SetEnabled(false);
    rect().SetSize({width, height});
    return *this;
}

Node Node::Stretch(Insets insets) const {
    LeaveLayout(*object_);
    rect().Stretch(insets);
    return *this;
}

Node Node::Pivot(Vec2 pivot) const {
    rect().SetPivot(pivot);
    return *this;
}

Node Node::Scale(float scale) const {
    object_->SetLocalScale(scale);
    return *this;
}

Node Node::Tilt(float degrees) const {
    object_->SetLocalEulerAngles({0, 0, degrees});
    return *this;
}

Node Node::Named(std::string name) const {
    object_->SetName(std::move(name));
    return *this;
}

Node Node::Hidden() const {
    object_->SetActive(false);
    return *this;
}

Node Node::Behind() const {
    object_->SetSiblingIndex(0);
    return *this;
}

Node Node::OnePicture() const {
    Add<Unmirrored>();
    return *this;
}

Node Node::Solid() const {
    Get<Graphic>().raycastTarget = true;
    return *this;
}

Node Node::Tint(Color color) const {
    Get<Graphic>().color = color;
    return *this;
}

Node Node::Align(Vec2 anchor) const {
    // The order of the tests decides what moves: a row holding amounts aligns its children, not
    // the first amount, and an amount aligns icon and number together through its caption, not the
    // text alone. A caption takes only the horizontal part.
    if (auto* layout = object_->Get<LayoutGroup>())
        layout->align = anchor;
    else if (auto* caption = object_->GetInChildren<Caption>())
        caption->align = anchor.x;
    else
        Get<Text>().style.align = anchor;
    return *this;
}

Node Node::Padding(Insets insets) const {
    Get<LayoutGroup>().padding = insets;
    return *this;
}

Node Node::Wrap() const {
    Get<Text>().style.wrap = true;
    return *this;
}

Node Node::Plain(Color color) const {
    Text& text = Get<Text>();
    text.color = color;
    text.style.outline = 0;
    text.style.shadow = {};
    return *this;
}

Node Node::Skin(Art surface) const {
    // Looks at this object alone, not its children. An image already there keeps its tap setting
    // when the sprite is swapped; a new one starts with taps off.
    if (auto* image = object_->Get<Image>())
        image->sprite = surface;
    else
        Add<Image>(surface).raycastTarget = false;
    return *this;
}

// Rectangles and pictures

Node Node::Group(std::string name) const {
    return Group(std::move(name), rect().width(), rect().height());
}

Node Node::Group(std::string name, float width, float height) const {
    return AddRect(*object_, std::move(name), {}, {width, height});
}

Node Node::Row(float height, float gap) const {
    const Node row = Group("Row", rect().width(), height);
    row.Add<RowLayout>(gap).fitContent = true;
    return row;
}

Node Node::Column(float width, float gap) const {
    const Node column = Group("Column", width, 0);
    column.Add<ColumnLayout>(gap).fitContent = true;
    return column;
}

Node Node::Card(float width) const {
    // `Skin` has to come before `Solid`, which needs the image to switch taps on. The side
    // paddings of 60 each are the 120 that `Label` subtracts in a column.
    return Column(width, 22).Named("Card").Skin(art::kCard).Solid().Padding({60, 62, 60, 84});
}

Node Node::Grid(int columns, Vec2 cell, float gap) const {
    // Three columns of 200 with a gap of 20 make 640, as the last gap is taken off again.
    const Node grid = Group("Grid", columns * (cell.x + gap) - gap, cell.y);
    auto& layout = grid.Add<GridLayout>();
    layout.columns = columns;
    layout.cellSize = cell;
    layout.spacing = Vec2(gap);
    layout.fitContent = true;
    return grid;
}

Node Node::Picture(std::string name, Art sprite, float width, float height) const {
    return Group(std::move(name), width, height).Skin(sprite);
}

Node Node::Icon(std::string name, Art sprite, float size) const {
    const Node icon = Picture(std::move(name), sprite, size, size);
    auto& image = icon.Get<Image>();
    image.preserveAspect = true;
    image.flipsWhenMirrored = std::ranges::count(icon::kAlongReading, sprite) > 0;
    return icon;
}

Node Node::View(std::string name, float width, float height) const {
    const Node view = Group(std::move(name), width, height);
    view.Add<RawImage>().raycastTarget = false;
    return view;
}

Node Node::Tile(std::string name, Hue hue, float width, float height) const {
    return Picture(std::move(name), TileArt(hue), width, height);
}

Node Node::Well(std::string name, float width, float height) const {
    return Picture(std::move(name), art::kWell, width, height);
}

Node Node::Ribbon(Words title, Hue hue, float width) const {
    const Node ribbon = Picture("Ribbon", RibbonArt(hue), width, 160);
    ribbon.Label("Label", std::move(title), font::kTitle).Stretch({126, 10, 126, 50});
    return ribbon;
}

Node Node::RedDot(std::string name) const {
    return Icon(std::move(name), icon::kRedDot, 52).At(Anchor::kTopRight, -16, -16).Pulse(0.15f);
}

Node Node::Badge(std::string name, Words words, Hue hue) const {
    const Node badge = Picture(std::move(name), ButtonArt(hue), 130, 76).At(Anchor::kTopRight, -34, -8).Tilt(-10);
    badge.Get<Image>().borderScale = 0.65f;
    badge.Label("Label", std::move(words), font::kSmall).Stretch({12, 4, 12, 18});
    return badge;
}

// Text

Node Node::Label(std::string name, Words words, float size) const {
    // The 120 leaves room for a card's side padding: a column 900 wide gives min(810, 780) = 780.
    // Elsewhere the cap is 1000, so a parent 1200 wide gives 1000, not 1080.
    const float width = std::min(rect().width() * 0.9f, object_->Get<ColumnLayout>() ? rect().width() - 120 : 1000);
    // A very narrow or empty parent still gets a box at least as wide as the letter size.
    const Node label = Group(std::move(name), std::max(width, size), size * 1.3f);
    label.Add<Text>(words.localised ? "" : words.value, Lettering(size));
    // For a table row `value` is an id and not words to show, so the text starts empty and the id
    // goes to the component as its key.
    if (words.localised) label.Add<mTextAdd>().m_key = words.value;
    if (object_->Get<RowLayout>()) label.Add<FitWidthToText>(width * 0.7f);
    return label;
}

Node Node::Paragraph(std::string name, Words words, int lines) const {
    const Node paragraph = Label(std::move(name), std::move(words)).Plain().Wrap();
    paragraph.Get<Text>().style.weight = FontWeight::Bold;
    // Passing the present width back through `Size` changes the height and also turns off the
    // width fit of a row, so the wrapped lines keep a fixed width.
    return paragraph.Size(paragraph.rect().width(), lines * font::kBody * 1.4f);
}

Node Node::Amount(std::string name, Art icon, Words words, float height) const {
    const float width = object_->Get<RowLayout>() ? height * 3 : std::min(rect().width() * 0.9f, height * 6.5f);
    const Node amount = Group(std::move(name), width, height);
    const Node label = amount.Label("Label", std::move(words));
    // With no icon the caption gets a null picture and has only the text to place; buttons without
    // an icon rely on this.
    const Ref<RectTransform> picture = icon.empty() ? nullptr : &amount.Icon("Icon", icon).rect();
    amount.Add<Caption>(picture, label.Get<Text>());
    return amount;
}

Node Node::Counter(std::string name, Art icon, float width) const {
    const Node counter = Picture(std::move(name), art::kPill, width, 80);
    // The icon is taller than the pill by 12 units above and below. Its right edge lies at 24 + 52
    // = 76, just short of the label's left inset of 82.
    counter.Icon("Icon", icon, 104).At(Anchor::kLeft, 24, 0);
    counter.Label("Label", "0").Stretch({82, 4, 24, 4});
    return counter;
}

}  // namespace corvenly::kit
