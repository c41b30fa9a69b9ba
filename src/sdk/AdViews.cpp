/*
 * Builds the placeholder ads out of sprites and text: a full-screen poster and a banner strip,
 * each on its own canvas that outlives scene loads. `ShowFullScreenAd` stacks the poster, a close
 * button and a countdown dial; the button and the dial share one corner, and the dial swaps itself
 * for the button when its time is up. Nothing here destroys a canvas: the ad's root goes back to
 * the caller, who has to do that.
 */
#include "sdk/AdViews.h"

#include "engine/scene/Prelude.h"
#include "engine/ui/Ui.h"
#include "sdk/Sdk.h"

namespace corvenly {
namespace {

constexpr int kBannerOrder = 30000;
constexpr int kFullScreenOrder = kBannerOrder + 1;
constexpr Color kInk = Rgb(0x33195c);
constexpr Color kGold = Rgb(0xffd84a);
constexpr Color kShade = kInk.WithAlpha(0.7f);
const Vec2 kCorner{430, 850};

/// Counts down in the corner, then gives its place to the close button.
class AdCountdown : public Component {
public:
    float seconds = 0;
    Ref<Text> number;
    Ref<Image> ring;
    Ref<GameObject> btn_CloseAd;

private:
    void Update() override {
        // Unscaled, so the countdown runs on while the game's time is stopped.
        elapsed_ += Time::unscaledDelta();
        // Returning here also keeps a `seconds` of 0 from reaching the division below.
        if (elapsed_ >= seconds) {
            btn_CloseAd->SetActive(true);
            object().SetActive(false);
            return;
        }
        // Rounded up, so the last number shown is 1: with 3 seconds and 0.4 gone, 2.6 shows as 3
        // and the ring is 87% full.
        number->SetText(std::to_string(int(std::ceil(seconds - elapsed_))));
        ring->fillAmount = 1 - elapsed_ / seconds;
    }

    float elapsed_ = 0;
};

GameObject& CreateCanvas(std::string name, int sortOrder) {
    GameObject& root = GameObject::Create(std::move(name));
    root.SurviveLoads();
    root.Add<Canvas>().sortOrder = sortOrder;
    return root;
}

Image& AddPicture(GameObject& parent, const char* name, Vec2 position, Vec2 size, Color tint = kWhite) {
    return AddRect(parent, name, position, size).Add<Image>(Sprite(std::string("ads/") + name), tint);
}

Text& AddLine(GameObject& parent, std::string text, Vec2 position, float size, Color fill = kWhite) {
    const TextStyle style{.size = size, .weight = FontWeight::Black, .outline = size / 12, .outlineColor = kInk};
    return AddRect(parent, "Line", position, {960, size * 1.5f}).Add<Text>(std::move(text), style, fill);
}

// The bob grows with the balloon: at scale 0.3 it moves 15 units and comes back, without end and
// in unscaled time.
void AddBalloon(GameObject& poster, Vec2 position, float scale, float seconds) {
    GameObject& balloon = AddPicture(poster, "balloon", position, Vec2(600, 840) * scale).object();
    TweenLocalMoveY(balloon, position.y + 50 * scale, seconds)
        .SetEase(Ease::InOutSine)
        .SetLoops(-1, LoopType::Yoyo)
        .Unscaled();
}

/// The poster's scenery over its sky, which is soft and stretched: the land along the bottom with its sun, and a few
/// clouds and sparks of light, each a picture of its own and no larger than it shows.
void AddScenery(GameObject& poster) {
    AddPicture(poster, "land", {0, -550}, {kScreenWidth, 820});
    for (const auto& [position, scale] : {std::pair(Vec2(-430, 187), 1.0f), std::pair(Vec2(-290, -299), 0.65f)})
        AddPicture(poster, "cloud", position, Vec2(300, 166) * scale);
    GameObject& turned = AddPicture(poster, "cloud", {440, -60}, Vec2(300, 166) * 1.15f).object();
    turned.SetLocalScale({-1, 1, 1});
    for (const auto& [position, scale] : {std::pair(Vec2(-444, 440), 1.0f), std::pair(Vec2(450, 490), 1.0f),
                                          std::pair(Vec2(100, 830), 0.7f), std::pair(Vec2(260, 770), 0.45f)})
        AddPicture(poster, "spark", position, Vec2(44 * scale));
}

GameObject& AddPoster(GameObject& root) {
    // Asked anew for each poster; `adCopy` must hold a function, since calling an empty one
    // throws.
    const AdCopy copy = Sdk::settings().adCopy();
    GameObject& poster = AddPicture(root, "sky", {}, {kScreenWidth, kScreenHeight}).object();
    AddScenery(poster);
    AddBalloon(poster, {410, 270}, 0.22f, 2.3f);
    AddBalloon(poster, {-390, -130}, 0.3f, 1.9f);
    AddBalloon(poster, {0, -30}, 1, 1.5f);
    AddLine(poster, copy.advertiser, {0, 650}, 150, kGold);
    AddLine(poster, copy.product, {0, 510}, 88);
    AddLine(poster, copy.slogan, {0, -780}, 54);
    GameObject& label = AddPicture(poster, "pill", {-310, kCorner.y}, {380, 76}, kShade).object();
    AddLine(label, copy.notice, {}, 38).rectTransform().Stretch();
    return poster;
}

}  // namespace

GameObject& ShowFullScreenAd(float seconds, std::function<void()> onClick, std::function<void()> onClose) {
    GameObject& root = CreateCanvas("FullScreenAd", kFullScreenOrder);
    Button& poster = AddPoster(root).Add<Button>();
    // The whole poster is one button, and these two settings keep it from changing size or tint
    // under a tap.
    poster.pressedScale = 1;
    poster.pressedTint = kWhite;
    poster.onClick.Add(std::move(onClick));

    GameObject& close = AddPicture(root, "close", kCorner, Vec2(132)).object();
    close.SetName("btn_CloseAd");
    // The ad is no part of the game: afterwards the button that asked for it is the selected one again.
    close.Add<Button>().onClick.Add([asker = Ref<GameObject>(SelectedObject()), onClose = std::move(onClose)] {
        // Comes first because `onClose` may destroy the root, and this button with it.
        SetSelectedObject(asker.get());
        onClose();
    });
    close.SetActive(false);

    GameObject& dial = AddPicture(root, "pill", kCorner, Vec2(132), kShade).object();
    auto& countdown = dial.Add<AdCountdown>();
    // Set before the dial's first update, which would otherwise find 0 seconds and show the close
    // button at once.
    countdown.seconds = seconds;
    countdown.btn_CloseAd = close;
    countdown.ring = AddPicture(dial, "ring", {}, Vec2(124), kGold);
    countdown.ring->fill = Fill::Clockwise;
    countdown.number = AddLine(dial, "", {}, 60);
    countdown.number->rectTransform().SetSize(Vec2(100));
    return root;
}

// The canvas stays active and only the strip is switched. The strip's centre lies half its height,
// 75 units, above the bottom edge.
GameObject& BuildAdBanner() {
    const AdCopy copy = Sdk::settings().adCopy();
    GameObject& strip = AddRect(CreateCanvas("AdBanner", kBannerOrder), "Strip",
                                {0, (kAdBannerHeight - kScreenHeight) / 2}, {kScreenWidth, kAdBannerHeight});
    // On the strip itself, because `LocalAds` recolours the banner through this component.
    strip.Add<Image>().color = kInk;
    AddPicture(strip, "balloon", {-430, 0}, {90, 126});
    // Narrowed to 840, the text spans -370 to 470 and clears the balloon, which ends at -385.
    AddLine(strip, copy.advertiser + " · " + copy.product, {50, 0}, 56, kGold).rectTransform().SetSize({840, 84});
    strip.SetActive(false);
    return strip;
}

}  // namespace corvenly
