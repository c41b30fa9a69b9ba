#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/render/Texture.h"

namespace corvenly {

/// The pictures a particle can show. All are white or grey, to be tinted.
enum class ParticleLook {
    Dot,       ///< a soft glow
    Disc,      ///< a crisp circle
    Spark,     ///< a thin streak, for stretching
    Star,      ///< five points
    Twinkle,   ///< a four-pointed glint
    Ring,      ///< a shock wave
    Smoke,     ///< a lumpy puff
    Shard,     ///< an angular chip
    Splinter,  ///< a long sliver
    Drop,      ///< round end first
    Confetti,  ///< a slip of paper
    Rays,      ///< a sunburst, for the glow behind a prize
    Flash,     ///< a jagged bang
    Splat,     ///< a blot of liquid
    Coin,
    Bubble,
};

/// The one picture that holds every look, drawn on first use.
namespace ParticleAtlas {
inline constexpr int kSize = 512;
/// `kSize` x `kSize` RGBA with straight alpha; the first row is v = 0. Painted anew at each call.
std::vector<uint8_t> pixels();
/// The same, premultiplied.
const Texture& texture();
/// Bottom left, top left, top right, bottom right.
std::array<Vec2, 4> corners(ParticleLook look);
}  // namespace ParticleAtlas

}  // namespace corvenly
