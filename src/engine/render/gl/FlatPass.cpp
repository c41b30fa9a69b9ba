#include "engine/render/gl/FlatPass.h"

#include <glm/gtc/matrix_transform.hpp>

#include <array>
#include <bit>
#include <limits>

#include "engine/render/Stage.h"
#include "engine/scene/Service.h"

namespace corvenly {
namespace {

using PackedVertex = DrawList2D::PackedVertex;

constexpr float kLineHalfWidth = 2;  ///< screen pixels
constexpr size_t kQuadIndices = 6;

void Upload(GLenum format, PixelRect region, const Pixel* image, int imageWidth) {
    gl::WriteTexels(format, region, image + region.y * imageWidth + region.x, imageWidth);
}

/// What a streamed texture has had written since the last time.
/// A run of shapes that reads the nearest texel, or leaves out the corners' colour, costs a software rasteriser a
/// draw of its own, and saves it a nanosecond or two a pixel: from so many real pixels it is worth it.
constexpr float kPixelsWorthADraw = 16384;

struct Draw {
    size_t indices;
    bool nearest;
    bool untinted;
    bool opaque = false;  ///< drawn without blending
    bool operator==(const Draw& other) const {
        return nearest == other.nearest && untinted == other.untinted && opaque == other.opaque;
    }
};

/// The draws of a batch, in order. A batch shown a texel to a pixel all through is read from the nearest texels; in
/// software, so are its larger runs that are, those that are not tinted leave the tint out and those that are opaque
/// are not blended, on draws of their own.
std::vector<Draw> DrawsOf(const DrawList2D::Batch& batch, bool software) {
    if (!software) return {{batch.indices.size(), batch.texelPerPixel, false}};
    std::vector<Draw> draws;
    for (const DrawList2D::Batch::Run& run : batch.runs) {
        const bool own = run.pixels >= kPixelsWorthADraw;
        const Draw draw{run.indices, batch.texelPerPixel || (own && run.texelPerPixel), own && run.white,
                        own && run.opaque};
        if (draws.empty() || !(draws.back() == draw))
            draws.push_back(draw);
        else
            draws.back().indices += run.indices;
    }
    return draws;
}

}  // namespace

FlatBatch::FlatBatch()
    : geometry_(sizeof(Corner), {{3, GL_FLOAT, offsetof(Corner, position)},
                                 {2, GL_FLOAT, offsetof(Corner, uv)},
                                 {4, GL_UNSIGNED_BYTE, offsetof(Corner, color)}}) {}

void FlatBatch::Add(std::span<const Corner> corners) {
    const auto first = uint32_t(corners_.size());
    corners_.insert(corners_.end(), corners.begin(), corners.end());
    for (uint32_t i = 2; i < corners.size(); ++i) indices_.insert(indices_.end(), {first, first + i - 1, first + i});
}

void FlatBatch::Flush(FrameCounts& counts) {
    geometry_.Upload(corners_, indices_);
    geometry_.Draw(counts);
    corners_.clear();
    indices_.clear();
}

namespace {

bool IsFilmed(const Texture& texture) {
    return !texture.streamed() && texture.pixels().empty();
}

/// On a card, a render texture takes its camera's samples, which resolve only into a target of their own format. In
/// software its picture is drawn into it, and it is kept in the window's order, which the rasteriser copies by rows: a
/// preview in the list took 0.8 ms a frame at 1080x1920 in the other order, 0.46 in this one.
GLenum KeptFormat(const Texture& texture, bool software) {
    return IsFilmed(texture) && !software ? GLenum(GL_RGBA8) : gl::PictureFormat();
}

}  // namespace

KeptTexture::KeptTexture(const Texture& texture, bool software)
    : format(KeptFormat(texture, software)), target({texture.width(), texture.height()}, format) {
    MarkWritten();
}

void KeptTexture::MarkWritten() {
    static uint64_t writes = 0;
    written = ++writes;
}

FlatPass::FlatPass(FrameCounts& counts)
    : counts_(counts),
      screen_(sizeof(PackedVertex), {{2, GL_FLOAT, offsetof(PackedVertex, position)},
                                     {2, GL_FLOAT, offsetof(PackedVertex, uv)},
                                     {4, GL_UNSIGNED_BYTE, offsetof(PackedVertex, color)}}) {
    // A picture's texels are copied from one texture to another through the framebuffer of the first, which a driver
    // need not offer for every format: the copies are asked for only where it does. Making the target binds it.
    GLint bound = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    const gl::ImageTarget probe({4, 4}, gl::PictureFormat());
    Texture::SetCopiedInDriver(glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE);
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(bound));
}

void FlatPass::SetSoftware(bool software) {
    if (std::exchange(software_, software) == software) return;
    textures_.DropIf([](const Texture& texture, const KeptTexture&) { return IsFilmed(texture); });
}

void FlatPass::UploadPieces(const Texture& texture, KeptTexture& kept) {
    const std::vector<Texture::Piece> pieces = texture.TakePieces(!std::exchange(kept.uploaded, true));
    if (!pieces.empty()) kept.MarkWritten();
    bool bound = false;
    for (const Texture::Piece& piece : pieces) {
        if (!piece.source) {
            if (!std::exchange(bound, true)) glBindTexture(GL_TEXTURE_2D, kept.target.image());
            gl::WriteTexels(kept.format, piece.region, piece.rows.data(), piece.region.width);
            continue;
        }
        // What the source was written before the copy goes up first; its picture is then read where it is kept.
        const KeptTexture& from = Keep(*piece.source);
        GLint reading = 0;
        glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &reading);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, from.target.framebuffer());
        glBindTexture(GL_TEXTURE_2D, kept.target.image());
        glCopyTexSubImage2D(GL_TEXTURE_2D, 0, piece.region.x, piece.region.y, piece.sourceAt.x, piece.sourceAt.y,
                            piece.region.width, piece.region.height);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, GLuint(reading));
        bound = true;
    }
}

KeptTexture& FlatPass::Keep(const Texture& texture) {
    KeptTexture& kept = textures_(texture.shared_from_this(), software_);
    if (texture.streamed()) {
        UploadPieces(texture, kept);
        return kept;
    }
    if (texture.pixels().empty()) return kept;
    PixelRect stale = texture.TakeChanges();
    if (!std::exchange(kept.uploaded, true)) stale = {0, 0, texture.width(), texture.height()};
    if (stale.width > 0) {
        kept.MarkWritten();
        glBindTexture(GL_TEXTURE_2D, kept.target.image());
        Upload(kept.format, stale, texture.pixels().data(), texture.width());
    }
    return kept;
}

void FlatPass::KeepAll(const DrawList2D& list) {
    // A streamed texture that this list leaves out may still have been written while it was painted: its pieces go
    // up now, so that they never pile up.
    textures_.ForEach([&](const Texture& texture, KeptTexture& kept) {
        if (texture.streamed()) UploadPieces(texture, kept);
    });
    for (const DrawList2D::Batch& batch : list.batches())
        if (batch.texture) Keep(*batch.texture);
}

std::vector<ListChanges::Seen> FlatPass::SeenOf(const DrawList2D& list, glm::ivec2 size, bool software) {
    KeepAll(list);
    const Vec2 density = Vec2(size) / Vec2(kScreenWidth, kScreenHeight);
    const std::vector<PackedVertex>& vertices = list.vertices();
    std::vector<ListChanges::Seen> seen;
    const auto mix = [](size_t& hash, uint64_t value) { hash = (hash ^ value) * 0x100000001b3ull; };
    for (const DrawList2D::Batch& batch : list.batches()) {
        size_t base = 0xcbf29ce484222325ull;
        mix(base, reinterpret_cast<uintptr_t>(batch.texture));
        mix(base, batch.texture ? Keep(*batch.texture).written : 0);
        for (const float bound : {batch.clip.min.x, batch.clip.min.y, batch.clip.max.x, batch.clip.max.y})
            mix(base, std::bit_cast<uint32_t>(bound));
        size_t at = 0;
        for (const Draw& draw : DrawsOf(batch, software)) {
            size_t kind = base;
            mix(kind, uint64_t(draw.nearest) | uint64_t(draw.untinted) << 1 | uint64_t(draw.opaque) << 2);
            for (const size_t end = at + draw.indices; at + 3 <= end; at += 3) {
                size_t hash = kind;
                Vec2 low(std::numeric_limits<float>::max()), high(-std::numeric_limits<float>::max());
                for (size_t corner = 0; corner < 3; ++corner) {
                    const PackedVertex& vertex = vertices[batch.indices[at + corner]];
                    for (const float value : {vertex.position.x, vertex.position.y, vertex.uv.x, vertex.uv.y})
                        mix(hash, std::bit_cast<uint32_t>(value));
                    mix(hash, std::bit_cast<uint32_t>(vertex.color));
                    low = glm::min(low, vertex.position);
                    high = glm::max(high, vertex.position);
                }
                // Within its clip, and a pixel beyond its corners for the rounding.
                low = glm::max(low, batch.clip.min) * density;
                high = glm::min(high, batch.clip.max) * density;
                const glm::ivec2 from = glm::ivec2(glm::floor(low)) - 1, to = glm::ivec2(glm::ceil(high)) + 1;
                seen.push_back({hash, {from.x, from.y, std::max(to.x - from.x, 0), std::max(to.y - from.y, 0)}});
            }
        }
    }
    return seen;
}

void FlatPass::DrawList(const DrawList2D& list, const gl::Target& target, bool software,
                        std::span<const PixelRect> within) {
    KeepAll(list);
    std::vector<uint32_t> indices;
    std::vector<GLuint> images;
    for (const DrawList2D::Batch& batch : list.batches()) {
        indices.insert(indices.end(), batch.indices.begin(), batch.indices.end());
        images.push_back(batch.texture ? Keep(*batch.texture).target.image() : 0);
    }
    screen_.Upload(list.vertices(), indices);

    target.Bind();
    const gl::Enabled blend(GL_BLEND), scissor(GL_SCISSOR_TEST);
    const Mat4 toClip = glm::ortho<float>(0, kScreenWidth, 0, kScreenHeight);
    const Vec2 density = Vec2(target.size()) / Vec2(kScreenWidth, kScreenHeight);
    const PixelRect whole{0, 0, target.size().x, target.size().y};
    for (const PixelRect& box : within.empty() ? std::span(&whole, 1) : within) {
        const glm::ivec2 boxLow(box.x, box.y), boxHigh(box.x + box.width, box.y + box.height);
        // The part of the target where both `clip` and the box let the list draw.
        const auto scissorTo = [&](const ClipRect& clip, bool outward) {
            glm::ivec2 low(outward ? glm::floor(clip.min * density) : glm::round(clip.min * density));
            glm::ivec2 high(outward ? glm::ceil(clip.max * density) : glm::round(clip.max * density));
            low = glm::max(low, boxLow);
            high = glm::max(glm::min(high, boxHigh), low);
            glScissor(target.origin().x + low.x, target.origin().y + low.y, high.x - low.x, high.y - low.y);
            return high.x > low.x && high.y > low.y;
        };
        size_t first = 0;
        auto image = images.begin();
        for (const DrawList2D::Batch& batch : list.batches()) {
            const GLuint texture = *image++;
            const ClipRect reach = batch.clip.Intersected(batch.bounds);
            if (!within.empty() && (!scissorTo(reach, true) || !scissorTo(batch.clip, false))) {
                first += batch.indices.size();
                continue;
            }
            scissorTo(batch.clip, false);
            glBindTexture(GL_TEXTURE_2D, texture);
            for (const Draw& draw : DrawsOf(batch, software)) {
                (!batch.texture ? plain_ : draw.untinted ? untinted_ : textured_).Use().Set("uViewProjection", toClip);
                glBindSampler(0, batch.texture && draw.nearest ? GLuint(nearest_) : 0);
                size_t count = draw.indices;
                // An opaque quad over the whole screen opens the list: it needs no blending, which costs a software
                // rasteriser a read of every pixel.
                if (first == 0 && list.coversScreen()) {
                    // Only where the opaque bands drawn over it leave it in view.
                    scissorTo(list.backdropShown().Intersected(batch.clip), true);
                    glDisable(GL_BLEND);
                    screen_.Draw(counts_, 0, kQuadIndices);
                    glEnable(GL_BLEND);
                    scissorTo(batch.clip, false);
                    first = kQuadIndices;
                    count -= kQuadIndices;
                }
                // Blending costs a software rasteriser a read of every pixel, which an opaque run does not need.
                if (draw.opaque) glDisable(GL_BLEND);
                screen_.Draw(counts_, first, count);
                if (draw.opaque) glEnable(GL_BLEND);
                first += count;
            }
        }
    }
    glBindSampler(0, 0);
}

GLuint FlatPass::particleAtlas() {
    // The copy that the screen's particles are drawn from too. Making it binds and clears a target of its own, in the
    // middle of the pass that draws them.
    GLint bound = 0;
    std::array<GLint, 4> viewport{};
    GLboolean depthMask = GL_TRUE;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    glGetIntegerv(GL_VIEWPORT, viewport.data());
    glGetBooleanv(GL_DEPTH_WRITEMASK, &depthMask);
    const GLuint image = Keep(ParticleAtlas::texture()).target.image();
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(bound));
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    glDepthMask(depthMask);
    return image;
}

void FlatPass::DrawParticles(const View& view) {
    std::vector<ParticleQuad> quads;
    for (const ParticleSystem* system : view.particles) {
        quads.clear();
        system->AppendQuads(quads, view.right, view.up);
        for (const ParticleQuad& quad : quads) {
            Pixel color = Premultiplied(quad.color);
            if (system->style.additive) color.a = 0;
            Bounds bounds{quad.corners[0], quad.corners[0]};
            FlatBatch::Corner corners[4];
            for (size_t i = 0; i < 4; ++i) {
                corners[i] = {quad.corners[i], quad.uv[i], color};
                bounds = bounds.Including({quad.corners[i], quad.corners[i]});
            }
            if (view.Sees(bounds)) world_.Add(corners);
        }
    }
    if (world_.triangleCount() == 0) return;
    const gl::Enabled blend(GL_BLEND);
    textured_.Use().Set("uViewProjection", view.viewProjection);
    glBindTexture(GL_TEXTURE_2D, particleAtlas());
    world_.Flush(counts_);
}

void FlatPass::DrawLines(const View& view) {
    const float pixelAtUnitDepth = 2 / (view.camera.projection()[1][1] * kScreenHeight);
    for (const Stage::Line& line : Service<Stage>().lines()) {
        const Vec3 across = Normalized(glm::cross(line.to - line.from, Vec3(view.eye) - line.from * view.eye.w));
        const auto corner = [&](Vec3 end, float side) {
            const float depth = (view.viewProjection * Vec4(end, 1)).w;
            return FlatBatch::Corner{
                end + across * (side * kLineHalfWidth * pixelAtUnitDepth * depth), {}, Premultiplied(line.color)};
        };
        world_.Add({{corner(line.from, -1), corner(line.from, 1), corner(line.to, 1), corner(line.to, -1)}});
    }
    if (world_.triangleCount() == 0) return;
    const gl::Enabled blend(GL_BLEND);
    plain_.Use().Set("uViewProjection", view.viewProjection);
    world_.Flush(counts_);
}

}  // namespace corvenly
