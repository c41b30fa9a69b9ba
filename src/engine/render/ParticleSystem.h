#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/render/ParticleAtlas.h"
#include "engine/scene/Component.h"
#include "engine/scene/Random.h"

namespace corvenly {

/// A number drawn anew for each particle; a single number stands for itself.
struct Between {
    constexpr Between(float value = 0) : min(value), max(value) {}
    constexpr Between(float min, float max) : min(min), max(max) {}
    float min, max;
};

enum class EmitterShape { Ball, Shell, Box };

/// How one emitter behaves. Lengths are in the object's own units, so canvas units under a canvas. An effect of several
/// layers is a tree of objects with one emitter each.
struct ParticleStyle {
    ParticleLook look = ParticleLook::Dot;
    bool additive = false;

    int burst = 0;       ///< particles at the start of each play or loop
    float rate = 0;      ///< particles a second during `duration`
    float duration = 1;  ///< of one play or loop
    float delay = 0;     ///< before the first
    bool loop = false;

    EmitterShape shape = EmitterShape::Ball;
    Vec3 extent{0};           ///< the shape's radii or half sizes
    Vec3 direction{0, 1, 0};  ///< in the object's axes
    float spread = 180;       ///< degrees about `direction`; at 180 particles leave straight out from the centre
    bool flat = false;        ///< stay in the object's xy plane, as under a canvas

    Between life = 1;
    Between speed = 0;
    float lift = 0;     ///< extra speed at birth, up in the world
    float gravity = 0;  ///< acceleration down in the world
    float drag = 0;     ///< speed falls by a factor of e in 1 / drag seconds

    Between size = 1;                         ///< the width of the quad
    std::vector<float> sizeOverLife{1};       ///< factors, evenly spread from birth to death
    std::vector<Color> colors{kWhite};        ///< each particle takes one
    std::vector<Color> tintOverLife{kWhite};  ///< multiplies it, evenly spread from birth to death
    float fadeIn = 0;                         ///< fraction of the life
    float fadeOut = 0.4f;                     ///< fraction of the life

    Between angle{0, 360};  ///< degrees at birth
    Between spin = 0;       ///< degrees a second
    float flutter = 0;      ///< flips a second, as of falling paper
    float stretch = 0;      ///< above 0, a particle points along its motion and is longer by this many seconds of it

    bool worldSpace = false;  ///< particles stay behind when the object moves
    bool unscaledTime = false;
    bool playOnEnable = true;
    int maxParticles = 200;
};

/// One particle ready to draw, in world space. Draw both of its sides.
struct ParticleQuad {
    std::array<Vec3, 4> corners;  ///< bottom left, top left, top right, bottom right
    std::array<Vec2, 4> uv;       ///< in the `ParticleAtlas`
    Color color;                  ///< straight alpha
};

/// Emits and moves particles; the world renderer or the canvas above it draws them. `Play`, `Stop`, `Clear` and
/// `Advance` also reach the emitters on its active descendants. Deactivating the object clears it.
class ParticleSystem : public Component {
public:
    ParticleSystem() = default;
    explicit ParticleSystem(ParticleStyle style) : style(std::move(style)) {}

    ParticleStyle style;

    /// Starts from the beginning; live particles stay. Does nothing on an inactive object, or to a loop that is
    /// running.
    void Play();
    /// Ends emission; live particles run their course.
    void Stop();
    /// Ends emission and removes the particles.
    void Clear();
    /// Moves the effect on by hand, starting it if need be. Frames no longer move it, until the next `Play`.
    void Advance(float seconds);

    /// This emitter neither emits nor has a live particle.
    bool stopped() const { return !emitting_ && particles_.empty(); }
    bool playing() const { return !stopped(); }
    int particleCount() const { return int(particles_.size()); }

    /// Appends this emitter's particles, oldest first, facing a viewer with these unit axes.
    void AppendQuads(std::vector<ParticleQuad>& quads, Vec3 viewRight = kRight, Vec3 viewUp = kUp) const;
    /// Every emitter that is enabled on an active object.
    static const std::vector<ParticleSystem*>& Running();

private:
    friend class ParticleWorld;

    struct Particle {
        Vec3 position, velocity;
        Color color;
        float age, life, size, angle, spin, flutterPhase;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Restart();
    void Step(float seconds);
    void EmitDue(float seconds);
    void Emit(float age, Vec3 origin);
    void Move(Particle& particle, float seconds) const;
    Vec3 RandomHeading();
    Vec3 worldUp() const;
    float unit() const;

    std::vector<Particle> particles_;
    RandomStream random_{0};
    std::optional<Vec3> lastOrigin_;
    float clock_ = 0;  ///< within the play or loop; negative during the delay
    float owed_ = 0;   ///< the fraction of a particle that the rate has accrued
    bool burstDue_ = false;
    bool emitting_ = false;
    bool byHand_ = false;
};

}  // namespace corvenly
