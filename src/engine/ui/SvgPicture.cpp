#include "engine/ui/SvgPicture.h"

#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <sstream>

#include "engine/platform/Files.h"
#include "engine/ui/Sprite.h"

namespace corvenly {
namespace {

/// The text of the picture's attribute `name`, from just inside its opening quote; empty when it has none.
std::istringstream Attribute(const std::string& source, std::string_view name) {
    const size_t at = source.find(fmt::format("{}=", name));
    return std::istringstream(at == source.npos ? "" : source.substr(at + name.size() + 2, 64));
}

Insets SliceOf(const std::string& source) {
    Insets slice;
    Attribute(source, "data-slice") >> slice.left >> slice.top >> slice.right >> slice.bottom;
    return slice;
}

/// A soft picture, a glow or a fan of rays with no edge that a texel to a pixel would sharpen, may say in
/// `data-most-texels` the longest side it is rasterised at, however large it is drawn: drawn larger, it is stretched.
float MostTexelsOf(const std::string& source) {
    float most = 0;
    Attribute(source, "data-most-texels") >> most;
    return std::max(most, 0.0f);
}

Vec2 NaturalSize(RsvgHandle* handle) {
    double width = 0, height = 0;
    if (rsvg_handle_get_intrinsic_size_in_pixels(handle, &width, &height)) return Vec2(width, height);
    RsvgRectangle viewBox{};
    rsvg_handle_get_intrinsic_dimensions(handle, nullptr, nullptr, nullptr, nullptr, nullptr, &viewBox);
    return Vec2(viewBox.width, viewBox.height);
}

/// Rounds up to one of four sizes to each doubling of the natural one, so that a growing picture is seldom redrawn.
int RasterLength(float natural, float wanted) {
    const float step = std::ceil(4 * std::log2(std::max(wanted, 1.0f) / natural) - 0.05f);
    return int(std::clamp<float>(std::round(natural * std::exp2(step / 4)), 1, Atlas::kLargestSide));
}

}  // namespace

std::unique_ptr<SvgPicture> SvgPicture::Parse(const std::string& name) {
    const auto source = ReadResource("sprites/" + name + ".svg");
    if (!source || source->empty()) return nullptr;
    RsvgHandle* handle =
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(source->data()), source->size(), nullptr);
    if (!handle) return nullptr;

    auto picture = std::make_unique<SvgPicture>();
    const Insets slice = SliceOf(*source);
    picture->name_ = name;
    picture->handle_.reset(handle, g_object_unref);
    picture->size_ = NaturalSize(handle);
    picture->mostTexels_ = MostTexelsOf(*source);
    picture->lowBorder_ = {slice.left, slice.bottom};
    picture->highBorder_ = {slice.right, slice.top};
    return picture->size_.x > 0 && picture->size_.y > 0 ? std::move(picture) : nullptr;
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
    const Vec2 texels = mostTexels_ > 0 && longest > mostTexels_ ? wanted * (mostTexels_ / longest) : wanted;
    // A picture that appears, or stays at one size, is rasterised at that size, where it shows a texel to a pixel and
    // is drawn from the nearest texel; while its size keeps changing, it takes the step above.
    const glm::ivec2 exact = glm::clamp(glm::ivec2(glm::round(texels)), 1, Atlas::kLargestSide);
    const std::string exactKey = fmt::format("{}@{}x{}", name_, exact.x, exact.y);
    const bool appears = !atlas.AskedInTheFrameBefore(name_);
    const glm::ivec2 size = atlas.AskedInTheFrameBefore(exactKey) || appears
                                ? exact
                                : glm::ivec2{RasterLength(size_.x, texels.x), RasterLength(size_.y, texels.y)};
    const auto draw = [&](cairo_t* cairo) { Render(cairo, size); };
    return atlas.Get(size == exact ? exactKey : fmt::format("{}@{}x{}", name_, size.x, size.y), Atlas::Kind::Sprite,
                     size, draw);
}

void SvgPicture::Render(cairo_t* cairo, glm::ivec2 texels) const {
    const RsvgRectangle viewport{0, 0, size_.x, size_.y};
    cairo_scale(cairo, texels.x / viewport.width, texels.y / viewport.height);
    rsvg_handle_render_document(handle_.get(), cairo, &viewport, nullptr);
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
