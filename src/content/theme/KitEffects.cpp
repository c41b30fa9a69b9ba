// The nodes that move by themselves: idle motions, sunbursts and particles.
#include "content/theme/Kit.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Time.h"

namespace corvenly::kit {
namespace {

/// Poses its object every frame from the real time since it was enabled.
class IdleMotion final : public Component {
public:
    using Pose = std::function<void(GameObject& object, float seconds)>;

    explicit IdleMotion(Pose pose) : pose_(std::move(pose)) {}

private:
    // Each time the object becomes active again the clock restarts, so a motion begins anew and
    // does not jump to where it would have been.
    void OnEnable() override { since_ = Time::unscaledNow(); }
    // The subtraction is done in double and only the short difference becomes a float, which keeps
    // the motion smooth after a long session.
    void Update() override { pose_(object(), float(Time::unscaledNow() - since_)); }

    Pose pose_;
    double since_ = 0;
};

/// Swings between -1 and 1, starting from 0.
float Wave(float seconds, float period) {
    // With a period of 2 the peak of 1 comes at 0.5 seconds and the low of -1 at 1.5.
    return std::sin(seconds / period * 2 * kPi);
}

// These two settings override whatever the style passed in says, so effects keep running while
// game time is slowed or stopped. The emitter's rectangle has no size, and `At` takes it out of
// any layout of the parent.
Node Emitter(Node parent, std::string name, ParticleStyle style) {
    style.flat = true;
    style.unscaledTime = true;
    const Node emitter = parent.Group(std::move(name), 0, 0).At(0, 0);
    emitter.Add<ParticleSystem>(std::move(style));
    return emitter;
}

}  // namespace

Node Node::Pulse(float growth) const {
    // The wave is shifted to run from 0 to 1, so the object never shrinks below its normal size:
    // growth 0.06 starts at 1.03 and moves between 1 and 1.06. The scale is written outright each
    // frame, replacing one set with `Scale`.
    Add<IdleMotion>([=](GameObject& it, float t) { it.SetLocalScale(1 + growth * (1 + Wave(t, 1.1f)) / 2); });
    return *this;
}

Node Node::Spin(float degreesPerSecond) const {
    OnePicture();  // it turns the same way in every language
    // The angle comes from the time since enabling, not from the last frame, so a `Tilt` is
    // overwritten. At -20 degrees a second a full clockwise turn takes 18 seconds.
    Add<IdleMotion>([=](GameObject& it, float t) { it.SetLocalEulerAngles({0, 0, t * degreesPerSecond}); });
    return *this;
}

Node Node::Sway(float degrees) const {
    // Starts upright and swings to both sides once in 2.6 seconds, replacing any `Tilt`.
    Add<IdleMotion>([=](GameObject& it, float t) { it.SetLocalEulerAngles({0, 0, degrees * Wave(t, 2.6f)}); });
    return *this;
}

Node Node::Bob(float height) const {
    // Adds only the change since the last frame, so the object keeps a position that other code
    // gives it. `lifted` outlives a disable: if the object stops 12 units up, the first frame
    // after enabling takes those 12 off again and no drift builds up.
    Add<IdleMotion>([height, lifted = 0.0f](GameObject& it, float t) mutable {
        const float lift = height * Wave(t, 2);
        it.SetLocalPosition(it.localPosition() + kUp * (lift - std::exchange(lifted, lift)));
    });
    return *this;
}

Node Node::Rays(std::string name, float size, Color color) const {
    const Node rays = Group(std::move(name), size, size).At(0, 0);
    // Only the beams spin. The core is a separate sibling, added later so that it is drawn over
    // them, and it stays still.
    rays.Icon("Beams", art::kRays, size).Tint(color).Spin();
    // White is given the colour's own alpha first, so mixing halfway lightens the core without
    // changing its opacity.
    rays.Icon("Core", art::kGlow, size * 0.6f).Tint(Lerp(color, kWhite.WithAlpha(color.a), 0.5f));
    return rays;
}

Node Node::Glow(std::string name, float size, Color color) const {
    // Each picture lives 3 seconds against a loop of 1.5, so those of successive loops overlap and
    // the light has no gap.
    const Node glow = Emitter(*this, std::move(name),
                              {.look = ParticleLook::Rays,
                               .burst = 1,
                               .duration = 1.5f,
                               .loop = true,
                               .life = 3,
                               .size = size,
                               .sizeOverLife = {0.8f, 1, 1.05f},
                               .colors = {color},
                               .fadeIn = 0.15f,
                               .fadeOut = 0.5f,
                               .spin = -18});
    // The glints are an emitter of their own below the glow, so hiding the returned node hides
    // both.
    glow.Sparkles("Glints", size * 0.7f, size * 0.7f);
    return glow;
}

Node Node::Sparkles(std::string name, float width, float height) const {
    // The extent is half of each side, measured from the centre. Twinkles grow from nothing and
    // shrink back to nothing, so none pops in or out.
    return Emitter(*this, std::move(name),
                   {.look = ParticleLook::Twinkle,
                    .burst = 2,
                    .rate = 6,
                    .loop = true,
                    .shape = EmitterShape::Box,
                    .extent = {width / 2, height / 2, 0},
                    .life = {0.6f, 1.1f},
                    .size = {40, 84},
                    .sizeOverLife = {0, 1, 0},
                    .colors = {kWhite, Rgb(0xfff3a6)},
                    .angle = 0,
                    .spin = {-40, 40}});
}

Node Node::StarBurst(std::string name, float size, bool playOnEnable) const {
    // Speed, gravity, spawn area and star size all derive from `size`, so the burst keeps its
    // shape at any scale: 300 gives stars of 36 to 72 units flying at 480 to 1020.
    return Emitter(*this, std::move(name),
                   {.look = ParticleLook::Star,
                    .burst = 16,
                    .duration = 0.1f,
                    .extent = Vec3(size * 0.1f),
                    .life = {0.5f, 0.8f},
                    .speed = {size * 1.6f, size * 3.4f},
                    .gravity = size,
                    .drag = 4,
                    .size = {size * 0.12f, size * 0.24f},
                    .sizeOverLife = {0.6f, 1, 0.3f},
                    .colors = {palette::kGold, palette::kGold, kWhite},
                    .spin = {-300, 300},
                    .playOnEnable = playOnEnable});
}

Node Node::Confetti(std::string name, bool playOnEnable) const {
    using namespace palette;
    // Unlike the star burst, these speeds and sizes are fixed numbers, so the shower is equally
    // large wherever it is placed.
    return Emitter(*this, std::move(name),
                   {.look = ParticleLook::Confetti,
                    .burst = 60,
                    .duration = 0.1f,
                    .spread = 32,
                    .life = {1.8f, 3},
                    .speed = {900, 3200},
                    .gravity = 900,
                    .drag = 2.2f,
                    .size = {30, 48},
                    .colors = {kGold, kGreen, kBlue, kRed, kPurple, kPink},
                    .fadeOut = 0.2f,
                    .spin = {-260, 260},
                    .flutter = 2,
                    .playOnEnable = playOnEnable});
}

}  // namespace corvenly::kit
