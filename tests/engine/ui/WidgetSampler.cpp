/*
 * Builds one card that shows the engine's widgets in fixed bands from top to bottom. The entry
 * point instantiates a template whose builder sizes the card and then hands it to one helper per
 * band. The helpers depend on the card's size alone, since they place their parts by fixed offsets
 * from its centre. Small functions for images and labels return the new component, so a caller can
 * go on to configure it or reach its object.
 */
#include "engine/ui/WidgetSampler.h"

#include "engine/render/ParticleSystem.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Ui.h"

namespace corvenly {
namespace {

constexpr Color kInk = Rgb(0x3b2a5c);
const TextStyle kOutlined{.size = 56, .weight = FontWeight::Black, .outline = 5, .outlineColor = kInk, .shadow{0, -4}};
// Both the dropdown's options and the scrolled grid come from this list. Its order matters to
// AddFields, which selects entry 2, "English", counting from 0.
const std::vector<std::string> kLanguages{"العربية",  "简体中文", "English",   "Deutsch",
                                          "にほんご", "한국어",   "Português", "Русский"};

Image& AddImage(GameObject& parent, std::string name, Sprite sprite, Vec2 position, Vec2 size) {
    return AddRect(parent, std::move(name), position, size).Add<Image>(sprite);
}

// The label takes its size from the parent, less a margin, so `parent` needs a size of its own or
// a layout that gives it one.
Text& AddLabel(GameObject& parent, std::string text, TextStyle style = {}, Color color = kInk) {
    auto& label = parent.AddChild("Label").Add<Text>(std::move(text), style, color);
    label.rectTransform().Stretch({24, 8, 24, 14});
    return label;
}

void AddButtons(GameObject& card) {
    GameObject& row = AddRect(card, "Buttons", {0, 490}, {940, 130});
    row.Add<RowLayout>(20.0f);
    // Three faces of 300 with two gaps of 20 fill the row's 940 exactly; another word would need
    // smaller faces or a wider row.
    for (const char* word : {"Play", "Locked", "A word too long"}) {
        GameObject& face = AddImage(row, std::string("btn_") + word, "ui/button_green", {}, {300, 130}).object();
        // The literal is wrapped in a string_view so that the text is compared. Between two plain
        // char pointers, != would compare addresses.
        face.Add<Button>().interactable = word != std::string_view("Locked");
        AddLabel(face, word, kOutlined, kWhite);
    }
}

void AddPictures(GameObject& card) {
    GameObject& row = AddRect(card, "Pictures", {0, 345}, {940, 120});
    row.Add<RowLayout>(14.0f);
    for (Fill fill : {Fill::FromLeft, Fill::FromTop, Fill::Clockwise, Fill::CounterClockwise}) {
        Image& coin = AddImage(row, "Fill", "icons/coin", {}, Vec2(110));
        coin.fill = fill;
        // The two circular fills get 0.65 and 0.35, which add up to one whole coin, so a mix-up of
        // their directions shows.
        coin.fillAmount = fill == Fill::CounterClockwise ? 0.35f : 0.65f;
    }
    AddImage(row, "Aspect", "icons/trophy", {}, {140, 110}).preserveAspect = true;

    auto checker = std::make_shared<Texture>(2, 2);
    // Four pixels for the 2 by 2 area, one for each texel; the count must match the rectangle.
    checker->Write({0, 0, 2, 2}, std::array{Pixel{255, 80, 80, 255}, Pixel{255, 220, 60, 255}, Pixel{60, 200, 120, 255},
                                            Pixel{70, 140, 255, 255}});
    AddRect(row, "Raw", {}, Vec2(100)).Add<RawImage>().texture = checker;

    GameObject& star = AddImage(row, "Faded", "icons/star", {}, Vec2(110)).object();
    star.Add<CanvasGroup>().alpha = 0.7f;
    star.SetLocalEulerAngles({0, 0, 20});
    star.AddChild("Glints").Add<ParticleSystem>(ParticleStyle{.look = ParticleLook::Twinkle,
                                                              .rate = 20,
                                                              .loop = true,
                                                              .flat = true,
                                                              .speed = 110,
                                                              .size = 50,
                                                              .colors = {Rgb(0xff8a3d)}});
}

void AddSlider(GameObject& card) {
    GameObject& track = AddImage(card, "Slider", "ui/track", {0, 215}, {880, 56}).object();
    auto& slider = track.Add<Slider>();
    // The image is made without a size because Stretch derives it from the track: 880 by 56 less 6
    // on every side leaves 868 by 44.
    slider.fillRect = AddImage(track, "Fill", "ui/fill_blue", {}, {}).rectTransform().Stretch({6, 6, 6, 6});
    // The handle moves inside this lane and not along the whole track. The lane stops 40 short of
    // either end, close to half the handle's width of 84, so a handle centred on the lane's end
    // sticks out of the track by only 2.
    GameObject& lane = track.AddChild("Lane");
    RectOf(lane).Stretch({40, 0, 40, 0});
    slider.handleRect = AddImage(lane, "Handle", "ui/round_yellow", {}, {84, 90}).rectTransform();
    // Set last, when the slider already has the fill and the handle that show the value.
    slider.SetValue(0.6f);
}

void AddFields(GameObject& card) {
    GameObject& choice = AddImage(card, "Dropdown", "ui/button_cream", {-230, 90}, {420, 110}).object();
    auto& dropdown = choice.Add<Dropdown>();
    dropdown.options = kLanguages;
    dropdown.captionText = AddLabel(choice, "");
    dropdown.listTemplate = Template("List", [](GameObject& root) { root.Add<Image>("ui/field"); });
    // Item rows carry an empty label here; the words to show are held in `options`.
    dropdown.itemTemplate = Template("Item", [](GameObject& root) {
        RectOf(root).SetSize({0, 80});
        AddLabel(root, "");
        AddImage(root, "Checkmark", "icons/check", {-150, 0}, Vec2(48));
    });
    // Follows the options and the caption, as the index has a meaning only once the list is there.
    dropdown.SetValue(2);

    GameObject& box = AddImage(card, "InputField", "ui/field", {230, 90}, {420, 110}).object();
    auto& field = box.Add<InputField>();
    field.characterLimit = 6;
    // Typed text and placeholder use the same margins and alignment in the same box, so the hint
    // stands where the typing will appear.
    field.textComponent = AddLabel(box, "", {.align = Anchor::kLeft});
    field.placeholder = AddLabel(box, "Your name", {.align = Anchor::kLeft}, kInk.WithAlpha(0.4f)).object();
}

void AddCarousel(GameObject& card) {
    auto& list = AddRect(card, "Carousel", {0, -80}, {880, 180}).Add<ListView>();
    list.flow = Flow::LeftToRight;
    list.snap = true;
    list.spacing = 30;
    // A tile of 170 and the spacing of 30 make a step of 200, so the 880 wide view shows a little
    // over four tiles at a time.
    list.itemTemplates = {Template("Tile", [](GameObject& root) {
        root.Add<Image>("ui/tile_purple").rectTransform().SetSize(Vec2(170));
        AddLabel(root, "", kOutlined, Rgb(0xffe066));
    })};
    // Init comes after the flow, spacing and templates it works with, and before any move to an
    // item. The callback writes the label on every call, so a tile shows the right number whatever
    // it held before.
    list.Init(1000, [](ListView& view, int index) {
        ListItem& item = view.NewItem("Tile");
        item.object().GetInChildren<Text>()->SetText(std::to_string(index));
        return &item;
    });
    list.MoveToItem(42);
    list.FinishSnap();
}

void AddScripts(GameObject& card) {
    GameObject& well = AddImage(card, "Scroll", "ui/well", {-230, -370}, {440, 330}).object();
    auto& scroll = well.Add<ScrollView>();
    // Cells 210 wide give two columns in 420, so the eight languages take four rows of 90. That is
    // 360 against a well 330 high, which leaves something to scroll. The height of 0 is only a
    // start, as the grid fits itself to its content.
    auto& grid = AddRect(well, "Grid", {}, {420, 0}).Add<GridLayout>();
    grid.cellSize = {210, 90};
    grid.fitContent = true;
    scroll.content = grid.rectTransform();
    for (const std::string& language : kLanguages) AddLabel(grid.object(), language, {.size = 38});

    AddRect(card, "Paragraph", {240, -370}, {420, 330})
        .Add<Text>("Long texts wrap at the edge of their box and shrink until every line fits inside it.",
                   TextStyle{.size = 64, .weight = FontWeight::Regular, .align = Anchor::kTopLeft, .wrap = true}, kInk);
}

}  // namespace

GameObject& AddWidgetSampler(GameObject& parent) {
    return parent.AddChild(Template("Sampler", [](GameObject& card) {
        card.Add<Image>("ui/card").rectTransform().SetSize({1040, 1240});
        // All the helpers must keep the same signature, or the list has no common type to loop
        // over.
        for (auto add : {AddButtons, AddPictures, AddSlider, AddFields, AddCarousel, AddScripts}) add(card);
    }));
}

}  // namespace corvenly
