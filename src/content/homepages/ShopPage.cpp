/*
 * Builds the shop page in two storeys: the free coins above, the card packs below. `BuildShopPage`
 * adds the `ShopPanel` first, because both helpers write their buttons, texts and amounts into its
 * fields. The stalls come from `AddStall`, which leaves its foot empty, and `AtFoot` puts a button
 * there. The table `kPacks` feeds both the lower stalls and `LargestCardPack`.
 */
#include <algorithm>

#include "content/cards/CardKit.h"
#include "content/homepages/HomePages.h"
#include "menus/settings/ShopPanel.h"

namespace corvenly {
namespace {

constexpr TextId kDailyGift{"1581"};
constexpr TextId kReceived{"1582"};
constexpr TextId kFreeCoins{"1583"};
constexpr TextId kWeaponCards{"1584"};

constexpr float kButtonHeight = 124;

// The pointers to members say which fields of `ShopPanel` belong to a pack, so that one loop can
// fill fields with different names.
struct Pack {
    const char* button;
    TextId title;
    Art picture;
    Hue hue;
    // The price per card falls with the size of the pack: 1000 / 5 = 200, 1900 / 10 = 190, 3200 /
    // 18 is about 178.
    int cards, price;
    int ShopPanel::*cardsField, ShopPanel::*priceField;
    Ref<Text> ShopPanel::*priceText;
    Ref<Button> ShopPanel::*buy;
};

/// A card costs 200 coins, and less in the larger packs.
constexpr Pack kPacks[] = {
    {"buyYellowCard", TextId("1585"), "shop/pack_yellow", Hue::Yellow, 5, 1000, &ShopPanel::yellowCardNuber,
     &ShopPanel::costMoney4yellow, &ShopPanel::yellowCardCost, &ShopPanel::buyYellowCard},
    {"buyBlueCard", TextId("1586"), "shop/pack_blue", Hue::Blue, 10, 1900, &ShopPanel::blueCardNuber,
     &ShopPanel::costMoney4blue, &ShopPanel::blueCardCost, &ShopPanel::buyBlueCard},
    {"buyRedCard", TextId("1587"), "shop/pack_red", Hue::Red, 18, 3200, &ShopPanel::redCardNuber,
     &ShopPanel::costMoney4red, &ShopPanel::redCardCost, &ShopPanel::buyRedCard},
};

}  // namespace

int LargestCardPack() {
    // Compares the packs by `cards` alone and returns the count of the winner, at present 18. The
    // table must not be empty.
    return std::ranges::max(kPacks, {}, &Pack::cards).cards;
}

namespace {

/// A title, the goods in a glow, and how much of them there is. The foot is left for a button.
kit::Node AddStall(const kit::Node& body, Hue hue, float width, TextId title, Art goods, Art unit, std::string amount) {
    const kit::Node stall = body.Tile("Stall", hue, width, 590);
    stall.Icon("Light", art::kGlow, 320).At(0, 82);
    stall.Label("Title", title, 42).Size(width - 44, 60).At(0, 242);
    stall.Icon("Goods", goods, 250).At(0, 82).Bob(6);
    stall.Amount("Amount", unit, std::move(amount), 84).Size(width - 44, 84).At(0, -82);
    return stall;
}

// With a height of 124 the button covers -258 to -134 in a stall that reaches down to -295, and so
// stays below the amount, which ends at -124.
kit::Node AtFoot(const kit::Node& button, float width) {
    return button.Size(width, kButtonHeight).At(0, -196);
}

void AddFreeCoins(const kit::Node& body, ShopPanel& shop) {
    constexpr float kWidth = 488, kButtonWidth = 400, kX = 256, kY = 368;
    const kit::Node gift = AddStall(body, Hue::Pink, kWidth, kDailyGift, boxart::kGiftClosed, icon::kCoin,
                                    std::to_string(ShopPanel::kGiftCoins));
    gift.At(-kX, kY);
    shop.btn_Free = AtFoot(gift.Button("btn_Free", text::kCollect), kButtonWidth);
    // Takes the same place and size as `btn_Free`, so that one can stand in for the other without
    // a shift in the layout.
    const kit::Node received = AtFoot(gift.Picture("obj_Received", art::kWellDark, 0, 0), kButtonWidth).Hidden();
    received.Amount("Mark", icon::kCheck, kReceived, 76).Size(kButtonWidth - 40, 76);
    shop.obj_Received = received;

    const kit::Node video = AddStall(body, Hue::Purple, kWidth, kFreeCoins, icon::kCoinPile, icon::kCoin,
                                     fmt::format("{}–{}", ShopPanel::kLeastAdCoins, ShopPanel::kMostAdCoins));
    video.At(kX, kY);
    shop.btn_AdFree = AtFoot(video.AdButton("btn_AdFree", text::kFree), kButtonWidth);
    shop.obj_MoneyTween = video.Group("Rise").Label("obj_MoneyTween", "", font::kHuge).Hidden();
}

void AddPacks(const kit::Node& body, ShopPanel& shop) {
    constexpr float kWidth = 320, kPitch = 340;
    const kit::Node heading = body.Picture("Heading", art::kPill, 640, 88).At(0, -2);
    heading.Label("Label", kWeaponCards, 50).Stretch({40, 6, 40, 6});
    // Starting one pitch to the left centres exactly three stalls, at -340, 0 and 340. A fourth
    // pack would need another start.
    float x = -kPitch;
    for (const Pack& pack : kPacks) {
        const kit::Node stall =
            AddStall(body, pack.hue, kWidth, pack.title, pack.picture, icon::kCard, fmt::format("×{}", pack.cards));
        stall.At(x, -366);
        x += kPitch;
        const kit::Node buy = AtFoot(stall.Button(pack.button, icon::kCoin, ""), kWidth - 44);
        // Member access binds tighter than `.*`, so this reads as `shop.*(pack.cardsField)`.
        shop.*pack.cardsField = pack.cards;
        shop.*pack.priceField = pack.price;
        shop.*pack.priceText = buy["Label"];
        shop.*pack.buy = buy;
    }
}

}  // namespace

void BuildShopPage(const HomePage& page) {
    auto& shop = page.root.Add<ShopPanel>();
    const kit::Node body = kit::Page(page.entry.object(), text::kShop, Hue::Green);
    AddFreeCoins(body, shop);
    AddPacks(body, shop);
}

}  // namespace corvenly
