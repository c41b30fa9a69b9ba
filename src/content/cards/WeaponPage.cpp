/*
 * Builds the scrolling weapons page and the small studio that supplies its pictures. For every row
 * of the weapon table, `AddDisplay` sets up a model with a camera of its own that films into a
 * texture. `BuildWeaponPage` creates those displays first, shares them with the hub and collects
 * the cameras' textures, then adds a list whose rows hold two cells. The cells are built with
 * blank or placeholder texts, and their parts are stored in the fields of a `WeaponItem`.
 */
#include "content/cards/CardKit.h"
#include "content/cards/Cards.h"
#include "content/models/WeaponModels.h"
#include "content/scenes/TargetScene.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Slider.h"
#include "framework/data/GameTables.h"
#include "menus/hub/UIController.h"
#include "menus/weapons/WeaponItem.h"
#include "menus/weapons/WeaponPanel.h"
#include "menus/weapons/WeaponPicture.h"

namespace corvenly {
namespace {

constexpr float kCellWidth = 490, kCellHeight = 520, kInside = 446;
constexpr float kCameraDistance = 3, kHolderPitch = 10;
constexpr int kPicturePixels =
    512;  // about the width of the largest picture, on the box panel, in a window of full size

/// By `WeaponType`.
constexpr std::array kKindTexts{text::kPistol, text::kShotgun, text::kSubmachineGun, text::kRifle};

/// The more cards a level takes, the richer the card.
Hue CardHue(const WeaponData& row) {
    // The limits are inclusive: 2 cards give blue, 3 and 4 green, 5 to 7 purple, and 8 or more
    // yellow.
    if (row.TotalCards <= 2) return Hue::Blue;
    if (row.TotalCards <= 4) return Hue::Green;
    return row.TotalCards <= 7 ? Hue::Purple : Hue::Yellow;
}

/// The weapon from the side, muzzle to the right and a little raised, filling its picture.
void AddDisplay(GameObject& content, const WeaponData& row) {
    // Holders stand in a line along x, 10 units apart, so Id 3 is at x = 30. The cameras look
    // along z, across that line. Two rows with the same Id would stand in each other's picture.
    GameObject& holder = content.AddChild(row.Name, kRight * (kHolderPitch * float(row.Id)));
    // Inactive from the start, so that the models and cameras do no work until a display is
    // switched on.
    holder.SetActive(false);
    auto& display = holder.Add<WeaponDisplay>();
    display.cardFace = kit::TileArt(CardHue(row));
    // `at` throws for a type beyond the table, and for a negative one too, since the cast turns it
    // into a huge index. A new weapon type therefore needs a text here.
    display.kindText = kKindTexts.at(size_t(row.Type)).id;
    display.turntable = holder.AddChild("Turntable");

    const MeshPtr& mesh = models::Weapon(row.Id).whole;
    // The model hangs below the turntable, so turning the table leaves the model's own tilt and
    // centring alone.
    GameObject& model = display.turntable->AddChild("Model");
    model.SetLocalEulerAngles({-7, 102, 0});
    model.Add<MeshRenderer>(mesh);
    // Begins inside out, with its minimum at 1 and its maximum at -1, so that vertices replace
    // both ends. This gives true bounds as long as the model reaches below 1 and above -1 on every
    // axis.
    Bounds seen{Vec3(1), Vec3(-1)};
    for (const Vertex& vertex : mesh->vertices()) {
        // Measured after the rotation, because the camera sees the turned model; the bounds of the
        // unturned mesh would frame it wrongly.
        const Vec3 point = model.localRotation() * vertex.position;
        seen = seen.Including({point, point});
    }
    // Puts the middle of the turned model on the turntable's axis and in the centre of the
    // picture.
    model.SetLocalPosition(-seen.center());

    auto& camera = holder.AddChild("Camera", {0, 0, -kCameraDistance}).Add<Camera>();
    // The height to show, with 8% to spare. The larger demand wins: a weapon 1.4 wide and 0.5 high
    // needs 1.4 / 2.154 = 0.65 for its width, so the height becomes 0.70.
    const float height = 1.08f * std::max(seen.size().y, seen.size().x / kWeaponPictureAspect);
    // The angle under which that height is seen from the camera's distance. For 0.70 at 3 units it
    // is 2 * atan(0.117), about 13.3 degrees.
    camera.fieldOfView = glm::degrees(2 * std::atan(height / 2 / kCameraDistance));
    camera.farClip = 2 * kCameraDistance;
    // 512 by 237 pixels, the height being cut to a whole number. The texture must keep the aspect
    // of the pictures, or the weapon would look stretched.
    camera.FilmIntoTexture(kPicturePixels, int(kPicturePixels / kWeaponPictureAspect));
}

void AddWindow(const kit::Node& cell, WeaponItem& item) {
    const kit::Node window = cell.Tile("Window", Hue::Blue, kInside + 8, 262).At(Anchor::kTop, 0, -149);
    const kit::Node stage = window.Group("Stage", kInside, 200).At(0, -4);
    stage.Picture("Light", art::kGlow, 440, 240).Tint(kWhite.WithAlpha(0.75f));
    AddWeaponPicture(stage, 420);
    item.rawImage_Gun = stage;
    // The stage is a plain group with no picture of its own to colour, so the window around it is
    // named as the card face.
    item.rawImage_Gun->face = window;
    item.text_Name =
        window.Label("text_Name", "", 38).Size(230, 50).At(Anchor::kTopLeft, 139, -40).Align(Anchor::kLeft);
    item.levelupEFF = window.StarBurst("levelupEFF", 380);
}

void AddNumbers(const kit::Node& cell, WeaponItem& item) {
    const kit::Node stats = AddWeaponStats(cell, 310, 60).At(Anchor::kTop, 72, -308);
    item.text_Bullet = stats["Bullets"];
    item.text_Power = stats["Power"];
    // Wide enough that the longest caption keeps clear of the pill's round end.
    const kit::Node level = cell.Picture("Level", art::kPill, 160, 54).At(Anchor::kTop, -141, -308);
    level.Label("Caption", text::kLevelShort, 30).Size(86, 44).At(-19, 1);
    item.text_Level = level.Label("text_Level", "", 40).Size(36, 50).At(43, 2).Tint(palette::kGold);

    const kit::Node meter = AddCardMeter(cell, kInside - 30, 44).At(Anchor::kTop, 12, -366);
    item.cardSlider = meter;
    item.currentCardsText = meter["Held"];
    item.text_TotalCards = meter["Needed"];
    item.lightrec = meter["Fill"].Picture("lightrec", art::kGlow, 60, 44).At(Anchor::kLeft, 0, 0);
}

/// The level-up button takes the whole row once the price is gone.
void AddButtons(const kit::Node& cell, WeaponItem& item) {
    constexpr float kHeight = 98;
    const kit::Node row = cell.Row(kHeight, 8).Size(kInside, kHeight).At(Anchor::kTop, 0, -445);
    // Keeps the row at its set width of `kInside`. If it shrank to its content, no spare width
    // would be left for the flexible button.
    row.Get<RowLayout>().fitContent = false;

    const kit::Node levelUp = row.Picture("levelUpBtn", "ui/button_white", 150, kHeight).Tappable();
    // Takes whatever the price button leaves: 446 - 280 = 166, less the gap, while that button is
    // shown, and the full 446 once it is gone.
    levelUp.Add<LayoutElement>().flexible = 1;
    levelUp.Get<LayoutElement>().SetPreferredSize({150, kHeight});
    levelUp.Label("Text", "", 42).Stretch({18, 6, 18, 22});
    item.levelUpBtn = levelUp;
    // A white tint changes no colour, so the button does not fade when it is disabled.
    item.levelUpBtn->disabledTint = kWhite;
    item.levelUp_bg = levelUp;

    const kit::Node buy = row.Button("btn_Buy", icon::kCoin, "0", Hue::Yellow).Size(280, kHeight);
    // One node fills both fields: the button, and the text in it that shows the price.
    item.btn_Buy = buy;
    item.text_Money = buy;
}

Ref<WeaponItem> AddCell(const kit::Node& row, const char* name, float x) {
    const kit::Node cell = row.Tile(name, Hue::Cream, kCellWidth, kCellHeight).At(x, 0);
    auto& item = cell.Add<WeaponItem>();
    item.sprite_Got = kit::TileArt(Hue::Cream);
    item.sprite_NotGot = kit::TileArt(Hue::Grey);
    AddNumbers(cell, item);
    AddButtons(cell, item);
    AddWindow(cell, item);
    return item;
}

void BuildRow(GameObject& root) {
    const kit::Node row = kit::Node(root).Size(1000, kCellHeight);
    // Centres 506 apart with cells 490 wide leave a gap of 16. The braces evaluate in order, so
    // the left cell is built first and comes first in `mItemList`.
    root.Add<WeaponListItem>().mItemList = {AddCell(row, "Left", -253), AddCell(row, "Right", 253)};
}

}  // namespace

GameObject& AddWeaponDisplays(GameObject& studio) {
    GameObject& content = studio.AddChild("WeaponContent", {0, 100, 0});
    for (const WeaponData& row : PackagedTables().list_WeaponData) AddDisplay(content, row);
    return content;
}

void BuildWeaponPage(const TargetMenus& menus) {
    auto& page = menus.weapons.root.Add<WeaponPanel>();
    // The page and the hub share one set of displays.
    page.WeaponContent = menus.hub.WeaponContent = AddWeaponDisplays(menus.studio);
    // The holders are inactive, so the search has to include inactive children, which `true` asks
    // for. The textures follow the order of the weapon table, because the displays were added in
    // that order.
    for (const Camera* camera : page.WeaponContent->GetAllInChildren<Camera>(true))
        page.list_RenderWeapon.push_back(camera->targetTexture);

    const kit::Node screen = menus.weapons.entry;
    kit::Page(screen.object(), text::kWeapons, Hue::Red);
    // The rows are cut off just below the title, so that none shows between the canopy's scallops, and pass behind the
    // tabs, where they cannot be tapped.
    screen["Canopy"].Solid();
    screen["Ribbon"].Solid();
    constexpr float kListTop = kit::kHeaderHeight + 205;
    const kit::Node list = screen.List("listView2", {}, {"item_WeaponRow", BuildRow}, Flow::TopToBottom, 12);
    list.Stretch({0, kListTop, 0, 0}).object().SetSiblingIndex(1);
    page.listView2 = list;
    page.listView2->paddingStart = 10;
    // Lets the last row scroll up clear of the tab bar, behind which the list runs on.
    page.listView2->paddingEnd = kit::kTabBarHeight + 50;
}

}  // namespace corvenly
