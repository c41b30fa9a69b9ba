/*
 * Keeps a texture's texels in one of two ways. A plain texture holds them all in `pixels_`. A
 * streamed one holds only the pieces written since TakePieces last handed them over, and beside
 * them three bits for each texel, which stay behind so that IsOpaque and IsSameAlong can still
 * answer. Each write first passes BeginWrite, which checks the region, widens `changed_` and
 * renews the version; a streamed write then sets the bits in Mark, directly from CopyFrom or by
 * way of Keep.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <utility>

namespace corvenly {
namespace {

// One atomic counter serves all textures, so no two of them ever share a version, whichever
// threads write them. The first is 1.
uint64_t NextVersion() {
    static std::atomic<uint64_t> last{0};
    return ++last;
}

uint8_t ToByte(float channel) {
    // The half rounds to the nearest: 0.5 gives 127.5 + 0.5 = 128, where the cast alone would give
    // 127.
    return uint8_t(Clamp01(channel) * 255 + 0.5f);
}

bool IsEmpty(PixelRect rect) {
    return rect.width <= 0 || rect.height <= 0;
}

bool Contains(PixelRect outer, PixelRect inner) {
    // An empty region within the bounds passes, so writing one is allowed; a negative size is
    // refused.
    return inner.width >= 0 && inner.height >= 0 && inner.x >= outer.x && inner.y >= outer.y &&
           inner.x + inner.width <= outer.x + outer.width && inner.y + inner.height <= outer.y + outer.height;
}

PixelRect Union(PixelRect a, PixelRect b) {
    if (IsEmpty(a) || IsEmpty(b)) return IsEmpty(a) ? b : a;
    const int x = std::min(a.x, b.x), y = std::min(a.y, b.y);
    // The box also covers what lies between the two: {0, 0, 10, 10} and {20, 0, 10, 10} give {0,
    // 0, 30, 10}.
    return {x, y, std::max(a.x + a.width, b.x + b.width) - x, std::max(a.y + a.height, b.y + b.height) - y};
}

}  // namespace

Pixel Premultiplied(Color color) {
    const float alpha = Clamp01(color.a);
    return {ToByte(Clamp01(color.r) * alpha), ToByte(Clamp01(color.g) * alpha), ToByte(Clamp01(color.b) * alpha),
            ToByte(alpha)};
}

// The other constructors delegate to this one, so a size below 1 throws before it is cast to
// size_t to size their arrays.
Texture::Texture(int width, int height, WithoutPixels) : width_(width), height_(height), version_(NextVersion()) {
    if (width < 1 || height < 1) throw std::invalid_argument("a texture needs at least one texel");
}

Texture::Texture(int width, int height) : Texture(width, height, WithoutPixels{}) {
    pixels_.resize(size_t(width) * size_t(height));
}

Texture::Texture(int width, int height, Streamed) : Texture(width, height, WithoutPixels{}) {
    streamed_ = true;
    opaque_.resize(size_t(width) * size_t(height));
    // The bits start false: a texel not yet written counts as neither opaque nor equal to its
    // neighbour.
    for (std::vector<bool>& same : sameAsBefore_) same.resize(size_t(width) * size_t(height));
}

void Texture::BeginWrite(PixelRect region) {
    if ((pixels_.empty() && !streamed_) || !Contains({0, 0, width_, height_}, region))
        throw std::out_of_range("the region is outside the texture");
    changed_ = Union(changed_, region);
    // Any write may bring in a see-through texel, so the answer that IsOpaque remembered no longer
    // holds.
    knownOpaque_ = {};
    version_ = NextVersion();
}

void Texture::Write(PixelRect region, std::span<const Pixel> rows) {
    if (int(rows.size()) < region.width * region.height) throw std::out_of_range("too few texels for the region");
    if (streamed_)
        return WriteOwned(region, std::vector<Pixel>(rows.begin(), rows.begin() + region.width * region.height));
    BeginWrite(region);
    for (int y = 0; y < region.height; ++y)
        std::copy_n(rows.data() + y * region.width, region.width, pixels_.data() + (region.y + y) * width_ + region.x);
}

void Texture::WriteOwned(PixelRect region, std::vector<Pixel>&& rows) {
    if (!streamed_) return Write(region, std::span<const Pixel>(rows));
    if (int(rows.size()) < region.width * region.height) throw std::out_of_range("too few texels for the region");
    BeginWrite(region);
    rows.resize(size_t(region.width) * size_t(region.height));
    Keep({region, std::move(rows)});
}

void Texture::WriteArgb32(PixelRect region, const unsigned char* rows, int strideBytes) {
    std::vector<Pixel> texels;
    // The size is not checked until BeginWrite, and a negative one cast to size_t would ask for a
    // huge array.
    if (streamed_) texels.resize(size_t(std::max(0, region.width)) * size_t(std::max(0, region.height)));
    BeginWrite(region);
    for (int y = 0; y < region.height; ++y) {
        Pixel* row = streamed_ ? texels.data() + y * region.width : pixels_.data() + (region.y + y) * width_ + region.x;
        for (int x = 0; x < region.width; ++x) {
            uint32_t word;
            std::memcpy(&word, rows + y * strideBytes + x * 4, sizeof word);
            // The word is read in the machine's byte order: 0x80402010 becomes red 0x40, green
            // 0x20, blue 0x10, alpha 0x80.
            row[x] = {uint8_t(word >> 16), uint8_t(word >> 8), uint8_t(word), uint8_t(word >> 24)};
        }
    }
    if (streamed_) Keep({region, std::move(texels)});
}

// Sets the bits for a region that BeginWrite has checked, since nothing here checks bounds.
// `same(axis, x, y)` tells whether a texel equals the one to its left (axis 0) or in the row
// before (axis 1). A false bit means only that equality isn't known.
template <typename Opaque, typename Same>
void Texture::Mark(PixelRect region, Opaque opaque, Same same) {
    for (int y = 0; y < region.height; ++y)
        for (int x = 0; x < region.width; ++x) {
            const size_t at = size_t(region.y + y) * width_ + region.x + x;
            opaque_[at] = opaque(x, y);
            // Beyond the region's first row and column, the texels before them belong to other pieces.
            sameAsBefore_[0][at] = x > 0 && same(0, x, y);
            sameAsBefore_[1][at] = y > 0 && same(1, x, y);
        }
    // The texels just after the region had other neighbours before it.
    for (int y = region.y; y < region.y + region.height && region.x + region.width < width_; ++y)
        sameAsBefore_[0][size_t(y) * width_ + region.x + region.width] = false;
    // Skipped when the region ends at the last row, where the index would run past the array.
    for (int x = region.x; x < region.x + region.width && region.y + region.height < height_; ++x)
        sameAsBefore_[1][size_t(region.y + region.height) * width_ + x] = false;
}

void Texture::CopyFrom(const Texture& source, PixelRect from, glm::ivec2 to) {
    if (!copiedInDriver_ || !streamed_ || !source.streamed_ || !handedOut_ || !source.handedOut_)
        throw std::logic_error("only streamed textures that a renderer has taken are copied in the driver");
    if (!Contains({0, 0, source.width_, source.height_}, from))
        throw std::out_of_range("the region is outside the texture");
    const PixelRect region{to.x, to.y, from.width, from.height};
    BeginWrite(region);
    const auto sourceAt = [&](int x, int y) { return size_t(from.y + y) * source.width_ + from.x + x; };
    Mark(
        region, [&](int x, int y) { return bool(source.opaque_[sourceAt(x, y)]); },
        [&](int axis, int x, int y) { return bool(source.sameAsBefore_[size_t(axis)][sourceAt(x, y)]); });
    // The piece carries no texels, only the source and the corner to copy from; the shared pointer
    // keeps the source alive until the piece is dropped.
    pieces_.push_back({region, {}, source.shared_from_this(), {from.x, from.y}});
}

void Texture::Keep(Piece&& piece) {
    const PixelRect region = piece.region;
    const auto texel = [&](int x, int y) { return piece.rows[size_t(y) * region.width + x]; };
    Mark(
        region, [&](int x, int y) { return texel(x, y).a == 255; },
        [&](int axis, int x, int y) { return texel(x, y) == (axis == 0 ? texel(x - 1, y) : texel(x, y - 1)); });
    waiting_ += int64_t(region.width) * region.height;
    pieces_.push_back(std::move(piece));

    // Written over and over before any renderer has seen it: the pieces become one image, as large as the texture,
    // which is all that the pieces can hold.
    const int64_t area = int64_t(width_) * height_;
    // In a 100 by 100 texture, a second full write brings `waiting_` to 20000, above 10000, and
    // the two pieces become one. Once a renderer has taken pieces this stops, so no piece from
    // CopyFrom, which has no rows, gets here.
    if (handedOut_ || waiting_ <= area || pieces_.size() < 2) return;
    Piece whole{{0, 0, width_, height_}, {}};
    size_t next = 0;
    if (pieces_.front().region == whole.region)
        whole.rows = std::move(pieces_[next++].rows);
    else
        whole.rows.resize(size_t(area));
    // Oldest first, so that where pieces overlap the last write wins.
    for (; next < pieces_.size(); ++next) {
        const Piece& later = pieces_[next];
        for (int y = 0; y < later.region.height; ++y)
            std::copy_n(later.rows.data() + size_t(y) * later.region.width, later.region.width,
                        whole.rows.data() + size_t(later.region.y + y) * width_ + later.region.x);
    }
    pieces_.clear();
    pieces_.push_back(std::move(whole));
    waiting_ = area;
}

bool Texture::IsOpaque(PixelRect region) const {
    if ((pixels_.empty() && !streamed_) || IsEmpty(region) || !Contains({0, 0, width_, height_}, region)) return false;
    // Only a region found opaque is remembered, so asking again about it or a part of it costs no
    // scan.
    if (Contains(knownOpaque_, region)) return true;
    for (int y = region.y; y < region.y + region.height; ++y) {
        if (streamed_) {
            const auto row = opaque_.begin() + ptrdiff_t(y) * width_;
            if (!std::all_of(row + region.x, row + region.x + region.width, std::identity{})) return false;
            continue;
        }
        const Pixel* row = pixels_.data() + y * width_ + region.x;
        if (std::any_of(row, row + region.width, [](Pixel pixel) { return pixel.a != 255; })) return false;
    }
    knownOpaque_ = region;
    return true;
}

bool Texture::IsSameAlong(PixelRect region, int axis) const {
    if ((pixels_.empty() && !streamed_) || IsEmpty(region) || !Contains({0, 0, width_, height_}, region)) return false;
    const glm::ivec2 step(axis == 0, axis != 0);
    // The first column or row is skipped, as its neighbour lies outside the region. Along axis 0,
    // {4, 2, 3, 2} compares columns 5 and 6 with 4 and 5; a region one texel wide is true at once.
    for (int y = region.y + step.y; y < region.y + region.height; ++y)
        for (int x = region.x + step.x; x < region.x + region.width; ++x) {
            const size_t at = size_t(y) * width_ + x;
            if (streamed_ ? !sameAsBefore_[size_t(axis)][at]
                          : !(pixels_[at] == pixels_[size_t(y - step.y) * width_ + x - step.x]))
                return false;
        }
    return true;
}

PixelRect Texture::TakeChanges() const {
    return std::exchange(changed_, {});
}

std::vector<Texture::Piece> Texture::TakePieces(bool first) const {
    if (first && handedOut_) throw std::logic_error("a streamed texture is drawn by one renderer");
    // From here on Keep no longer merges pieces, and CopyFrom may use this texture. The caller
    // must apply the pieces in order, as later ones may overlap earlier ones.
    handedOut_ = true;
    waiting_ = 0;
    changed_ = {};
    return std::exchange(pieces_, {});
}

}  // namespace corvenly
