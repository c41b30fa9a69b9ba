/*
 * Builds seven pop-up panels as templates, each made on the root object it is handed. A builder
 * adds the panel component to that root, lays out a dialog over it, and stores the dialog's
 * buttons, texts and pictures in the panel's fields, which is how the panel reaches them later.
 * The three weapon offers share one builder and differ in panel type, texts and hue, while the
 * three box dialogs start from `BoxDialog` and add their own buttons.
 */
#include "content/cards/CardKit.h"
#include "content/cards/Cards.h"
#include "content/theme/Frames.h"
#include "menus/rewards/BoxOffers.h"
#include "menus/weapons/WeaponOffers.h"
#include "menus/weapons/WeaponPicture.h"

namespace corvenly {
namespace {

constexpr float kShowcaseHeight = 440, kBoxSize = 360;

void AddAdButtons(const kit::Dialog& card, AdOfferPanel& panel, TextId accept) {
    panel.btn_AdFree = card.AdButton("btn_AdFree", accept);
    panel.btn_No = card.QuietButton("btn_No", text::kNoThanks);
}

void BuildWeaponOffer(WeaponOfferPanel& panel, TextId title, TextId pitch, Hue hue) {
    const kit::Dialog card(panel.object(), title, hue);
    const kit::Node showcase = card.Showcase(kShowcaseHeight);
    AddWeaponPicture(showcase, 720).At(0, 8).Bob(8);
    // The showcase itself is stored, not the node that `AddWeaponPicture` returns, because the
    // host is what carries the `WeaponPicture`.
    panel.rawImage_Weapon = showcase;
    const kit::Node stats = AddWeaponStats(card, 600, 96);
    panel.text_Bullet = stats["Bullets"];
    panel.text_Power = stats["Power"];
    card.Paragraph("Pitch", pitch);
    AddAdButtons(card, panel, text::kGet);
}

template <class Panel>
Template::Builder WeaponOffer(TextId title, TextId pitch, Hue hue) {
    // Captures by value, since the builder runs after this function has returned and its
    // parameters are gone. `Panel` picks the component that is added; the layout code sees it
    // through its base, `WeaponOfferPanel`.
    return [=](GameObject& root) { BuildWeaponOffer(root.Add<Panel>(), title, pitch, hue); };
}

kit::Dialog BoxDialog(GameObject& root, TextId title, Art box, TextId pitch) {
    const kit::Dialog card(root, title);
    card.Hero(box, kBoxSize);
    card.Paragraph("describle", pitch);
    return card;
}

void BuildOpenBoxADAskPanel(GameObject& root) {
    const kit::Dialog card = BoxDialog(root, text::kMysteryWeapon, boxart::kChestClosed, text::kLookInside);
    AddAdButtons(card, root.Add<OpenBoxADAskPanel>(), text::kOpen);
}

void BuildGetNewWeaponPanel(GameObject& root) {
    auto& panel = root.Add<GetNewWeaponPanel>();
    const kit::Dialog card(root, text::kNewWeapon, Hue::Green);
    panel.rawImage = card.Showcase(kShowcaseHeight).View("rawImage", 0, 0).At(0, 8).Bob(8);
    const kit::Node stats = AddWeaponStats(card, 600, 96);
    panel.bulletNumber = stats["Bullets"];
    panel.power = stats["Power"];
    panel.btn_YES = card.Button("btn_YES", text::kEquip);
    card.Celebrate();
}

void BuildAskOpenBoxPanel(GameObject& root) {
    auto& panel = root.Add<AskOpenBoxPanel>();
    const kit::Dialog card = BoxDialog(root, text::kNoRoom, boxart::kChestClosed, text::kOpenBoxNow);
    panel.btn_YES = card.AdButton("btn_YES", text::kOpen);
    panel.btn_NO = card.QuietButton("btn_NO", text::kNoThanks);
}

void BuildFreeBoxPanel(GameObject& root) {
    const kit::Dialog card = BoxDialog(root, text::kFreeBox, boxart::kGiftClosed, text::kCardsInside);
    // Unlike the other two box dialogs, this one has a plain button instead of an ad button, and
    // no button to decline.
    root.Add<FreeBoxPanel>().btn_YES = card.Button("btn_YES", text::kOpen);
}

}  // namespace

void RegisterOffers() {
    RegisterTemplate("Prefabs/UI/RookiePanel",
                     WeaponOffer<RookiePanel>(text::kAirdropTitle, text::kWelcomeWeapon, Hue::Blue));
    RegisterTemplate("Prefabs/UI/TryWeaponPanel",
                     WeaponOffer<TryWeaponPanel>(text::kTryWeapon, text::kBorrowWeapon, Hue::Green));
    RegisterTemplate("Prefabs/UI/SuperWeaponPanel",
                     WeaponOffer<SuperWeaponPanel>(text::kSuperWeapon, text::kKeepWeapon, Hue::Purple));
    RegisterTemplate("Prefabs/UI/OpenBoxADAskPanel", BuildOpenBoxADAskPanel);
    RegisterTemplate("Prefabs/UI/GetNewWeaponPanel", BuildGetNewWeaponPanel);
    RegisterTemplate("Prefabs/UI/AskOpenBoxPanel", BuildAskOpenBoxPanel);
    RegisterTemplate("Prefabs/UI/FreeBoxPanel", BuildFreeBoxPanel);
}

}  // namespace corvenly
