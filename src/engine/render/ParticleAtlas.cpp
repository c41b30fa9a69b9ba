/*
 * Paints sixteen grey pictures into one square image by working out a formula at each pixel. Draw
 * finds the pixel's cell and its point within that cell, and the cell's picture function answers
 * with an alpha and a shade. The shared texture is a premultiplied copy made on first use. The
 * corners of a look are worked out from the same grid and margin that Draw uses, so the two must
 * change together.
 */
#include "engine/render/ParticleAtlas.h"

#include <cmath>

#include "engine/render/MeshBuilder.h"

namespace corvenly::ParticleAtlas {
namespace {

constexpr int kCellsAcross = 4;
constexpr int kCell = kSize / kCellsAcross;
/// Clear pixels round each picture, so that filtering never reaches its neighbour.
constexpr int kMargin = 4;

struct Ink {
    float alpha;
    float shade = 1;
};

/// The cover of a crisp shape at a point that is this far outside it.
float Crisp(float distance) {
    // Half cover at the edge, fading over 1/28 of a unit. A unit is 60 pixels here, so the edge is
    // about two pixels wide.
    return Clamp01(0.5f - distance * 28);
}

float Soft(float fraction) {
    // Falls from 1 at zero to 0 at one and stays flat beyond both, so callers may pass fractions
    // outside that range.
    return glm::smoothstep(0.0f, 1.0f, 1 - fraction);
}

// The distance to the nearest edge, made negative inside. Two equal points in a row would give an
// edge of no length and a division by zero.
float DistanceOutside(const Outline& outline, Vec2 p) {
    float nearest = INFINITY;
    bool inside = false;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i], edge = outline[(i + 1) % outline.size()] - a;
        nearest = std::min(nearest, glm::length(p - a - edge * Clamp01(glm::dot(p - a, edge) / glm::dot(edge, edge))));
        // Counts the edges crossed on the way from p towards +x; an odd count means inside. A
        // level edge fails the first test, so the division by its height is never reached.
        if ((a.y > p.y) != (a.y + edge.y > p.y) && p.x < a.x + edge.x * (p.y - a.y) / edge.y) inside = !inside;
    }
    return inside ? -nearest : nearest;
}

/// The distance outside a cluster of circles, each (x, y, radius).
float DistanceOutsideBlobs(std::initializer_list<Vec3> blobs, Vec2 p) {
    float nearest = INFINITY;
    for (Vec3 blob : blobs) nearest = std::min(nearest, glm::distance(p, Vec2(blob)) - blob.z);
    return nearest;
}

// Each picture gives its ink at a point in -1..1, with +y up. The order is that of `ParticleLook`.

Ink Dot(Vec2 p) {
    return {Soft(glm::length(p))};
}

Ink Disc(Vec2 p) {
    return {Crisp(glm::length(p) - 0.95f)};
}

Ink Spark(Vec2 p) {
    // The factor on x narrows the glow to about 0.45 either side, and the gain of 1.8 is clamped
    // into a solid core.
    return {Clamp01(1.8f * Soft(glm::length(p * Vec2(2.2f, 1))))};
}

Ink Star(Vec2 p) {
    static const Outline outline = StarOutline(0.86f, 0.42f);
    // Growing the star by 0.1 rounds its tips, which then reach 0.96. The band just inside the
    // edge is shaded darker.
    const float distance = DistanceOutside(outline, p) - 0.1f;
    return {Crisp(distance), distance > -0.09f ? 0.88f : 1};
}

Ink Twinkle(Vec2 p) {
    // Reaches 1 along a pinched four-pointed curve that touches the axes at 1 but the diagonal
    // already at (0.25, 0.25).
    const float reach = std::sqrt(std::abs(p.x)) + std::sqrt(std::abs(p.y));
    return {Clamp01((1 - reach) * 6) * 0.85f + 0.35f * Soft(glm::length(p) * 1.4f)};
}

Ink Ring(Vec2 p) {
    const float radius = glm::length(p);
    // Crisp outside; inwards it fades from full at 0.88 to nothing at 0.66.
    return {Crisp(radius - 0.95f) * Soft((0.88f - radius) / 0.22f)};
}

Ink Smoke(Vec2 p) {
    const float distance = DistanceOutsideBlobs({{0, 0, 0.62f},
                                                 {-0.45f, 0.2f, 0.45f},
                                                 {0.1f, 0.48f, 0.45f},
                                                 {0.52f, 0.08f, 0.42f},
                                                 {0.28f, -0.44f, 0.44f},
                                                 {-0.36f, -0.38f, 0.42f}},
                                                p);
    // Solid from 0.17 inside the edge and clear from 0.03 outside it, a much softer rim than that
    // of Crisp.
    return {Clamp01(0.15f - distance * 5), Lerp(1, 0.84f, glm::length(p))};
}

Ink Shard(Vec2 p) {
    static const Outline outline{{-0.2f, 0.92f}, {0.85f, 0.15f}, {0.35f, -0.85f}, {-0.8f, -0.45f}};
    return {Crisp(DistanceOutside(outline, p)), p.x > 0.14f - 0.31f * (p.y + 0.2f) ? 0.76f : 1};
}

Ink Splinter(Vec2 p) {
    static const Outline outline{{0.04f, 0.96f}, {0.24f, 0.1f},    {0.16f, -0.7f},
                                 {0, -0.5f},     {-0.12f, -0.96f}, {-0.22f, 0.3f}};
    return {Crisp(DistanceOutside(outline, p)), p.x > 0.03f ? 0.76f : 1};
}

Ink Drop(Vec2 p) {
    static const Outline tail{{-0.48f, 0.2f}, {0, -0.96f}, {0.48f, 0.2f}};
    // The smaller distance joins the round end and the tail into one shape.
    const float distance = std::min(glm::distance(p, {0, 0.4f}) - 0.52f, DistanceOutside(tail, p));
    return {Crisp(distance), glm::distance(p, {-0.16f, 0.52f}) < 0.2f ? 1 : 0.88f};
}

Ink Confetti(Vec2 p) {
    return {Crisp(std::max(std::abs(p.x) - 0.52f, std::abs(p.y) - 0.92f)), Lerp(0.85f, 1, p.y + 0.5f)};
}

Ink Rays(Vec2 p) {
    const float radius = glm::length(p);
    const float beam = Clamp01(0.5f + std::cos(12 * std::atan2(p.y, p.x)) * 2.5f);
    // The middle is filled evenly; the gaps between the twelve beams open fully from a radius of
    // 0.625.
    return {Clamp01(1.5f * Soft(radius)) * Lerp(beam, 1, Soft(radius * 1.6f))};
}

Ink Flash(Vec2 p) {
    static const Outline outline = [] {
        Outline star = StarOutline(0.96f, 0.42f, 10);
        // Even corners are tips, so this shortens every other one: 2, 6, 10, 14 and 18, from 0.96
        // to about 0.71.
        for (size_t i = 2; i < star.size(); i += 4) star[i] *= 0.74f;
        return star;
    }();
    return {Crisp(DistanceOutside(outline, p))};
}

Ink Splat(Vec2 p) {
    const float angle = std::atan2(p.y, p.x);
    // The angle jumps by a full turn at -x. Only whole multiples of it, as 7 and 3 are, let the
    // rim close there without a step.
    const float blot = glm::length(p) - (0.52f + 0.15f * std::sin(7 * angle) + 0.07f * std::sin(3 * angle + 1));
    const float drops = DistanceOutsideBlobs(
        {{0.82f, 0.2f, 0.1f}, {-0.35f, 0.78f, 0.12f}, {-0.74f, -0.38f, 0.09f}, {0.1f, -0.84f, 0.1f}}, p);
    return {Crisp(std::min(blot, drops)), Lerp(1, 0.88f, glm::length(p))};
}

Ink Coin(Vec2 p) {
    static const Outline emblem = StarOutline(0.52f, 0.25f);
    const float radius = glm::length(p);
    return {Crisp(radius - 0.95f), radius > 0.74f || DistanceOutside(emblem, p) < 0 ? 1 : 0.8f};
}

Ink Bubble(Vec2 p) {
    const float radius = glm::length(p);
    const float glint = Crisp(glm::distance(p, {-0.36f, 0.4f}) - 0.16f);
    // Thin in the middle at 0.15, rising to 0.95 towards the rim; the glint wins wherever it is
    // stronger.
    return {Crisp(radius - 0.95f) * std::max(glint, 0.15f + 0.8f * Soft((0.9f - radius) / 0.3f))};
}

constexpr Ink (*kPictures[])(Vec2) = {Dot,      Disc, Spark,    Star, Twinkle, Ring,  Smoke, Shard,
                                      Splinter, Drop, Confetti, Rays, Flash,   Splat, Coin,  Bubble};
// Catches a missing picture, but not two in the wrong order.
static_assert(std::size(kPictures) == size_t(ParticleLook::Bubble) + 1);

std::vector<uint8_t> Draw() {
    std::vector<uint8_t> rgba;
    rgba.reserve(kSize * kSize * 4);
    const auto toByte = [](float value) { return uint8_t(Clamp01(value) * 255 + 0.5f); };
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            // Samples at pixel centres: pixel 4 of a cell gives (4.5 - 64) / 60, about -0.99, and
            // the margin falls beyond 1. Nothing clips a picture there, so each must fade out by
            // itself.
            const Vec2 point = (Vec2(x % kCell, y % kCell) + 0.5f - kCell / 2.0f) / (kCell / 2.0f - kMargin);
            const Ink ink = kPictures[y / kCell * kCellsAcross + x / kCell](point);
            const uint8_t shade = toByte(ink.shade);
            rgba.insert(rgba.end(), {shade, shade, shade, toByte(ink.alpha)});
        }
    return rgba;
}

}  // namespace

std::vector<uint8_t> pixels() {
    return Draw();
}

const Texture& texture() {
    static const TexturePtr shared = [] {
        // Painted once and gone: only the premultiplied copy is kept.
        const std::vector<uint8_t> straight = pixels();
        std::vector<Pixel> texels;
        texels.reserve(straight.size() / 4);
        for (size_t i = 0; i < straight.size(); i += 4) {
            // Rounds down, so a colour never exceeds its alpha: shade 224 at alpha 128 gives 112.
            const auto scaled = [&](size_t channel) { return uint8_t(straight[i + channel] * straight[i + 3] / 255); };
            texels.push_back({scaled(0), scaled(1), scaled(2), straight[i + 3]});
        }
        auto made = std::make_shared<Texture>(kSize, kSize);
        made->Write({0, 0, kSize, kSize}, texels);
        return made;
    }();
    return *shared;
}

std::array<Vec2, 4> corners(ParticleLook look) {
    // Smoke, number 6, is in column 2 and row 1, so its low corner is at pixel (260, 132) and its
    // high one 120 further.
    const Vec2 cell(int(look) % kCellsAcross, int(look) / kCellsAcross);
    const Vec2 low = (cell * float(kCell) + float(kMargin)) / float(kSize);
    const Vec2 high = low + float(kCell - 2 * kMargin) / kSize;
    return {low, Vec2(low.x, high.y), high, Vec2(high.x, low.y)};
}

}  // namespace corvenly::ParticleAtlas
