#pragma once

#include <memory>

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SvgPicture.h"

namespace corvenly {

class Texture;

/// Which part of an image `fillAmount` shows. The radial ones start at twelve o'clock.
enum class Fill { None, FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise };

/// A sprite tinted by `color` and stretched over the rectangle; without a sprite, the plain colour.
class Image final : public Graphic {
public:
    Image() = default;
    explicit Image(Sprite picture, Color tint = kWhite) : sprite(std::move(picture)) { color = tint; }

    Sprite sprite;
    /// Fits the sprite inside the rectangle, centred, instead of stretching it.
    bool preserveAspect = false;
    /// Scales a nine-slice's borders. They also shrink by themselves when the rectangle is too small for them.
    float borderScale = 1;
    Fill fill = Fill::None;
    float fillAmount = 1;  ///< read as 0..1

    void SetNativeSize() { rectTransform().SetSize(sprite.naturalSize()); }
    void Paint(Painter& painter) const override;
    /// A plain colour, or a whole picture that nothing shows through, stretched, neither faded.
    bool opaque() const override;

private:
    /// Where the picture was last drawn turned.
    mutable TurnedRaster turned_;
};

/// A texture, such as a camera's picture, stretched over the rectangle; nothing without one.
class RawImage final : public Graphic {
public:
    std::shared_ptr<const Texture> texture;

    void Paint(Painter& painter) const override;
};

}  // namespace corvenly
