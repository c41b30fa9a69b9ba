#include "engine/ui/SvgPicture.h"

#include <cairo.h>
#include <fmt/core.h>

#include <algorithm>
#include <sstream>

#include "engine/platform/Files.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SvgDrawing.h"
#include "engine/ui/SvgXml.h"

namespace corvenly {
namespace {

/// The text of an attribute of the outermost element.
std::istringstream Attribute(const XmlElement& svg, std::string_view name) {
    const std::string* value = svg.Find(name);
    return std::istringstream(value ? *value : "");
}

Insets SliceOf(const XmlElement& svg) {
    Insets slice;
    Attribute(svg, "data-slice") >> slice.left >> slice.top >> slice.right >> slice.bottom;
    return slice;
}

/// A soft picture, a glow or a fan of rays with no edge that a texel to a pixel would sharpen, may say in
/// `data-most-texels` the longest side it is rasterised at, however large it is drawn: drawn larger, it is stretched.
float MostTexelsOf(const XmlElement& svg) {
    float most = 0;
    Attribute(svg, "data-most-texels") >> most;
    return std::isfinite(most) ? std::max(most, 0.0f) : 0.0f;
}

/// The longest and the shortest side that a picture may be of, in pixels: past them the file is taken to be broken.
constexpr double kLongestSide = 1e5, kShortestSide = 1e-3;

/// Rounds up to one of four sizes to each doubling of the natural one, so that a growing picture is seldom redrawn.
int RasterLength(float natural, float wanted) {
    const float step = std::ceil(4 * std::log2(std::max(wanted, 1.0f) / natural) - 0.05f);
    return int(std::clamp<float>(std::round(natural * std::exp2(step / 4)), 1, Atlas::kLargestSide));
}

/// Texels past which the steps of a picture whose size changes get shelves of their own, free as soon as a frame has
/// not drawn them: a panel's pictures grow through their steps once. A button that pulses, smaller, is drawn at its
/// steps for as long as it shows, and shares the shelves of other sprites.
constexpr int kPassingStep = 64 * 1024;

}  // namespace

std::unique_ptr<SvgPicture> SvgPicture::Parse(const std::string& name) {
    const auto source = ReadResource("sprites/" + name + ".svg");
    return source ? FromText(*source, name) : nullptr;
}

std::unique_ptr<SvgPicture> SvgPicture::FromText(std::string_view text, std::string name) {
    const auto svg = ParseXml(text);
    if (!svg || svg->name != "svg") return nullptr;
    auto drawing = std::make_shared<const SvgDrawing>(*svg);
    const auto fits = [](double side) { return side >= kShortestSide && side <= kLongestSide; };
    if (!fits(drawing->width()) || !fits(drawing->height())) return nullptr;

    auto picture = std::make_unique<SvgPicture>();
    const Insets slice = SliceOf(*svg);
    picture->name_ = std::move(name);
    picture->size_ = Vec2(drawing->width(), drawing->height());
    picture->drawing_ = std::move(drawing);
    picture->mostTexels_ = MostTexelsOf(*svg);
    picture->lowBorder_ = {slice.left, slice.bottom};
    picture->highBorder_ = {slice.right, slice.top};
    return picture;
}

const SvgPicture* SvgPicture::Find(const std::string& name) {
    static std::unordered_map<std::string, std::unique_ptr<SvgPicture>> parsed;
    const auto [entry, fresh] = parsed.try_emplace(name);
    if (fresh) entry->second = Parse(name);
    return entry->second.get();
}

const SvgPicture& SvgPicture::Need(const std::string& name) {
    const SvgPicture* picture = Find(name);
    if (!picture) throw std::runtime_error("the sprite \"" + name + "\" is missing or unreadable");
    return *picture;
}

Region SvgPicture::Raster(Atlas& atlas, Vec2 wanted) const {
    const float longest = std::max(wanted.x, wanted.y);
    const bool stretched = mostTexels_ > 0 && longest > mostTexels_;
    const Vec2 texels = stretched ? wanted * (mostTexels_ / longest) : wanted;
    // Soft art stretched is read from its texels as they blend anyway: it takes the step above whatever its size, so
    // that the blasts' beams, each of a thickness of its own, share a few rasters.
    if (stretched) {
        atlas.AskedInTheFrameBefore(name_);
        const int most = int(std::round(mostTexels_));
        const glm::ivec2 size =
            glm::min(glm::ivec2{RasterLength(size_.x, texels.x), RasterLength(size_.y, texels.y)}, most);
        const auto draw = [&](cairo_t* cairo) { Render(cairo, size); };
        return atlas.Get(fmt::format("{}@{}x{}", name_, size.x, size.y), Atlas::Kind::Sprite, size, draw);
    }
    // A picture that appears, or stays at one size, is rasterised at that size, where it shows a texel to a pixel and
    // is drawn from the nearest texel; while its size keeps changing, it takes the step above.
    const glm::ivec2 exact = glm::clamp(glm::ivec2(glm::round(texels)), 1, Atlas::kLargestSide);
    const std::string exactKey = fmt::format("{}@{}x{}", name_, exact.x, exact.y);
    const bool appears = !atlas.AskedInTheFrameBefore(name_);
    const glm::ivec2 size = atlas.AskedInTheFrameBefore(exactKey) || appears
                                ? exact
                                : glm::ivec2{RasterLength(size_.x, texels.x), RasterLength(size_.y, texels.y)};
    const auto draw = [&](cairo_t* cairo) { Render(cairo, size); };
    if (size == exact) return atlas.Get(exactKey, Atlas::Kind::Sprite, size, draw);
    return atlas.Get(fmt::format("{}@{}x{}", name_, size.x, size.y),
                     size.x * size.y > kPassingStep ? Atlas::Kind::Step : Atlas::Kind::Sprite, size, draw);
}

std::optional<Region> SvgPicture::RasterTurned(Atlas& atlas, Vec2 wanted, float turn, TurnedRaster& last,
                                               glm::ivec2& box) const {
    const glm::ivec2 size = glm::clamp(glm::ivec2(glm::round(wanted)), 1, Atlas::kLargestSide);
    // Soft art is stretched, and large pictures are few: a piece's raster is worth keeping turned.
    if (mostTexels_ > 0 || float(size.x) * float(size.y) > kMostTurnedTexels) return std::nullopt;
    // Turns are taken in steps that move the corners by a texel, and drawn at the nearest.
    const float step = 2 / std::max(glm::length(Vec2(size)), 1.0f), steps = turn / step;
    const TurnedRaster before = last;
    last.size = size;
    // A piece that trembles at rest keeps its raster while its corners stay within a texel of it.
    const bool sameSize = before.size == size;
    last.steps = sameSize && std::abs(steps - float(before.steps)) <= 1 ? before.steps : std::lround(steps);
    // At rest once it has stayed within half a texel of where it was for a few frames: a picture that turns on,
    // however slowly, would be rasterised anew every few frames.
    const bool near = sameSize && std::abs(steps - before.anchor) <= 0.5f;
    last.anchor = near ? before.anchor : steps;
    last.stillFrames = near ? before.stillFrames + 1 : 0;
    const std::string key = fmt::format("{}@{}x{}~{}", name_, size.x, size.y, last.steps);
    // As a picture that appears is rasterised at its size at once.
    const bool appears = !atlas.AskedInTheFrameBefore(name_);
    if (!atlas.Holds(key) && !appears && last.stillFrames < kStillFrames) return std::nullopt;
    const float angle = float(last.steps) * step, c = std::abs(std::cos(angle)), s = std::abs(std::sin(angle));
    // The turned rectangle's box, or less when all it shows lies within a circle that needs less.
    const Vec2 turned(size.x * c + size.y * s, size.x * s + size.y * c);
    const Vec2 stretch = Vec2(size) / size_;
    const Vec2 round(reach() * glm::length(size_) * std::max(stretch.x, stretch.y) + 2);
    box = glm::clamp(glm::ivec2(glm::ceil(glm::min(turned, round) - 0.01f)), 1, Atlas::kLargestSide);
    const auto draw = [&](cairo_t* cairo) {
        cairo_translate(cairo, box.x / 2.0, box.y / 2.0);
        // The screen's y goes up, the raster's down.
        cairo_rotate(cairo, -angle);
        cairo_translate(cairo, -size.x / 2.0, -size.y / 2.0);
        Render(cairo, size);
    };
    return atlas.GetTurned(key, box, draw);
}

void SvgPicture::Render(cairo_t* cairo, glm::ivec2 texels) const {
    cairo_scale(cairo, texels.x / size_.x, texels.y / size_.y);
    drawing_->Render(cairo, size_.x, size_.y);
}

std::vector<uint32_t> SvgPicture::Texels(int side) const {
    const glm::ivec2 size(side);
    const auto guttered = Rasterise(size, [&](cairo_t* cairo) { Render(cairo, size); });
    std::vector<uint32_t> texels;
    for (int row = 1; row <= side; ++row)
        std::copy_n(guttered.begin() + row * (side + 2) + 1, side, std::back_inserter(texels));
    return texels;
}

float SvgPicture::BorderScaleOver(const Rect& rect, float wanted) const {
    const Vec2 room = rect.size() / glm::max(lowBorder_ + highBorder_, Vec2(1e-6f));
    return std::min({wanted, room.x, room.y});
}

bool SvgPicture::opaque() const {
    return std::ranges::all_of(thumbnail(), [](uint32_t texel) { return texel >> 24 >= kOpaqueAlpha; });
}

const std::vector<uint32_t>& SvgPicture::thumbnail() const {
    if (thumbnail_.empty()) thumbnail_ = Texels(kThumbnailSide);
    return thumbnail_;
}

float SvgPicture::reach() const {
    if (reach_ >= 0) return reach_;
    // The far corner of each thumbnail texel that shows anything, in the picture's own shape: a texel's width at most
    // beyond where it really ends.
    constexpr int kSide = kThumbnailSide;
    const Vec2 half = size_ / 2.0f, texel = size_ / float(kSide);
    float farthest = 0;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            if ((thumbnail()[size_t(y * kSide + x)] >> 24) == 0) continue;
            const Vec2 low = Vec2(x, y) * texel - half, high = low + texel;
            farthest = std::max(farthest, glm::length(glm::max(glm::abs(low), glm::abs(high))));
        }
    return reach_ = std::min(farthest / glm::length(half), 1.0f);
}

bool SvgPicture::OpaqueAt(Vec2 point, const Rect& rect, float borderScale) const {
    constexpr int kSide = kThumbnailSide;
    if (!rect.Contains(point)) return false;
    thumbnail();

    // The borders keep their size and the middle stretches.
    const float scale = std::max(BorderScaleOver(rect, borderScale), 1e-6f);
    const Rect middle{rect.min + lowBorder_ * scale, rect.max - highBorder_ * scale};
    const Vec2 nearest = glm::min(glm::max(point, middle.min), middle.max);
    const Vec2 share = (nearest - middle.min) / glm::max(middle.size(), Vec2(1e-6f));
    const Vec2 natural = Rect{lowBorder_, size_ - highBorder_}.At(share) + (point - nearest) / scale;
    const glm::ivec2 texel = glm::clamp(glm::ivec2(natural / size_ * float(kSide)), 0, kSide - 1);
    return thumbnail_[size_t((kSide - 1 - texel.y) * kSide + texel.x)] >> 24 >= kOpaqueAlpha;
}

bool Sprite::exists() const {
    return SvgPicture::Find(name_) != nullptr;
}

Vec2 Sprite::naturalSize() const {
    return SvgPicture::Need(name_).size();
}

}  // namespace corvenly
