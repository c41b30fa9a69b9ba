#include "content/cards/CardKit.h"

#include "menus/weapons/WeaponPicture.h"

namespace corvenly {

kit::Node AddWeaponPicture(const kit::Node& host, float width) {
    // Copies of the picture in the outline's colour, a little off it all round, ring the weapon as every other thing
    // on the screen is ringed, so that a blue barrel still stands out on a blue card.
    const float height = width / kWeaponPictureAspect, thickness = width * 0.011f;
    const kit::Node rim = host.Group("Rim", width, height);
    auto& picture = host.Add<WeaponPicture>();
    for (int i = 0; i < 8; ++i) {
        const Vec2 offset = Vec2(std::cos(float(i) * kPi / 4), std::sin(float(i) * kPi / 4)) * thickness;
        picture.rim.push_back(rim.View("Ring", width, height).At(offset.x, offset.y).Tint(palette::kInk));
    }
    const kit::Node view = host.View("Weapon", width, height);
    picture.image = view;
    picture.face = host.object().Get<Image>();
    return view;
}

kit::Node AddWeaponStats(const kit::Node& parent, float width, float height) {
    const kit::Node stats = parent.Group("Stats", width, height);
    stats.Amount("Bullets", icon::kBullet).Size(width / 2, height).At(-width * 0.22f, 0);
    stats.Amount("Power", icon::kPower).Size(width / 2, height).At(width * 0.22f, 0);
    return stats;
}

kit::Node AddCardMeter(const kit::Node& parent, float width, float height) {
    const kit::Node meter = parent.Meter("cardSlider", Hue::Green, width, height);
    const float type = height * 0.7f, side = width * 0.3f, offset = side / 2 + type * 0.25f;
    // One number in three parts, which reads from the left in every language.
    const kit::Node count = meter.Group("Count");
    count.Add<Unmirrored>();
    count.Label("Held", "0", type).Size(side, height).At(-offset, 2).Align(Anchor::kRight);
    count.Label("Slash", "/", type).Size(type, height).At(0, 2);
    count.Label("Needed", "0", type).Size(side, height).At(offset, 2).Align(Anchor::kLeft);
    meter.Icon("Icon", icon::kCard, height * 1.45f).At(Anchor::kLeft, 0, 2);
    return meter;
}

}  // namespace corvenly
