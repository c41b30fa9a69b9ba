/*
 * Moves emitters and their particles, and turns the particles into quads that face the viewer.
 * Enabled systems are in one shared list, and those not advanced by hand are stepped from there
 * with the frame's time. A step moves the old particles, emits the new and drops the expired.
 * Particles are kept either in the world or in the object's own space, as the style says, and
 * emission, gravity and drawing must all agree on which.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/render/EvenKeys.h"
#include "engine/scene/Prelude.h"

namespace corvenly {

/// Moves the running emitters once a frame.
class ParticleWorld : public System {
public:
    // Not owned: OnEnable adds a system and OnDisable must take it out again.
    std::vector<ParticleSystem*> running;
    RandomStream seeds{0x5eed};

    void Settle() override {
        for (ParticleSystem* system : running)
            if (!system->byHand_) system->Step(system->style.unscaledTime ? Time::unscaledDelta() : Time::delta());
    }
};

namespace {

float Fade(const ParticleStyle& style, float fraction) {
    // The weaker fade wins, and a length of zero means no fade. With fadeIn 0.2 and fadeOut 0.5,
    // the result is 0.5 both at fraction 0.1 and at 0.75.
    const float in = style.fadeIn > 0 ? fraction / style.fadeIn : 1;
    const float out = style.fadeOut > 0 ? (1 - fraction) / style.fadeOut : 1;
    return Clamp01(std::min(in, out));
}

}  // namespace

const std::vector<ParticleSystem*>& ParticleSystem::Running() {
    return Service<ParticleWorld>().running;
}

void ParticleSystem::OnEnable() {
    auto& world = Service<ParticleWorld>();
    world.running.push_back(this);
    random_ = RandomStream(world.seeds.Next());
    if (style.playOnEnable) Restart();
}

void ParticleSystem::OnDisable() {
    std::erase(Service<ParticleWorld>().running, this);
    particles_.clear();
    emitting_ = byHand_ = false;
}

void ParticleSystem::Restart() {
    // A loop that is already emitting carries on undisturbed, while a one-shot starts over. Living
    // particles stay in both cases.
    if (emitting_ && style.loop) return;
    // The delay is the time the clock spends below zero.
    clock_ = -style.delay;
    owed_ = 0;
    lastOrigin_.reset();
    emitting_ = burstDue_ = true;
}

void ParticleSystem::Play() {
    for (ParticleSystem* system : object().GetAllInChildren<ParticleSystem>()) {
        system->byHand_ = false;
        if (system->running()) system->Restart();
    }
}

void ParticleSystem::Stop() {
    // Only emission ends; living particles play out their time.
    for (ParticleSystem* system : object().GetAllInChildren<ParticleSystem>()) system->emitting_ = false;
}

void ParticleSystem::Clear() {
    Stop();
    for (ParticleSystem* system : object().GetAllInChildren<ParticleSystem>()) system->particles_.clear();
}

void ParticleSystem::Advance(float seconds) {
    for (ParticleSystem* system : object().GetAllInChildren<ParticleSystem>()) {
        if (!system->running()) continue;
        // Only the first call by hand may restart a stopped system. Later calls leave it stopped,
        // so an effect can run to its end.
        if (!std::exchange(system->byHand_, true) && system->stopped()) system->Restart();
        system->Step(seconds);
    }
}

void ParticleSystem::Step(float seconds) {
    // Must come before the births, because Emit already moves each newborn by its own age.
    for (Particle& particle : particles_) Move(particle, seconds);
    if (emitting_) EmitDue(seconds);
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
}

void ParticleSystem::EmitDue(float seconds) {
    const Vec3 origin = object().position();
    // On the first step after a restart there is no earlier place, so the trail starts here and
    // not where the last run ended.
    const Vec3 earlierOrigin = std::exchange(lastOrigin_, origin).value_or(origin);
    const float before = std::exchange(clock_, clock_ + seconds);
    if (clock_ < 0) return;

    if (std::exchange(burstDue_, false))
        for (int i = 0; i < style.burst; ++i) Emit(0, origin);

    // Births are spread over the frame's time and path, so a fast emitter leaves an even trail.
    const float end = style.loop ? clock_ : std::min(clock_, style.duration);
    // Counts only the time after the delay and before the end. At rate 10, a step from -0.1 to 0.2
    // owes two births; a fraction left over waits for the next step.
    owed_ += style.rate * std::max(end - std::max(before, 0.0f), 0.0f);
    while (owed_ >= 1) {
        owed_ -= 1;
        // What is still owed tells how long ago this birth was due: 2.5 owed at rate 10 gives ages
        // 0.15 and 0.05. A zero rate or step adds nothing to owed_, so neither division is reached
        // with zero.
        const float age = clock_ - end + owed_ / style.rate;
        Emit(age, Lerp(origin, earlierOrigin, age / seconds));
    }

    if (!style.loop) {
        // Without a rate, a one-shot ends as soon as its burst is out.
        emitting_ = style.rate > 0 && clock_ < style.duration;
    } else if (style.duration > 0 && clock_ >= style.duration) {
        // Keeps the overshoot, so loops do not drift: 2.03 with a duration of 2 becomes 0.03.
        clock_ = std::fmod(clock_, style.duration);
        burstDue_ = true;
    }
}

Vec3 ParticleSystem::RandomHeading() {
    if (style.flat) {
        const float angle =
            std::atan2(style.direction.y, style.direction.x) + random_.Range(-style.spread, style.spread) * kDegToRad;
        return {std::cos(angle), std::sin(angle), 0};
    }
    // An even draw of the cosine spreads headings evenly over the cap of a sphere; an even draw of
    // the angle would crowd them round the axis.
    const float along = random_.Range(std::cos(style.spread * kDegToRad), 1.0f);
    const float out = std::sqrt(std::max(1 - along * along, 0.0f));
    const float angle = random_.Range(0.0f, 2 * kPi);
    return Quat(kUp, Normalized(style.direction)) * Vec3(out * std::cos(angle), along, out * std::sin(angle));
}

void ParticleSystem::Emit(float age, Vec3 origin) {
    // A birth over the limit is lost, not put off, since EmitDue has already counted it as paid.
    if (particleCount() >= style.maxParticles) return;
    const auto draw = [&](Between range) { return random_.Range(range.min, range.max); };
    const Vec3 heading = RandomHeading();
    // At full spread the heading is also the offset, so particles of any shape but a box fly
    // straight out from the middle.
    Vec3 offset = style.spread >= 180 ? heading : random_.OnUnitSphere();
    if (style.shape == EmitterShape::Ball) offset *= std::sqrt(random_.Value());
    if (style.shape == EmitterShape::Box) offset = Vec3{draw({-1, 1}), draw({-1, 1}), draw({-1, 1})};
    if (style.flat) offset.z = 0;

    Particle particle{.position = offset * style.extent,
                      .velocity = heading * draw(style.speed),
                      .color = style.colors.at(random_.Range(0, int(style.colors.size()))),
                      .age = 0,
                      .life = draw(style.life),
                      .size = draw(style.size),
                      .angle = draw(style.angle),
                      .spin = draw(style.spin),
                      .flutterPhase = draw({0, kPi})};
    // Takes the object's pose and scale at birth, so later moves of the object leave the particle
    // behind. In the object's own space, `origin` has no effect.
    if (style.worldSpace) {
        particle.position = origin + object().rotation() * particle.position * unit();
        particle.velocity = object().rotation() * particle.velocity * unit();
        particle.size *= unit();
    }
    particle.velocity += worldUp() * style.lift;
    Move(particle, age);
    particles_.push_back(particle);
}

void ParticleSystem::Move(Particle& particle, float seconds) const {
    if (style.gravity != 0) particle.velocity -= worldUp() * (style.gravity * seconds);
    // Exponential decay slows a particle equally however the time is split: drag 2 leaves about
    // 37% after half a second, in one step or many.
    if (style.drag != 0) particle.velocity *= std::exp(-style.drag * seconds);
    particle.position += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
    particle.age += seconds;
}

/// One of the object's units up in the world, in the space the particles are kept in.
Vec3 ParticleSystem::worldUp() const {
    // The conjugate undoes the object's rotation, so up stays the world's up when the object is
    // tilted.
    return style.worldSpace ? kUp * unit() : glm::conjugate(object().rotation()) * kUp;
}

/// The world length of one of the object's units.
float ParticleSystem::unit() const {
    return std::abs(object().worldScale().x);
}

void ParticleSystem::AppendQuads(std::vector<ParticleQuad>& quads, Vec3 viewRight, Vec3 viewUp) const {
    const Mat4 toWorld = style.worldSpace ? Mat4(1) : object().localToWorld();
    const float scale = style.worldSpace ? 1 : unit();
    const std::array<Vec2, 4> uv = ParticleAtlas::corners(style.look);
    for (const Particle& particle : particles_) {
        const float fraction = Clamp01(particle.age / particle.life);
        Vec2 half(particle.size * scale * SampleEvenKeys(style.sizeOverLife, fraction) / 2);
        Vec2 top(std::sin(particle.angle * kDegToRad), std::cos(particle.angle * kDegToRad));
        // Stretching replaces the particle's angle with its direction on screen. Speed 4 at
        // stretch 0.1 adds 0.4 to the length. Motion straight along the view has no such direction
        // and keeps the angle.
        if (style.stretch > 0) {
            const Vec3 velocity(toWorld * Vec4(particle.velocity, 0));
            const Vec2 seen(glm::dot(velocity, viewRight), glm::dot(velocity, viewUp));
            if (const float speed = glm::length(seen); speed > 0) {
                top = seen / speed;
                half.y += speed * style.stretch / 2;
            }
        }
        // The width closes and opens like a turning slip of paper, `flutter` times a second.
        if (style.flutter > 0) half.x *= std::abs(std::cos(particle.flutterPhase + particle.age * style.flutter * kPi));

        const Vec3 center(toWorld * Vec4(particle.position, 1));
        const Vec3 up = (viewRight * top.x + viewUp * top.y) * half.y;
        // The top turned a quarter clockwise: up (0, 1) gives right (1, 0).
        const Vec3 right = (viewRight * top.y - viewUp * top.x) * half.x;
        Color color = particle.color * SampleEvenKeys(style.tintOverLife, fraction);
        color.a *= Fade(style, fraction);
        // The corners must keep the order of the texture corners from ParticleAtlas, from bottom
        // left by way of top left.
        quads.push_back(
            {{center - right - up, center - right + up, center + right + up, center + right - up}, uv, color});
    }
}

}  // namespace corvenly
