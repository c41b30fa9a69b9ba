/*
 * Fills a scene in two halves: a 3D world, then a canvas of widgets over it. Shapes are plain
 * functions that describe a mesh to a `MeshBuilder`, and `AddModel` turns them into objects;
 * pictures and labels have helpers of the same kind, which the controls, the list and the pile are
 * put together from. Places and colours are fixed numbers or follow from a loop's index, with no
 * random draw in this code. The preview ties the halves together, as a second camera in the world
 * films a duck for a picture on the canvas.
 */
#include "support/Showcase.h"

#include "engine/fracture/Fracturer.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Ui.h"

namespace corvenly {
namespace {

constexpr Color kRed = Rgb(0xF0483E), kYellow = Rgb(0xFFCB2E), kBlue = Rgb(0x2E9BFF), kCream = Rgb(0xFFF4DC);
constexpr Color kLeaf = Rgb(0x3DB54A), kWood = Rgb(0xC98A4B), kInk = Rgb(0x3A2A5A);
const std::vector<Color> kParty{kRed, kYellow, kBlue, kLeaf, Rgb(0xFF7AC8)};

void Fairground(MeshBuilder& b) {
    // One unit thick and centred half a unit down, so the ground's top is at height 0, where
    // everything else stands.
    b.Cylinder(400, 1, Rgb(0x7ED957), 16).At(0, -0.5f, 0);
    b.Cylinder(4.2f, 0.02f, Rgb(0xF7DFA5), 32);
    b.Cylinder(4, 3, kWhite, 16).Sectors(16, {kRed, kCream}).At(3.5f, 1.5f, -20);
    b.Cone(4.8f, 3, kWhite, 16).Sectors(16, {kRed, kCream}).At(3.5f, 4.5f, -20).Gloss(0.5f);
    for (int i = 0; i < 14; ++i) {
        // The remainder scatters the trees in depth without chance: the first five stand at -28,
        // -38, -48, -33 and -43. Across, they run from -26 to 19.5.
        const Vec3 foot(float(i) * 3.5f - 26, 0, -28 - float(i * 7 % 5) * 5);
        b.Cylinder(0.3f, 2, kWood, 6).At(foot + kUp);
        b.Sphere(1.7f, kLeaf, 8).Roughen(0.2f, i).At(foot + kUp * 3.2f);
        b.Dome(26, Rgb(0x58C070)).Scale(1, 0.3f + float(i % 3) * 0.12f, 1).At(float(i) * 30 - 200, 0, -150);
    }
}

void Table(MeshBuilder& b) {
    // 0.16 thick around 0.92, so the top is at height 1, the height at which the duck and the
    // vases are placed.
    b.BevelBox({4.4f, 0.16f, 1}, 0.04f, kWood).At(0, 0.92f, 0);
    // One leg, mirrored both ways into four.
    b.Cylinder(0.08f, 0.9f, kCream).At(2, 0.45f, 0.35f).MirrorX().MirrorZ();
}

// Stands on its own origin, with beak and eyes towards +x, so a turn given to the model counts
// from there.
void Duck(MeshBuilder& b) {
    b.Ellipsoid({0.42f, 0.3f, 0.32f}, kYellow, 14).At(0, 0.3f, 0).Gloss();
    b.Sphere(0.22f, kYellow, 12).At(0.2f, 0.7f, 0).Gloss();
    b.Ellipsoid({0.14f, 0.05f, 0.11f}, kRed, 8).At(0.43f, 0.66f, 0);
    b.Sphere(0.035f, kInk, 6).At(0.3f, 0.76f, 0.17f).MirrorZ();
}

void Vase(MeshBuilder& b) {
    // The outline runs from foot to rim as pairs of radius and height.
    b.Lathe({{0.18f, 0}, {0.34f, 0.25f}, {0.33f, 0.5f}, {0.13f, 0.78f}, {0.2f, 0.95f}}, kBlue, 14)
        .Band(0.3f, 0.44f, kCream)
        .Gloss();
}

// The mesh is asked for by name, and both vases and both ducks use the same one, so a name must
// keep to one build function.
GameObject& AddModel(GameObject& parent, const std::string& name, Vec3 position, void (*build)(MeshBuilder&),
                     Material material = {}) {
    GameObject& object = parent.AddChild(name, position);
    object.Add<MeshRenderer>(MeshOnce("showcase " + name, build), material);
    return object;
}

// Leaves the vase whole for half a second, then breaks it. The shared fracturer is moved to the
// middle of the mesh first, so that it is in place when the break begins. The second vase has no
// such component and stays whole beside it.
class Shattering : public Component {
    void Start() override {
        CallLater(0.5f, [this] {
            Fracturer& fracturer = Fracturer::Shared();
            fracturer.object().SetPosition(MeshCentroid(object()));
            fracturer.Break(object());
        });
    }
};

ParticleStyle Fountain(ParticleLook look, float unit) {
    return {.look = look,
            .rate = 25,
            .loop = true,
            .spread = 25,
            .speed = {3 * unit, 5 * unit},
            .gravity = 5 * unit,
            .size = {0.15f * unit, 0.3f * unit},
            .colors = kParty,
            .spin = {-200, 200}};
}

void BuildWorld(GameObject& scene) {
    scene.AddChild("Air").Add<Atmosphere>();
    GameObject& eye = scene.AddChild("Camera", {0, 2.6f, 8.4f});
    eye.LookAt({0, 0.6f, 0});
    eye.Add<Camera>();

    AddModel(scene, "Fairground", {}, Fairground, {.shine = 0});
    AddModel(scene, "Table", {}, Table);
    AddModel(scene, "Duck", {1.5f, 1, 0}, Duck).SetEulerAngles({0, 215, 0});
    AddModel(scene, "Vase", {0.4f, 1, 0}, Vase).Add<Shattering>();
    AddModel(scene, "Vase", {-0.6f, 1, 0}, Vase);
    // The see-through look takes both the colour's alpha of 0.4 and the transparent surface. With
    // a radius of 0.4 at height 1.4, the ball rests on the table.
    AddModel(scene, "Glass", {-1.6f, 1.4f, 0}, [](MeshBuilder& b) { b.Sphere(0.4f, Rgb(0x9BE8FF, 0.4f), 16); },
             {.surface = Material::Surface::Transparent, .shine = 1});
    AddModel(scene, "Ring", {-1.3f, 0.45f, 2}, [](MeshBuilder& b) {
        b.Torus(0.33f, 0.12f, kWhite, 16, 8).Sectors(8, {kRed, kWhite}).Gloss();
    }).SetEulerAngles({80, 20, 0});
    AddModel(scene, "Ball", {1.2f, 0.35f, 2}, [](MeshBuilder& b) {
        b.Sphere(0.35f, kWhite, 18).Sectors(6, {kRed, kCream, kBlue}).Gloss();
    }).SetEulerAngles({40, 0, 20});
    scene.AddChild("Fountain", {-1.5f, 1, -3}).Add<ParticleSystem>(Fountain(ParticleLook::Star, 1.3f));
}

GameObject& AddPicture(GameObject& parent, std::string name, Sprite sprite, Vec2 position, Vec2 size) {
    GameObject& object = AddRect(parent, std::move(name), position, size);
    object.Add<Image>(std::move(sprite));
    return object;
}

// Fills its parent but for the margins. White words get a dark outline to stand out from a
// coloured button; words in other colours get none.
Text& AddLabel(GameObject& parent, std::string words, Color color = kWhite) {
    GameObject& object = AddRect(parent, "Label");
    RectOf(object).Stretch({24, 8, 24, 14});
    return object.Add<Text>(std::move(words), TextStyle{.outline = color == kWhite ? 4.0f : 0, .outlineColor = kInk},
                            color);
}

void AddPreview(GameObject& scene, GameObject& frame) {
    // The studio is 100 units below the world and its camera sees only 3 units far, so nothing but
    // the duck comes into the preview. The duck is about 0.9 high, and lowering it by 0.45 centres
    // it.
    GameObject& studio = scene.AddChild("Studio", {0, -100, 0});
    Camera& camera = studio.Add<Camera>();
    camera.farClip = 3;
    AddModel(studio, "Duck", {0, -0.45f, 1.3f}, Duck).SetEulerAngles({0, 30, 0});
    AddRect(frame, "Preview", {}, {200, 200}).Add<RawImage>().texture = camera.FilmIntoTexture(128, 128);
}

void AddPile(GameObject& tray) {
    // Three walls, left, right and below, with the top open. Each is 360 wide and centred 325
    // away, so its inner face is 145 from the middle, just inside the tray's edge at 155.
    for (Vec2 side : {Vec2(-1, 0), Vec2(1, 0), Vec2(0, -1)})
        tray.AddChild("Wall", {side * 325.0f, 0}).Add<BoxCollider2D>(Vec2(360));
    for (int i = 0; i < 14; ++i) {
        // Four to a row by whole-number division, with each piece moved right by its index: piece
        // 0 starts at (-100, -60) and piece 4 above it at (-96, 10). The shift keeps them from
        // standing in straight columns.
        const Vec2 place(i % 4 * 60 - 100 + i, i / 4 * 70 - 60);
        GameObject& piece = AddPicture(tray, "Piece", i % 3 ? "icons/coin" : "icons/target", place, Vec2(66));
        piece.Add<CapsuleCollider2D>(Vec2(58));
        piece.Add<Rigidbody2D>();
    }
}

void AddControls(GameObject& column) {
    // The layout places the controls, which is why they are given no position. Their heights of
    // 56, 96 and 110 make 262 of the column's 320, and the rest is for the gaps.
    column.Add<ColumnLayout>(14.0f);

    Slider& slider = AddPicture(column, "Slider", "ui/track", {}, {560, 56}).Add<Slider>();
    slider.fillRect = RectOf(AddPicture(slider.object(), "Fill", "ui/fill_green", {}, {})).Stretch();
    slider.handleRect = RectOf(AddPicture(slider.object(), "Handle", "ui/round_yellow", {}, {76, 76}));
    // Set last, when the fill and the handle are there to follow the value.
    slider.SetValue(0.6f);

    InputField& field = AddPicture(column, "Name", "ui/field", {}, {560, 96}).Add<InputField>();
    field.textComponent = AddLabel(field.object(), "", kInk);
    field.placeholder = AddLabel(field.object(), "Your name", kInk.WithAlpha(0.4f)).object();

    Dropdown& dropdown = AddPicture(column, "Language", "ui/button_blue", {}, {560, 110}).Add<Dropdown>();
    dropdown.options = {"English", "中文 한국어 العربية", "Русский"};
    dropdown.captionText = AddLabel(dropdown.object(), "");
    dropdown.itemTemplate = Template("Item", [](GameObject& row) {
        row.Add<Image>("ui/button_cream");
        AddLabel(row, "", kInk);
    });
    // Picks the entry that mixes Chinese, Korean and Arabic, so the caption has to draw three
    // scripts in one line.
    dropdown.SetValue(1);
}

void AddList(GameObject& viewport) {
    ListView& list = viewport.Add<ListView>();
    list.flow = Flow::LeftToRight;
    list.spacing = 14;
    list.itemTemplates = {Template("Cell", [](GameObject& cell) {
        cell.Add<Image>("ui/tile_purple").rectTransform().SetSize({150, 150});
        AddLabel(cell, "");
    })};
    // The number is written at each request, so it is right whichever cell `NewItem` hands out. At
    // 150 wide and 14 apart, fewer than six of the hundred cells fit into the viewport's 940.
    list.Init(100, [](ListView& view, int index) {
        ListItem& item = view.NewItem("Cell");
        item.object().GetInChildren<Text>()->SetText(std::to_string(index + 1));
        return &item;
    });
}

void BuildWidgets(GameObject& scene) {
    GameObject& canvas = scene.AddChild("Canvas");
    canvas.Add<Canvas>();
    AddPreview(scene, AddPicture(canvas, "Frame", "ui/tile_blue", {-390, 810}, {230, 230}));
    AddLabel(AddPicture(canvas, "Play", "ui/button_green", {60, 810}, {420, 150}).Add<Button>().object(), "PLAY")
        .style.size = 68;
    GameObject& clock = AddPicture(canvas, "Clock", "ui/round_pink", {410, 810}, {150, 150});
    clock.Add<CanvasGroup>().alpha = 0.8f;
    clock.Need<Image>().fill = Fill::Clockwise;
    clock.Need<Image>().fillAmount = 0.7f;

    GameObject& card = AddPicture(canvas, "Card", "ui/card", {0, -640}, {1040, 600});
    AddControls(AddRect(card, "Controls", {-180, 95}, {580, 320}));
    AddPile(AddPicture(card, "Tray", "ui/well", {310, 95}, {310, 310}));
    AddList(AddRect(card, "List", {0, -160}, {940, 150}));
    // The same fountain as in the world, at a hundred times the scale, since lengths on the canvas
    // are far larger numbers.
    ParticleStyle confetti = Fountain(ParticleLook::Confetti, 130);
    confetti.flat = true;
    card.AddChild("Confetti", {0, 300, 0}).Add<ParticleSystem>(confetti);
}

}  // namespace

void BuildShowcase(GameObject& scene) {
    BuildWorld(scene);
    BuildWidgets(scene);
}

}  // namespace corvenly
