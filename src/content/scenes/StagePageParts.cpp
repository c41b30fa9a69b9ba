/*
 * Builds the three main pieces of a stage page: the level carousel, the play button and the weapon
 * preview. The carousel hands its list a cell builder, which makes a level cell and fills the
 * fields of its `LevelItem`. The preview is split in two: models and a camera stand in a studio,
 * and the canvas shows the texture that the camera films. Weapon models start as inactive, empty
 * objects and get their mesh when they are first enabled.
 */
#include "content/scenes/StagePageParts.h"

#include "content/models/WeaponModels.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/ListView.h"
#include "framework/ui/ButtonPulses.h"
#include "menus/stages/LevelItem.h"
#include "menus/stages/StagePage.h"

namespace corvenly {
namespace {

constexpr float kCellWidth = 204, kCarouselHeight = 270;
constexpr int kPictureWidth = 560, kPictureHeight = 260;

void BuildLevelCell(GameObject& root) {
    auto& cell = root.Add<LevelItem>();
    const kit::Node content = kit::Node(root).Size(kCellWidth, kCarouselHeight).Group("Content");
    content.Add<CanvasGroup>();
    // The cell's root keeps the size the list lays out, while everything visible sits under this
    // one child, so it can be hidden or faded as a whole without moving the neighbours.
    cell.mContentRootObj = content;
    cell.bg = content.Icon("bg", "menus/rosette", 256);
    content.Label("Caption", text::kLevel, 30).Size(130, 40).At(0, 48);
    cell.text_Level = content.Label("text_Level", "", 88).Size(150, 104).At(0, -10);
    const kit::Node stars = content.Stars("Stars", 66).At(0, -98);
    cell.starList = stars.Refs<GameObject>("Star");
}

/// Seen from the side, a little from the front, and about as wide as the picture.
/// Builds a weapon's model under its object the first time the page shows it: a player looks at few of them, and a
/// model built is kept for as long as the game runs.
class WeaponModel final : public Component {
public:
    int index = 0;

private:
    void OnEnable() override {
        // `exchange` returns the old value, so the first call goes on with false and each later
        // one stops here.
        if (std::exchange(built_, true)) return;
        const MeshPtr& mesh = models::Weapon(index).whole;
        const Bounds bounds = mesh->bounds();
        const bool pistol = bounds.size().z < 0.52f;
        // The page enlarges a pistol when it shows it.
        const float scale = pistol ? 0.8f : std::min(1.12f / bounds.size().z, 0.38f / bounds.size().y);
        GameObject& turned = object().AddChild("Turned");
        turned.SetLocalEulerAngles({-5, 104, 0});
        turned.SetLocalScale(scale);
        // Shifted by its centre inside the turned and scaled parent, so the weapon turns about its
        // middle and stays in the centre of the picture wherever the mesh has its origin.
        turned.AddChild("Mesh", -bounds.center()).Add<MeshRenderer>(mesh);
    }

    bool built_ = false;
};

void AddWeaponModel(GameObject& parent, int index) {
    GameObject& model = parent.AddChild(std::to_string(index));
    // Switched off before the component is added, so that `OnEnable` cannot run until `index` is
    // set. Otherwise it would build weapon 0 and never build again.
    model.SetActive(false);
    model.Add<WeaponModel>().index = index;
}

void BuildWeaponStudio(GameObject& studio, StagePage& page) {
    GameObject& stand = studio.AddChild("WeaponPreview", {0, 50, 0});
    page.modelContent = stand.AddChild("modelContent");
    for (int i = 0; i < models::kWeaponKinds; ++i) AddWeaponModel(*page.modelContent, i);

    auto& camera = stand.AddChild("renderGunCamera", {0, 0, -3}).Add<Camera>();
    camera.fieldOfView = 11;
    // The camera stands 3 units in front of the models, so the far plane lies 3 units behind them.
    camera.farClip = 6;
    page.renderGunCamera = camera;
    page.rewardGunRawImage = camera.FilmIntoTexture(kPictureWidth, kPictureHeight);
    // Half of each side keeps the proportions of the larger picture, so the same framing suits
    // both.
    page.qiangRawImage = camera.FilmIntoTexture(kPictureWidth / 2, kPictureHeight / 2);
}

}  // namespace

kit::Node AddLevelCarousel(const kit::Node& parent, StagePage& page) {
    const kit::Node carousel = parent.Group("Carousel", kScreenWidth, kCarouselHeight);
    carousel.Picture("Rail", "menus/rail", kScreenWidth, 150);
    // Shows through the blank cells at both ends of the list.
    carousel.Icon("Emblem", icon::kTarget, 150);
    const kit::Node list =
        carousel.List("listView2", {kScreenWidth, kCarouselHeight}, {"level", BuildLevelCell}, Flow::LeftToRight, 0);
    page.listView2 = list;
    // Both template names share one builder, so a cell has the same parts under either name.
    page.listView2->itemTemplates.emplace_back("1item", BuildLevelCell);
    page.listView2->snap = true;
    return carousel;
}

kit::Node AddPlayButton(const kit::Node& parent, StagePage& page) {
    const kit::Node button = parent.Button("btn_Play", icon::kPlay, text::kPlay).Size(560, 176);
    page.btn_Play = button;
    page.scaleButton = button.Add<ButtonSCALE>();
    return button;
}

kit::Node AddWeaponPreview(const kit::Node& parent, GameObject& studio, StagePage& page) {
    // Has to run before the picture is made, which takes `qiangRawImage` from the page.
    BuildWeaponStudio(studio, page);
    const kit::Node preview = parent.Group("WeaponPreview", 800, 210);
    preview.Tile("Plate", Hue::Cream, 660, 160).At(0, -4);
    preview.View("Picture", 0.86f * kPictureWidth, 0.86f * kPictureHeight).At(0, 8).Bob(5).Get<RawImage>().texture =
        page.qiangRawImage;
    page.btn_Left = preview.IconButton("btn_Left", icon::kArrowLeft, Hue::Yellow).At(-336, 0);
    page.btn_Right = preview.IconButton("btn_Right", icon::kArrowRight, Hue::Yellow).At(336, 0);

    // These show only for a moment, when the weapon changes.
    const Color unseen = kWhite.WithAlpha(0);
    page.text_WeaponCount = preview.Label("text_WeaponCount", "").Size(340, 60).At(-130, 116).Tint(unseen);
    // Right-aligned so that the caption ends next to the number however long its translation is:
    // this box ends at x = 245 and the number's begins at 250.
    page.text_WeaponLevelText = preview.Label("text_WeaponLevelText", text::kLevel)
                                    .Size(190, 60)
                                    .At(150, 116)
                                    .Align(Anchor::kRight)
                                    .Tint(unseen);
    page.text_WeaponLevel = preview.Label("text_WeaponLevel", "").Size(50, 60).At(275, 116).Tint(unseen);
    return preview;
}

}  // namespace corvenly
