#pragma once

#include <string>
#include <vector>

#include "content/theme/Texts.h"
#include "content/theme/Theme.h"
#include "engine/ui/Scroller.h"
#include "engine/ui/Ui.h"

/// The widgets that every screen is built from. Wrap an object in a `Node`, or start from a frame of `Frames.h`; each
/// maker adds a child and returns its node; chain calls to place it; assign it to the field that needs it:
///
///     kit::Node hud = kit::Screen(root);
///     panel.text_Score = hud.Label("text_Score", "0", font::kHuge).At(Anchor::kTop, 0, -200).Tint(palette::kGold);
///     panel.btn_Back = hud.IconButton("btn_Back", icon::kBack).At(Anchor::kTopLeft, 100, -100);
///
/// Positions are of a widget's centre, in canvas units, y up. In a dialog, `Row`, `Column` or `Grid` the children line
/// up by themselves, except those placed with `At` or `Stretch`. Only controls and backdrops take taps.
namespace corvenly::kit {

/// What a label says: a fixed text, or a row of the language table that follows the player's language.
struct Words {
    Words(const char* fixed = "") : value(fixed) {}
    Words(std::string fixed) : value(std::move(fixed)) {}
    Words(TextId row) : value(row.id), localised(true) {}

    std::string value;
    bool localised = false;
};

/// A handle on a widget while it is being built. Not for keeping: store the `Ref` that it converts to.
class Node {
public:
    /// Gives the object a rectangle if it has none.
    Node(GameObject& object);

    GameObject& object() const { return *object_; }
    RectTransform& rect() const { return RectOf(*object_); }
    /// The first descendant of that name, at any depth; throws when there is none.
    Node operator[](std::string_view name) const;
    /// Every descendant of that name.
    std::vector<Node> All(std::string_view name) const;
    /// The same for a list field: `panel.array_StarObj = stars.Refs<GameObject>("Star")`.
    template <class T>
    std::vector<Ref<T>> Refs(std::string_view name) const {
        std::vector<Ref<T>> refs;
        for (const Node& node : All(name)) refs.push_back(node.Get<T>());
        return refs;
    }

    /// The object itself for `GameObject`; otherwise the first `T` on it or below it. Throws when there is none.
    template <class T>
    T& Get() const {
        if constexpr (std::is_same_v<T, GameObject>) {
            return *object_;
        } else {
            T* found = object_->GetInChildren<T>(true);
            return found ? *found : object_->Need<T>();
        }
    }
    template <class T>
    operator Ref<T>() const {
        return Ref<T>(Get<T>());
    }
    template <class T, class... Args>
    T& Add(Args&&... args) const {
        return object_->Add<T>(std::forward<Args>(args)...);
    }

    // Placing and styling. Each returns this node.

    /// From the parent's centre.
    Node At(float x, float y) const { return At(Anchor::kCenter, x, y); }
    /// From a point of the parent.
    Node At(Vec2 anchor, float x, float y) const;
    Node Size(float width, float height) const;
    Node Size(float side) const { return Size(side, side); }
    /// Fills the parent, less the insets (left, top, right, bottom).
    Node Stretch(Insets insets = {}) const;
    Node Pivot(Vec2 pivot) const;
    Node Scale(float scale) const;
    /// Anticlockwise.
    Node Tilt(float degrees) const;
    Node Named(std::string name) const;
    Node Hidden() const;
    /// Drawn before its siblings.
    Node Behind() const;
    /// Keeps taps from what lies behind its picture.
    Node Solid() const;
    /// A picture of one thing drawn in parts, such as a trophy with its badge: on a mirrored screen it moves across
    /// whole and keeps its own arrangement.
    Node OnePicture() const;
    /// The colour of its first picture or text.
    Node Tint(Color color) const;
    /// Where its text, amount or lined-up children sit: `Anchor::kLeft` and so on.
    Node Align(Vec2 anchor) const;
    /// Room around the children of a row, column or grid.
    Node Padding(Insets insets) const;
    /// Its text breaks into lines.
    Node Wrap() const;
    /// Its text loses the outline and takes a colour, for reading on paper.
    Node Plain(Color color = palette::kBody) const;
    /// Puts a nine-sliced picture on this very object, behind its children.
    Node Skin(Art surface) const;
    /// Makes the whole rectangle a button.
    Node Tappable() const;
    /// Idle motions in real time. Each owns the object's scale, turn or height: give it to a picture or a wrapper that
    /// the game does not tween and no layout places.
    Node Pulse(float growth = 0.06f) const;
    Node Spin(float degreesPerSecond = -20) const;
    Node Sway(float degrees = 6) const;
    Node Bob(float height = 12) const;

    // Rectangles and pictures

    /// An empty rectangle, as large as this one unless sized.
    Node Group(std::string name) const;
    Node Group(std::string name, float width, float height) const;
    /// Children side by side, centred; the row is as wide as they are.
    Node Row(float height, float gap = 24) const;
    /// Children one below the other; the column is as high as they are.
    Node Column(float width, float gap = 24) const;
    /// A column on framed paper, named "Card". Its rows may be `width` less 120 wide.
    Node Card(float width) const;
    /// Equal cells; the grid is as high as its rows.
    Node Grid(int columns, Vec2 cell, float gap = 20) const;
    /// Empty room in a row or column.
    Node Gap(float length) const { return Group("Gap", length, length); }
    /// A sprite stretched to a size; nine-slices keep their borders. An empty name gives a plain colour.
    Node Picture(std::string name, Art sprite, float width, float height) const;
    /// A sprite that keeps its shape inside a square.
    Node Icon(std::string name, Art sprite, float size = 100) const;
    /// A `RawImage`, for a camera's picture.
    Node View(std::string name, float width, float height) const;
    /// A thick rounded slab; its lip takes the lowest 20 units.
    Node Tile(std::string name, Hue hue, float width, float height) const;
    Node Well(std::string name, float width, float height) const;
    /// A title on a ribbon 160 high.
    Node Ribbon(Words title, Hue hue = Hue::Red, float width = 820) const;
    /// A red dot on the top right corner.
    Node RedDot(std::string name) const;
    /// A small tilted tag on the top right corner, such as "x2".
    Node Badge(std::string name, Words words, Hue hue = Hue::Red) const;

    // Text

    /// White, bold and outlined, on one line that shrinks to fit. It starts nearly as wide as this rectangle.
    Node Label(std::string name, Words words, float size = font::kBody) const;
    /// Dark running text for paper, wrapped, with room for that many lines.
    Node Paragraph(std::string name, Words words, int lines = 2) const;
    /// An icon ("Icon") beside a number ("Label"), centred together whatever the number. Both follow the height.
    Node Amount(std::string name, Art icon, Words words = "0", float height = 110) const;
    /// A wallet for a header: a dark pill with the icon ("Icon") over its left end and a number ("Label").
    Node Counter(std::string name, Art icon, float width = 300) const;

    // Buttons. The caption is the descendant "Label", the icon "Icon"; both follow a change of size.

    /// 520x150.
    Node Button(std::string name, Words words, Hue hue = Hue::Green) const;
    /// With an icon before the caption, as for a price.
    Node Button(std::string name, Art icon, Words words, Hue hue = Hue::Green) const;
    /// Yellow, with the video icon.
    Node AdButton(std::string name, Words words) const;
    /// The smaller, pale second choice.
    Node QuietButton(std::string name, Words words) const;
    /// Round.
    Node IconButton(std::string name, Art icon, Hue hue = Hue::Blue, float size = 128) const;
    /// A round button with a caption below, for the sides of a page.
    Node MenuButton(std::string name, Art icon, Words words, Hue hue = Hue::Blue) const;
    /// Red and round, on the top right corner.
    Node CloseButton(std::string name = "btn_Close") const;

    // Gauges and inputs

    /// A track whose child "Fill" is the `Image` with the fill amount: `panel.image_Cards = bar["Fill"]`.
    Node Bar(std::string name, Hue hue = Hue::Green, float width = 600, float height = 56) const;
    /// A bar that is a `Slider` the player cannot move.
    Node Meter(std::string name, Hue hue = Hue::Green, float width = 600, float height = 56) const;
    Node Slider(std::string name, float width = 500) const;
    /// Unlit stars, each named "Slot" and holding a lit "Star". Arched ones fan out around a larger middle star.
    Node Stars(std::string name, float starSize, bool arched = false, int count = 3) const;
    Node Dropdown(std::string name, std::vector<std::string> options, float width = 500) const;
    Node Input(std::string name, Words placeholder, float width = 600) const;
    /// A `ScrollView` over a grid. Add the cells to its child "Content".
    Node ScrollGrid(std::string name, Vec2 size, int columns, Vec2 cell, float gap = 20) const;
    /// A `ListView` of cells from a template, whose root must have its size.
    Node List(std::string name, Vec2 size, Template cell, Flow flow = Flow::TopToBottom, float gap = 16) const;

    // Effects. The last four are a `ParticleSystem` in real time that plays when it becomes active.

    /// A turning sunburst with a soft core, made of pictures.
    Node Rays(std::string name, float size, Color color = palette::kGold) const;
    /// A looping sunburst with glints, for behind a prize.
    Node Glow(std::string name, float size, Color color = palette::kGold) const;
    /// Glints that keep twinkling over an area.
    Node Sparkles(std::string name, float width, float height) const;
    /// One pop of small stars. Silent until `Play` unless `playOnEnable`.
    Node StarBurst(std::string name, float size = 300, bool playOnEnable = false) const;
    /// One shower of paper, thrown upwards; `Tilt` aims it.
    Node Confetti(std::string name, bool playOnEnable = true) const;

private:
    GameObject* object_;
};

/// The sprites of each hue, for code that swaps them.
std::string ButtonArt(Hue hue);
std::string RoundArt(Hue hue);
std::string TileArt(Hue hue);
std::string RibbonArt(Hue hue);
std::string FillArt(Hue hue);

/// The kit's outlined lettering, for text that is not built through a node.
TextStyle Lettering(float size);

}  // namespace corvenly::kit
