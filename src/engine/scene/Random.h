#pragma once

#include <cstdint>

#include "engine/scene/Math.h"

namespace corvenly {

/// A small generator that gives the same numbers for the same seed everywhere.
class RandomStream {
public:
    explicit RandomStream(uint64_t seed) : state_(seed) {}

    uint64_t Next();
    /// `max` is excluded; an empty range gives `min`.
    int Range(int min, int max);
    /// Both ends are included.
    float Range(float min, float max);
    float Value() { return Range(0.0f, 1.0f); }
    Vec3 OnUnitSphere();
    Vec3 InsideUnitSphere();

private:
    uint64_t state_;
};

/// The run's own generator, for the game's rules. Looks (particles, scenery, shakes) use a stream of their own.
namespace Random {
RandomStream& stream();
inline int Range(int min, int max) {
    return stream().Range(min, max);
}
inline float Range(float min, float max) {
    return stream().Range(min, max);
}
inline float Value() {
    return stream().Value();
}
}  // namespace Random

}  // namespace corvenly
