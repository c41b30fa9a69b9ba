#include "content/theme/Frames.h"

namespace corvenly::kit {

Node Screen(GameObject& root) {
    return Node(root).Size(kScreenWidth, kScreenHeight);
}

Node Overlay(GameObject& root, Color dim) {
    // Larger than the screen, so that a camera shake shows no edge.
    const Node backdrop = Screen(root).Picture("Backdrop", "", kScreenWidth + 400, kScreenHeight + 400);
    return backdrop.Tint(dim).Solid().Group("Content", kScreenWidth, kScreenHeight);
}

Dialog::Dialog(GameObject& root, Words title, Hue ribbon, float width) : Node(Overlay(root).Card(width).At(0, -70)) {
    Padding({60, 92, 60, 84});
    Picture("Awning", art::kAwning, width + 70, 166).At(Anchor::kTop, 0, 12);
    Ribbon(std::move(title), ribbon, width - 40).At(Anchor::kTop, 0, 122);
}

Node Dialog::Showcase(float height, Hue hue) const {
    const float width = rect().width() - (kWidth - kInnerWidth);
    const Node showcase = Tile("Showcase", hue, width, height);
    const Node window = showcase.Group("Window").Stretch({14, 14, 14, 28});
    window.Add<RectMask>();
    window.Rays("Rays", width, kWhite.WithAlpha(0.6f));
    window.Sparkles("Glints", width - 140, height - 120);
    return showcase;
}

Node Dialog::Hero(Art picture, float size, Hue hue) const {
    // What a builder adds to the hero, such as a badge, is part of its picture.
    return Showcase(size + 90, hue).Icon("Hero", picture, size).At(0, 8).Bob(8).OnePicture();
}

void Dialog::Celebrate() const {
    // Good news takes the whole screen: through a dim, the rays would light up the battle and the menu under it.
    Node(*content().object().parent()).Tint(palette::kDim.WithAlpha(1));
    content().Rays("Rays", 1900, Rgb(0xffc93c)).At(0, 100).Behind();
    content().Confetti("ConfettiLeft").At(Anchor::kLeft, 0, -250).Tilt(-22);
    content().Confetti("ConfettiRight").At(Anchor::kRight, 0, -250).Tilt(22);
}

Node Page(GameObject& root, Words title, Hue ribbon) {
    const Node page = Screen(root);
    page.Picture("Backdrop", art::kBackdrop, kScreenWidth, kScreenHeight).Solid();
    page.Picture("Canopy", art::kCanopy, 1116, 166).At(Anchor::kTop, 0, -kHeaderHeight - 50);
    page.Ribbon(std::move(title), ribbon, 760).At(Anchor::kTop, 0, -kHeaderHeight - 120);
    constexpr float kBodyHeight = 1350;
    return page.Group("Body", 1000, kBodyHeight).At(Anchor::kBottom, 0, kTabBarHeight + 25 + kBodyHeight / 2);
}

CanvasLayers BuildCanvas(GameObject& parent) {
    GameObject& canvas = parent.AddChild("UICanvas");
    canvas.Add<Canvas>();
    const Node layers = Node(canvas).Group("Panel").Group("bg");
    return {canvas, layers.Group("HomePanel"), layers.Group("Bars"), layers.Group("PopPanel"), layers.Group("Effects")};
}

}  // namespace corvenly::kit
