/*
 * Fills the trophy page and sets up a small filming stand for each trophy. A stand holds a slowly
 * turning model and a camera that renders it into a texture, and the page keeps stands and
 * textures in two lists with the same index. The list view builds rows from a template; each cell
 * has a won face and a locked face, plus a reference to the parent of all stands. Stands start
 * inactive.
 */
#include "content/scenes/TrophyPage.h"

#include "content/models/TargetModels.h"
#include "content/scenes/MenuTexts.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Time.h"
#include "engine/ui/ListView.h"
#include "menus/trophies/TrophyItem.h"
#include "menus/trophies/TrophyPanel.h"

namespace corvenly {
namespace {

constexpr float kCellWidth = 316, kCellHeight = 384, kRowWidth = 1000;
constexpr float kDisplayPitch = 10;
constexpr int kPicturePixels = 300;

/// Turns a trophy to and fro, so that it never shows its back.
class Turntable final : public Component {
    // The angle swings between 148 and 212 degrees, once to and fro in 2 * pi / 1.2, or about 5.2
    // seconds. Unscaled time keeps it turning when game time is slowed or stopped.
    void Update() override { object().SetLocalEulerAngles({0, 180 + 32 * std::sin(1.2 * Time::unscaledNow()), 0}); }
};

Camera& AddDisplay(GameObject& parent, int index) {
    const MeshPtr mesh = models::Trophy(index);
    // The pitch of 10 keeps the neighbours out of the picture: with 20 degrees of view and a far
    // clip of 5, a camera sees less than 1 unit to either side.
    GameObject& display = parent.AddChild(std::to_string(index), {kDisplayPitch * float(index), 0, 0});
    GameObject& model = display.AddChild("Model", {0, -mesh->bounds().center().y, 0});
    model.Add<MeshRenderer>(mesh);
    model.Add<Turntable>();

    auto& camera = display.Add<Camera>();
    camera.fieldOfView = 20;
    camera.farClip = 5;
    camera.FilmIntoTexture(kPicturePixels, kPicturePixels);
    // The display's own object carries the camera, so the model stands in front of it.
    const Vec3 size = mesh->bounds().size();
    // At 3.3 times the larger side, the camera's 20 degrees cover 2 * 3.3 * tan(10°) = 1.16 times
    // that side, which leaves a narrow margin. The far clip limits the size: with a side of 1.5
    // the centre would stand at 4.95, and the back half would be cut off.
    model.TranslateWorld({0, 0, 3.3f * std::max(size.x, size.y)});
    display.SetActive(false);
    return camera;
}

void BuildWonFace(const kit::Node& face, TrophyItem& cell) {
    face.Picture("Light", art::kGlow, 300, 300).At(0, 70);
    cell.rawImage_Trophy = face.View("rawImage_Trophy", 226, 226).At(0, 68);
    const kit::Node charge = face.Bar("Charge", Hue::Yellow, 250, 42).At(0, -52);
    cell.image_Progress = charge["Fill"];
    cell.text_Progress = charge.Label("text_Progress", "", 30);
    const kit::Node button = face.Button("button_AddMoney", icon::kCoin, "").Size(264, 92).At(0, -121);
    cell.button_AddMoney = button;
    cell.sprite_Pays = kit::ButtonArt(Hue::Green);
    cell.sprite_Charging = kit::ButtonArt(Hue::Grey);
    cell.text_AddMoney = button["Label"];
}

void BuildLockedFace(const kit::Node& face, TrophyItem& cell) {
    face.Icon("Shape", icon::kTrophy, 196).At(0, 62).Tint(palette::kInk.WithAlpha(0.45f));
    face.Icon("Lock", icon::kLock, 96).At(0, 70);
    face.Label("Caption", text::kLevel, font::kSmall).At(0, -64);
    cell.text_TrophyLevel = face.Label("text_TrophyLevel", "", font::kTitle).At(0, -118).Tint(palette::kGold);
}

void BuildRow(GameObject& root, GameObject& displays) {
    auto& row = root.Add<TrophyListItem>();
    const kit::Node node = kit::Node(root).Size(kRowWidth, kCellHeight);
    for (int i = 0; i < TrophyListItem::kCells; ++i) {
        // Centres lie at -334, 0 and 334 for three cells, so a row takes 3 * 316 + 2 * 18 = 984 of
        // its 1000 units. The `i - 1` holds for three cells only; another count needs a new
        // offset.
        const kit::Node tile = node.Group("TrophyItem", kCellWidth, kCellHeight).At((i - 1) * (kCellWidth + 18), 0);
        auto& cell = tile.Add<TrophyItem>();
        cell.DisplayContent = displays;
        const kit::Node found = tile.Tile("Found", Hue::Purple, kCellWidth, kCellHeight);
        const kit::Node notFound = tile.Tile("NotFound", Hue::Blue, kCellWidth, kCellHeight);
        // Both faces are built at full size in the same place, so the cell only has to switch
        // between `Found` and `NotFound`.
        BuildWonFace(found, cell);
        BuildLockedFace(notFound, cell);
        cell.Found = found;
        cell.NotFound = notFound;
        row.mItemList.emplace_back(cell);
    }
}

}  // namespace

void BuildTrophyPage(const TargetMenus& menus) {
    auto& page = menus.trophies.root.Add<TrophyPanel>();
    const Ref<GameObject> displays = menus.studio.AddChild("DisplayContent");
    for (int i = 0; i < models::kTrophyKinds; ++i) {
        const Camera& camera = AddDisplay(*displays, i);
        page.list_DisplayTrophy.emplace_back(camera.object());
        // `AddDisplay` has already started filming, so the camera has its texture by now. Both
        // lists grow together and must stay in step.
        page.list_RenderTrophy.push_back(camera.targetTexture);
    }

    const kit::Node body = kit::Page(menus.trophies.entry.object(), text::kTrophies, Hue::Purple);
    const kit::Node hint = body.Picture("Hint", art::kPill, 984, 80).At(Anchor::kTop, 0, -44);
    hint.Label("Label", text::kTrophyHint, font::kSmall);
    // Captured by value, because the list can build rows after this function has returned, when a
    // reference to the local would dangle.
    const Template row("item_TrophyRow", [displays](GameObject& root) { BuildRow(root, *displays); });
    page.listView2 = body.List("listView2", {kRowWidth, 1280}, row).At(Anchor::kBottom, 0, 610);
    page.listView2->paddingEnd = 50;
}

}  // namespace corvenly
