#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/scene/Math.h"

namespace corvenly {

/// One texel, premultiplied by its alpha.
struct Pixel {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Pixel&) const = default;
};
Pixel Premultiplied(Color color);

/// Texels from the top left.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const PixelRect&) const = default;
};

/// An image in memory; the renderer uploads what has changed when a frame first draws it. Row 0 and v = 0 are the top.
/// Sampled bilinearly and clamped at the edges. Always hold it in a `shared_ptr`; it may outlive an engine.
///
/// A streamed texture keeps no image of its own: what is written waits as pieces until the renderer takes them, and
/// from then on its texels live in the driver's copy alone. Only which texels are opaque is remembered. One renderer
/// draws it.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    struct Streamed {};
    /// A written region and its tightly packed rows, or, with a `source`, the region copied there from the part of
    /// that texture whose top left is `sourceAt`.
    struct Piece {
        PixelRect region;
        std::vector<Pixel> rows;
        std::shared_ptr<const Texture> source;
        glm::ivec2 sourceAt{0};
    };

    /// Fully transparent.
    Texture(int width, int height);
    /// Fully transparent, streamed.
    Texture(int width, int height, Streamed);
    virtual ~Texture() = default;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    /// Row by row; empty for a `RenderTexture` and a streamed texture.
    std::span<const Pixel> pixels() const { return pixels_; }
    bool streamed() const { return streamed_; }
    /// Of a streamed texture: whether a renderer has taken its pieces.
    bool handedOut() const { return handedOut_; }
    Pixel At(int x, int y) const { return pixels_.at(size_t(y * width_ + x)); }

    /// Replaces a region by tightly packed rows. Throws when the region is not inside the image.
    void Write(PixelRect region, std::span<const Pixel> rows);
    /// The same, taking the rows.
    void WriteOwned(PixelRect region, std::vector<Pixel>&& rows);
    /// The same from premultiplied 0xAARRGGBB words, as Cairo holds them.
    void WriteArgb32(PixelRect region, const unsigned char* rows, int strideBytes);
    /// Of streamed textures that a renderer has taken: has the renderer copy `from` of `source` to `to` in this one,
    /// in the driver, where the texels are. Throws when a region is not inside its texture, or when the renderer
    /// cannot copy.
    void CopyFrom(const Texture& source, PixelRect from, glm::ivec2 to);
    /// Whether the renderer can copy between streamed textures in the driver; not until a renderer says so.
    static bool copiedInDriver() { return copiedInDriver_; }
    static void SetCopiedInDriver(bool copied) { copiedInDriver_ = copied; }

    /// Whether every texel of the region is fully opaque.
    bool IsOpaque(PixelRect region) const;
    /// Whether the region's texels are the same along each of its rows (`axis` 0) or down each of its columns (1).
    bool IsSameAlong(PixelRect region, int axis) const;

    /// For the renderer: the bounds of everything written since the last call.
    PixelRect TakeChanges() const;
    /// Changes with every write, and is never that of another texture, even one made where this one was.
    uint64_t version() const { return version_; }
    /// For the renderer of a streamed texture: what was written since the last call, in the order written. Throws when
    /// earlier pieces went to a renderer and `first` says that this one has none of them.
    std::vector<Piece> TakePieces(bool first) const;

protected:
    struct WithoutPixels {};
    Texture(int width, int height, WithoutPixels);

private:
    void BeginWrite(PixelRect region);
    void Keep(Piece&& piece);
    /// Notes which texels of the region are opaque, and like the one before them along each axis.
    template <typename Opaque, typename Same>
    void Mark(PixelRect region, Opaque opaque, Same same);

    int width_;
    int height_;
    std::vector<Pixel> pixels_;
    bool streamed_ = false;
    /// Of a streamed texture: which texels are fully opaque, the pieces not yet taken and their texels in all.
    std::vector<bool> opaque_;
    /// Of a streamed texture: which texels are known to equal the one before them along each axis.
    std::array<std::vector<bool>, 2> sameAsBefore_;
    mutable std::vector<Piece> pieces_;
    mutable int64_t waiting_ = 0;
    mutable bool handedOut_ = false;
    mutable PixelRect changed_;
    mutable PixelRect knownOpaque_;
    uint64_t version_ = 0;
    static inline bool copiedInDriver_ = false;
};

/// What a `Camera` films, usable wherever a texture is. Transparent until it is first filmed; keeps its last picture
/// while its camera is off.
class RenderTexture final : public Texture {
public:
    RenderTexture(int width, int height) : Texture(width, height, WithoutPixels{}) {}
};

using TexturePtr = std::shared_ptr<const Texture>;

}  // namespace corvenly
