/*
 * Builds the hit and break effects from a small set of particle layers. The helpers each return
 * one ParticleStyle by value, shaped by their arguments, and RegisterEffects stacks those styles
 * into lists. Register stores each list in a template, whose builder turns it into particle
 * systems on a root object and its children. The tuning is in the numbers here, and the order
 * within a list decides which layer is on top.
 */
#include "content/effects/Effects.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "framework/core/RecyclePool.h"

namespace corvenly {
namespace {

using Colors = std::vector<Color>;
using Look = ParticleLook;

// Shared by flashes, some shock rings and the start of the spark and fireball tints, so a change
// here shifts them together.
constexpr Color kFlashYellow = Rgb(0xFFF3B0);

// The layers that effects are made of. A size of 1 suits a target.

/// A shape that pops open and is gone.
ParticleStyle Pop(Look look, Color color, float size, float seconds = 0.16f) {
    // One particle grows from 0.35 of its size to 1.05 of it. A splat of size 1.4 starts at 0.49
    // and ends at 1.47.
    return {.look = look,
            .burst = 1,
            .life = seconds,
            .size = size,
            .sizeOverLife = {0.35f, 0.85f, 1, 1.05f},
            .colors = {color},
            .fadeOut = 0.55f};
}

ParticleStyle ShockRing(Color color, float size) {
    return Pop(Look::Ring, color.WithAlpha(0.85f), size, 0.3f);
}

/// Solid bits that are thrown up and tumble down.
ParticleStyle Chips(Look look, int count, Colors colors, float size = 1) {
    // Size scales only the bits, not the throw: the crate's 1.7 gives splinters of 0.22 to 0.41 at
    // unchanged speed. The spin range crosses zero, so bits tumble both ways.
    return {.look = look,
            .burst = count,
            .extent = Vec3(0.12f),
            .life = {0.6f, 1},
            .speed = {1.6f, 3.8f},
            .lift = 2,
            .gravity = 9,
            .drag = 1.2f,
            .size = {0.13f * size, 0.24f * size},
            .sizeOverLife = {1, 1, 1, 0.3f},
            .colors = std::move(colors),
            .fadeOut = 0.15f,
            .spin = {-600, 600}};
}

// Takes its throw and fall from Chips and adds only the stretch, so tuning Chips changes the
// liquids too.
ParticleStyle Drops(int count, Colors colors) {
    ParticleStyle drops = Chips(Look::Drop, count, std::move(colors), 1);
    drops.stretch = 0.025f;
    return drops;
}

/// Light bits that are blown out and drift down.
ParticleStyle Flutter(Look look, int count, Colors colors, float size = 1) {
    // The bits leave faster than Chips but meet nearly four times its drag and under half its
    // gravity, so they brake in the air and then sink slowly.
    return {.look = look,
            .burst = count,
            .extent = Vec3(0.1f),
            .life = {0.9f, 1.4f},
            .speed = {2.5f, 5.5f},
            .lift = 1.6f,
            .gravity = 4,
            .drag = 4.5f,
            .size = {0.12f * size, 0.19f * size},
            .colors = std::move(colors),
            .fadeOut = 0.25f,
            .spin = {-300, 300},
            .flutter = 5};
}

// Speed is a factor on the launch range alone: the petrol drum's 1.7 turns 3 to 6.5 into 5.1 to
// 11.05. The colour comes from the tint, so there is no colour argument.
ParticleStyle Sparks(int count, float speed = 1) {
    return {.look = Look::Spark,
            .burst = count,
            .life = {0.25f, 0.55f},
            .speed = {3 * speed, 6.5f * speed},
            .lift = 0.8f,
            .gravity = 7,
            .drag = 3,
            .size = {0.17f, 0.26f},
            .tintOverLife = {kFlashYellow, Rgb(0xFFC52E), Rgb(0xFF6A1A)},
            .fadeOut = 0.3f,
            .stretch = 0.09f};
}

ParticleStyle Stars(Look look, int count, Colors colors, float size = 1) {
    // The bits vanish by shrinking to a size of 0, which is why fadeOut can be 0. Without that
    // last size key they would blink out while still large.
    return {.look = look,
            .burst = count,
            .shape = EmitterShape::Shell,
            .extent = Vec3(0.15f),
            .life = {0.5f, 0.85f},
            .speed = {3, 5},
            .drag = 5,
            .size = {0.18f * size, 0.3f * size},
            .sizeOverLife = {0.5f, 1.1f, 0.9f, 0},
            .colors = std::move(colors),
            .fadeOut = 0,
            .angle = {-20, 20},
            .spin = {-160, 160}};
}

/// Dust or smoke that billows and rises.
ParticleStyle Puffs(int count, Colors colors, float size = 1, float seconds = 0.65f) {
    // Negative gravity makes the smoke rise. Size scales the start volume, the speed and the puffs
    // together, so a larger cloud keeps its proportions. Seconds is the longest life and the
    // shortest is 0.7 of it: 0.95 gives 0.665 to 0.95.
    return {.look = Look::Smoke,
            .burst = count,
            .extent = Vec3(0.16f * size),
            .life = {0.7f * seconds, seconds},
            .speed = {size, 2.2f * size},
            .gravity = -1.6f,
            .drag = 5,
            .size = {0.4f * size, 0.62f * size},
            .sizeOverLife = {0.45f, 1, 1.1f, 1.15f},
            .colors = std::move(colors),
            .fadeOut = 0.65f,
            .spin = {-50, 50}};
}

ParticleStyle Fireball() {
    // White leaves the colouring to the tint below. The later lines replace values set by Puffs,
    // while its rise, drag and spin stay in force.
    ParticleStyle fire = Puffs(14, {kWhite}, 2.1f, 0.6f);
    fire.tintOverLife = {kFlashYellow, Rgb(0xFFC52E), Rgb(0xFF7A1A), Rgb(0xE03A1A), Rgb(0x6A3030)};
    fire.sizeOverLife = {0.5f, 1, 1, 0.6f};
    fire.fadeOut = 0.3f;
    return fire;
}

/// Hides what is behind it for some seconds, then thins away.
ParticleStyle FogBank() {
    return {.look = Look::Smoke,
            .burst = 14,
            .extent = Vec3(0.25f),
            .life = {5, 7},
            .speed = {1.2f, 3},
            .drag = 2.6f,
            .size = {1.2f, 1.8f},
            .sizeOverLife = {0.75f, 1, 1.08f, 1.14f, 1.2f},
            .colors = {Rgb(0xF4F0FF, 0.9f), Rgb(0xDCD4F5, 0.9f)},
            .fadeIn = 0.03f,
            .fadeOut = 0.35f,
            .spin = {-12, 12}};
}

/// The first layer sits on the effect's root, and later ones are drawn over it.
void Register(const std::string& name, std::vector<ParticleStyle> layers) {
    // The builder only reads the list it holds, so the template can be built repeatedly. The list
    // must not be empty, because front() needs a first element. The names are joined to the prefix
    // unchanged and serve as keys, so translating one would change the path it is registered
    // under.
    RegisterTemplate("Prefabs/Particle/" + name, [layers = std::move(layers)](GameObject& root) {
        root.Add<RecyclePool>();
        root.Add<ParticleSystem>(layers.front());
        for (size_t i = 1; i < layers.size(); ++i) root.AddChild("Layer").Add<ParticleSystem>(layers[i]);
    });
}

}  // namespace

void RegisterEffects() {
    const Color red = Rgb(0xEE3B3B), orange = Rgb(0xFF7A1A), yellow = Rgb(0xFFD335), blue = Rgb(0x2F9BFF),
                purple = Rgb(0x8B53DE);
    const Color mist = kWhite.WithAlpha(0.7f);
    const Colors party{red, yellow, blue, Rgb(0x4FD447), Rgb(0xFF8FBF)};
    // Comes last in the lists that use it, which draws the short flash over the debris. Each list
    // gets its own copy.
    const ParticleStyle bang = Pop(Look::Flash, kFlashYellow, 1);

    Register("Default", {Puffs(5, {mist}, 0.7f), Pop(Look::Flash, kWhite, 0.6f)});
    // Wooden crate.
    Register("木箱",
             {Puffs(6, {Rgb(0xF0D9B0, 0.75f)}), Chips(Look::Splinter, 16, {Rgb(0xE8B06A), Rgb(0xA9662F)}, 1.7f), bang});
    // Water.
    Register("水", {Pop(Look::Splat, Rgb(0x7FD8FF, 0.9f), 1.4f, 0.3f), Drops(26, {blue, Rgb(0x7FD8FF), kWhite}),
                    Stars(Look::Bubble, 7, {kWhite}, 0.8f)});
    // Yellow pulp.
    Register("爆浆黄", {Pop(Look::Splat, yellow, 1.4f, 0.3f), Drops(24, {yellow, Rgb(0xFFA820), kFlashYellow}),
                        Chips(Look::Disc, 7, {Rgb(0x6A3A1A)}, 0.3f)});
    // Iron plate.
    Register("铁板", {Puffs(3, {Rgb(0xB8C0CC, 0.5f)}, 0.6f), Sparks(20), Pop(Look::Twinkle, kFlashYellow, 1.3f)});
    // Ball target.
    Register("球靶",
             {ShockRing(kWhite, 1.6f), Flutter(Look::Confetti, 32, party), Stars(Look::Star, 5, {yellow}), bang});
    // Road cone.
    Register("路障", {ShockRing(orange, 1.4f), Chips(Look::Shard, 18, {orange, orange, kWhite}), bang});
    // Helmet.
    Register("头盔", {Chips(Look::Shard, 12, {yellow, Rgb(0x66758C)}), Sparks(10),
                      Stars(Look::Star, 6, {yellow, kWhite}), bang});
    // Cement.
    Register("水泥", {Puffs(9, {Rgb(0xDAD6CE, 0.85f), Rgb(0xB9B5AD, 0.85f)}, 1.15f, 0.95f),
                      Chips(Look::Shard, 14, {Rgb(0xA09C95), Rgb(0x77736E)}, 0.8f)});
    // Petrol drum: as wide as its splash.
    Register("汽油桶",
             {Puffs(10, {Rgb(0x4A4450, 0.8f), Rgb(0x6C6672, 0.8f)}, 2.3f, 1.4f), ShockRing(kFlashYellow, 4.4f),
              Fireball(), Sparks(28, 1.7f), Pop(Look::Flash, kFlashYellow, 3)});
    // Bat's death.
    Register("蝙蝠死亡",
             {Puffs(8, {purple.WithAlpha(0.85f), Rgb(0x4B2E86, 0.85f)}), Flutter(Look::Drop, 14, {Rgb(0x33244F)}, 1.4f),
              Stars(Look::Twinkle, 6, {Rgb(0xF2D9FF)}, 1.3f)});
    // Blocking fog.
    Register("遮挡迷雾", {FogBank()});
    // Shatter.
    Register("破碎效果", {Puffs(5, {mist}), ShockRing(kWhite, 1.5f), Chips(Look::Shard, 20, party), bang});
    // Wolf's death.
    Register("狼死亡", {Puffs(10, {mist, Rgb(0xC9CCD6, 0.85f)}, 1.5f, 0.9f),
                        Flutter(Look::Splinter, 14, {Rgb(0x7C8190)}, 2), Stars(Look::Star, 7, {yellow}, 1.2f)});
    // Cross-star explosion.
    Register("十字星爆炸",
             {Pop(Look::Rays, yellow, 2.6f, 0.4f), ShockRing(kFlashYellow, 2.2f),
              Stars(Look::Twinkle, 16, {yellow, kWhite, orange}, 1.8f), Pop(Look::Twinkle, kWhite, 2.2f, 0.25f)});
}

}  // namespace corvenly
