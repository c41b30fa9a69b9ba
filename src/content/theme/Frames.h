#pragma once

#include "content/theme/Kit.h"

/// What a panel, a page or a scene's canvas starts from.
namespace corvenly::kit {

/// Makes `root` fill the screen, with nothing drawn and no tap taken: for a HUD.
Node Screen(GameObject& root);

/// A pop-up without a card, laid out as `UIBase` expects: child 0 of `root` is the dimmed backdrop that takes the taps,
/// and its child 0, which is returned, is the screen-sized content that grows.
Node Overlay(GameObject& root, Color dim = palette::kDim);

/// A pop-up card under an awning and a title ribbon. What is added to it stacks from the top, and the card grows to
/// hold it:
///
///     auto card = kit::Dialog(root, text::kOnlineRevenue);
///     card.Hero(icon::kCoinPile);
///     panel.text_Money = card.Amount("text_Money", icon::kCoin);
///     panel.btn_AD = card.AdButton("btn_AD", text::kDouble);
///     panel.btn_No = card.QuietButton("btn_No", text::kCollect);
///
/// Keep the rows within `kInnerWidth`, and under about 1350 high in all.
class Dialog : public Node {
public:
    static constexpr float kWidth = 900;
    static constexpr float kInnerWidth = 780;

    Dialog(GameObject& root, Words title, Hue ribbon = Hue::Blue, float width = kWidth);

    /// The screen-sized parent of the card, for what goes beside, behind or over it.
    Node content() const { return *object().parent(); }
    /// The title's label.
    Node title() const { return (*this)["Ribbon"]["Label"]; }

    /// A row that shows off a prize: a sunny window with turning rays. Put the prize on the returned node.
    Node Showcase(float height = 380, Hue hue = Hue::Purple) const;
    /// A showcase with a bobbing picture; returns the picture.
    Node Hero(Art picture, float size = 280, Hue hue = Hue::Purple) const;
    /// Rays behind the card and confetti over it, for good news.
    void Celebrate() const;
};

/// The room that the menu's bars take at the top and at the foot of the screen.
inline constexpr float kHeaderHeight = 170;
inline constexpr float kTabBarHeight = 170;

/// A home page on `root`: the fairground, a canopy and a title. Returns the free area between the title and the tab
/// bar, 1000 wide and 1350 high.
Node Page(GameObject& root, Words title, Hue ribbon = Hue::Blue);

/// The screen-sized layers of "UICanvas/Panel/bg", back to front.
struct CanvasLayers {
    Node canvas;   ///< "UICanvas" itself
    Node pages;    ///< "HomePanel": the home pages
    Node bars;     ///< "Bars": the header and the tabs
    Node popUps;   ///< "PopPanel": where the panel stack puts its panels and the toast
    Node effects;  ///< "Effects": flying coins, floating words and the spinner
};

/// Builds the game's canvas under `parent`, which must stand at the world origin.
CanvasLayers BuildCanvas(GameObject& parent);

}  // namespace corvenly::kit
