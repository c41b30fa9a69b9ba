#include "engine/render/Texture.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <utility>

namespace corvenly {
namespace {

uint8_t ToByte(float channel) {
    return uint8_t(Clamp01(channel) * 255 + 0.5f);
}

bool IsEmpty(PixelRect rect) {
    return rect.width <= 0 || rect.height <= 0;
}

bool Contains(PixelRect outer, PixelRect inner) {
    return inner.width >= 0 && inner.height >= 0 && inner.x >= outer.x && inner.y >= outer.y &&
           inner.x + inner.width <= outer.x + outer.width && inner.y + inner.height <= outer.y + outer.height;
}

PixelRect Union(PixelRect a, PixelRect b) {
    if (IsEmpty(a) || IsEmpty(b)) return IsEmpty(a) ? b : a;
    const int x = std::min(a.x, b.x), y = std::min(a.y, b.y);
    return {x, y, std::max(a.x + a.width, b.x + b.width) - x, std::max(a.y + a.height, b.y + b.height) - y};
}

}  // namespace

Pixel Premultiplied(Color color) {
    const float alpha = Clamp01(color.a);
    return {ToByte(Clamp01(color.r) * alpha), ToByte(Clamp01(color.g) * alpha), ToByte(Clamp01(color.b) * alpha),
            ToByte(alpha)};
}

Texture::Texture(int width, int height, WithoutPixels) : width_(width), height_(height) {
    if (width < 1 || height < 1) throw std::invalid_argument("a texture needs at least one texel");
}

Texture::Texture(int width, int height) : Texture(width, height, WithoutPixels{}) {
    pixels_.resize(size_t(width) * size_t(height));
}

void Texture::BeginWrite(PixelRect region) {
    if (pixels_.empty() || !Contains({0, 0, width_, height_}, region))
        throw std::out_of_range("the region is outside the texture");
    changed_ = Union(changed_, region);
    knownOpaque_ = {};
}

void Texture::Write(PixelRect region, std::span<const Pixel> rows) {
    if (int(rows.size()) < region.width * region.height) throw std::out_of_range("too few texels for the region");
    BeginWrite(region);
    for (int y = 0; y < region.height; ++y)
        std::copy_n(rows.data() + y * region.width, region.width, pixels_.data() + (region.y + y) * width_ + region.x);
}

void Texture::WriteArgb32(PixelRect region, const unsigned char* rows, int strideBytes) {
    BeginWrite(region);
    for (int y = 0; y < region.height; ++y) {
        Pixel* row = pixels_.data() + (region.y + y) * width_ + region.x;
        for (int x = 0; x < region.width; ++x) {
            uint32_t word;
            std::memcpy(&word, rows + y * strideBytes + x * 4, sizeof word);
            row[x] = {uint8_t(word >> 16), uint8_t(word >> 8), uint8_t(word), uint8_t(word >> 24)};
        }
    }
}

bool Texture::IsOpaque(PixelRect region) const {
    if (pixels_.empty() || IsEmpty(region) || !Contains({0, 0, width_, height_}, region)) return false;
    if (Contains(knownOpaque_, region)) return true;
    for (int y = region.y; y < region.y + region.height; ++y) {
        const Pixel* row = pixels_.data() + y * width_ + region.x;
        if (std::any_of(row, row + region.width, [](Pixel pixel) { return pixel.a != 255; })) return false;
    }
    knownOpaque_ = region;
    return true;
}

PixelRect Texture::TakeChanges() const {
    return std::exchange(changed_, {});
}

}  // namespace corvenly
