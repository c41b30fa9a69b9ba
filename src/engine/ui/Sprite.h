#pragma once

#include <string>
#include <string_view>

#include "engine/ui/RectTransform.h"

namespace corvenly {

/// The picture `resources/sprites/<name>.svg`; the name may have folders. An empty one tests false.
///
/// The root element's `width` and `height` (or its `viewBox`) are the natural size in canvas units.
/// `data-slice="left top right bottom"` on the root, in the same units, makes it a nine-slice whose borders keep their
/// size. `data-most-texels="N"` bounds the longer side it is rasterised at, for soft art that can be stretched. Art
/// drawn in white and greys takes any tint.
class Sprite {
public:
    Sprite() = default;
    Sprite(const char* name) : name_(name) {}
    Sprite(std::string_view name) : name_(name) {}
    Sprite(std::string name) : name_(std::move(name)) {}

    explicit operator bool() const { return !name_.empty(); }
    const std::string& name() const { return name_; }
    bool exists() const;
    /// Throws when the file is missing or is no picture.
    Vec2 naturalSize() const;

    bool operator==(const Sprite&) const = default;

private:
    std::string name_;
};

}  // namespace corvenly
