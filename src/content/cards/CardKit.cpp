#include "content/cards/CardKit.h"

#include "menus/weapons/WeaponPicture.h"

namespace corvenly {

kit::Node AddWeaponPicture(const kit::Node& host, float width) {
    const kit::Node view = host.View("Weapon", width, width / kWeaponPictureAspect);
    auto& picture = host.Add<WeaponPicture>();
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
