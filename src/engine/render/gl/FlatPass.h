#pragma once

#include <optional>

#include "engine/render/DrawList2D.h"
#include "engine/render/gl/Gl.h"
#include "engine/render/gl/ListChanges.h"
#include "engine/render/gl/View.h"

namespace corvenly {

/// Unlit world-space triangles, gathered for one call of a program that uses "flat.vert".
class FlatBatch {
public:
    struct Corner {
        Vec3 position;
        Vec2 uv;
        Pixel color;
    };

    FlatBatch();
    /// A convex polygon.
    void Add(std::span<const Corner> corners);
    int triangleCount() const { return int(indices_.size() / 3); }
    /// Draws what was gathered and forgets it.
    void Flush(FrameCounts& counts);

private:
    gl::Geometry geometry_;
    std::vector<Corner> corners_;
    std::vector<uint32_t> indices_;
};

/// The driver's copy of a texture.
struct KeptTexture {
    /// `software`: for the path of a software rasteriser.
    KeptTexture(const Texture& texture, bool software);

    /// After anything is written into the copy: shapes that show it may show other pixels.
    void MarkWritten();

    GLenum format;
    gl::ImageTarget target;
    bool uploaded = false;
    size_t filmed = 0;  ///< the fingerprint of the view that a render texture holds
    /// Tells this copy's writes apart, from one another and from every other copy's, made before or since.
    uint64_t written = 0;
};

/// Draws what is not lit: the screen's list, particles and lines.
class FlatPass {
public:
    explicit FlatPass(FrameCounts& counts);

    /// `software`: the rasteriser's time goes with the pixels it fills, and not with its draws. Within the boxes of
    /// `within` only, when there are any, each drawn over in turn.
    void DrawList(const DrawList2D& list, const gl::Target& target, bool software,
                  std::span<const PixelRect> within = {});
    /// Brings the copies of the list's textures up to date, and says what each triangle of the list is and which
    /// pixels of a target of `size` it may touch.
    std::vector<ListChanges::Seen> SeenOf(const DrawList2D& list, glm::ivec2 size, bool software);
    void DrawParticles(const View& view);
    void DrawLines(const View& view);

    /// Brings the copy up to date. Making one changes the bound target.
    KeptTexture& Keep(const Texture& texture);
    void DropDead() { textures_.DropDead(); }
    /// The path that the copies are made for. A render texture's copy is made anew for another.
    void SetSoftware(bool software);
    /// Has every render texture filmed again the next time it is shown.
    void ForgetFilms() {
        textures_.ForEach([](const Texture&, KeptTexture& kept) { kept.filmed = 0; });
    }
    /// For shapes of one colour a corner, which other passes draw with too.
    gl::Program& plainProgram() { return plain_; }

private:
    GLuint particleAtlas();
    /// Brings up to date the copies of the list's textures, and of streamed ones that it leaves out.
    void KeepAll(const DrawList2D& list);
    /// A streamed texture's pieces, written or copied from another texture, in the order they came.
    void UploadPieces(const Texture& texture, KeptTexture& kept);

    FrameCounts& counts_;
    gl::Program plain_{"flat.vert", "flat.frag"};
    gl::Program textured_{"flat.vert", "flat.frag", "TEXTURED"};
    /// For shapes whose corners are all opaque white: a software rasteriser then blends no colour across them.
    gl::Program untinted_{"flat.vert", "flat.frag", "TEXTURED UNTINTED"};
    /// For batches that show their texture a texel to a pixel: there the nearest texel is what blending the four
    /// nearest gives, and a software sampler reads it in half the time.
    gl::NearestSampler nearest_;
    gl::Cache<Texture, KeptTexture> textures_;
    bool software_ = false;
    gl::Geometry screen_;
    FlatBatch world_;
};

}  // namespace corvenly
