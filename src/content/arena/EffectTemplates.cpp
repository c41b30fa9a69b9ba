/*
 * Makes the arena's short effects out of particle layers and hands them to the field as templates.
 * Swell, Spray and Debris each return one style, Effect joins a list of them under a name, and
 * BuildLayers turns each style into a child particle system when an object is built. Explosion
 * puts beams in front of the same steps for the bombs. The money text is the exception: it has no
 * particles.
 */
#include "ballmode/blasts/HitStoneFlyWords.h"
#include "ballmode/field/SpwanLittleBoll_2D.h"
#include "content/arena/ArenaParts.h"
#include "engine/render/ParticleSystem.h"

// Everything here is in canvas units, and over within the two seconds for which an effect is shown.
namespace corvenly::arena {
namespace {

using namespace palette;
using Look = ParticleLook;
using Colors = std::vector<Color>;
using Layers = std::vector<ParticleStyle>;

const Colors kParty{kGold, kGreen, kBlue, kRed, kPurple, kPink};

/// One picture that swells and fades.
ParticleStyle Swell(Look look, float size, float seconds, Color color) {
    // Growth is quick at first and then settles: from 0.25 to 0.75 of `size`, then 0.93, then all
    // of it.
    return {.look = look,
            .burst = 1,
            .life = seconds,
            .size = size,
            .sizeOverLife = {0.25f, 0.75f, 0.93f, 1},
            .colors = {color},
            .fadeOut = 0.6f};
}

/// Shapes that fly out about as far as `reach`, slowing and shrinking.
ParticleStyle Spray(Look look, int count, float reach, float size, Colors colors, float seconds = 0.55f) {
    // Under a drag of 7, a shape that starts at speed v gets about v / 7 far, so the speed is the
    // reach times the drag. A reach of 190 gives speeds of 665 to 1330, and distances of about 95
    // to 190. Change the drag here and the reach still holds.
    constexpr float kDrag = 7;
    return {.look = look,
            .burst = count,
            .extent = Vec3(reach * 0.15f),
            .life = {seconds * 0.65f, seconds},
            .speed = {reach * kDrag * 0.5f, reach * kDrag},
            .drag = kDrag,
            .size = {size * 0.6f, size},
            .sizeOverLife = {0.7f, 1, 0.8f, 0.2f},
            .colors = std::move(colors),
            .spin = {-160, 160}};
}

/// Bits that are thrown up and fall.
ParticleStyle Debris(Look look, int count, float size, Colors colors) {
    return {.look = look,
            .burst = count,
            .extent = Vec3(30),
            .life = {0.6f, 1},
            .speed = {150, 520},
            .lift = 380,
            .gravity = 1900,
            .size = {size * 0.55f, size},
            .colors = std::move(colors),
            .spin = {-500, 500}};
}

void BuildLayers(GameObject& root, const Layers& layers) {
    // The styles are written in canvas units, so the root is shrunk to world size, and with it
    // whatever else hangs below it.
    root.SetLocalScale(kWorldPerUnit);
    // Taken by value: the list stays with the template for the next object, while this copy is
    // changed and moved away.
    for (ParticleStyle style : layers) {
        style.flat = true;
        style.duration = 0.1f;
        root.AddChild("Particles").Add<ParticleSystem>(std::move(style));
    }
}

Template Effect(std::string name, Layers layers) {
    return {std::move(name), [layers = std::move(layers)](GameObject& root) { BuildLayers(root, layers); }};
}

/// A beam's afterglow: it thins away whenever its object appears.
class Afterglow : public Component {
    void OnEnable() override {
        // Back to full size first, since the last run left the beam with no height. Only the
        // height then shrinks, slowly at first.
        object().SetLocalScale(1);
        TweenScale(object(), {1, 0, 1}, 0.45f).SetEase(Ease::InQuad);
    }
};

void BuildMoneyText(GameObject& root) {
    // Gold in a thick outline, to read over pieces of any colour.
    kit::Node(root).Size(300, 70).Add<Text>("", kit::Lettering(font::kSmall + 12), palette::kGold);
    root.Add<HitStoneFlyWords>().wallDistance = kHalfWidth;
}

}  // namespace

kit::Node AddBeam(kit::Node parent, std::string name, Vec2 size, Color color) {
    constexpr Art kBeam = "arena/beam";
    // The glow is a little wider than asked and the untinted core less than half, so colour shows
    // on both sides. A width of 100 gives a glow of 115 and a core of 45.
    const kit::Node beam = parent.Picture(std::move(name), kBeam, size.x, size.y * 1.15f).Tint(color.WithAlpha(0.85f));
    beam.Picture("Core", kBeam, size.x, size.y * 0.45f);
    return beam;
}

Template Explosion(std::string name, float radius, float beamWidth, Color color) {
    // Distances and sizes grow with the radius, except for the twinkles, which stay at 70.
    const Layers fireball{Spray(Look::Smoke, 14, radius * 0.8f, radius * 0.6f, {Rgb(0xcfc6e6), kWhite}, 0.9f),
                          Spray(Look::Smoke, 12, radius * 0.55f, radius * 0.6f, {color, kGold}, 0.6f),
                          Swell(Look::Ring, radius * 2.2f, 0.45f, kWhite),
                          Swell(Look::Flash, radius * 1.7f, 0.3f, color),
                          Swell(Look::Flash, radius * 1.1f, 0.25f, Rgb(0xfffbd0)),
                          Spray(Look::Twinkle, 16, radius * 1.2f, 70, {kWhite, kGold}, 0.8f)};
    // Captured by value, because the template runs this long after the parameters are gone.
    return {std::move(name), [=](GameObject& root) {
                // Two long bars crossing at the centre make the four arms.
                if (beamWidth > 0)
                    for (const float degrees : {0.0f, 90.0f})
                        AddBeam(root, "Beam", {4000, beamWidth}, color).Tilt(degrees).Add<Afterglow>();
                // This also scales the root, so the beams above are in canvas units too.
                BuildLayers(root, fireball);
            }};
}

void SetEffectTemplates(SpwanLittleBoll_2D& field) {
    const Colors soil{Rgb(0x8a4a24), Rgb(0xb9703c), Rgb(0x6fd63a)};
    const Colors wood{Rgb(0xf0b968), Rgb(0xc9582f), Rgb(0x7f9bc9)};
    const Colors crumbs{Rgb(0xeeb060), Rgb(0xffdf9e), Rgb(0x6b3318)};
    const Colors dust{kWhite, Rgb(0xe4e0f5)};

    field.hebingsanhua =
        Effect("MergeBurst", {Swell(Look::Ring, 340, 0.35f, kWhite), Spray(Look::Disc, 12, 190, 34, kParty),
                              Spray(Look::Star, 6, 220, 56, {kGold, kWhite}, 0.7f)});
    field.qiuxiaoshi = Effect("Puff", {Spray(Look::Smoke, 7, 105, 80, dust, 0.4f),
                                       Spray(Look::Shard, 5, 150, 30, {Rgb(0x858ca8), Rgb(0xb9bfd0)}, 0.4f)});
    field.tukuaixiaoshi =
        Effect("SoilCrumbles", {Spray(Look::Smoke, 7, 100, 90, {Rgb(0xd9a774)}), Debris(Look::Shard, 14, 40, soil)});
    field.zhalanxiaoshi =
        Effect("FenceBreaks", {Spray(Look::Smoke, 6, 100, 80, dust), Debris(Look::Splinter, 14, 70, wood)});
    field.bingganxiaoshi =
        Effect("BiscuitCrumbles", {Swell(Look::Rays, 340, 0.6f, kGold), Debris(Look::Shard, 18, 38, crumbs)});
    field.rewardrobotDisappear =
        Effect("SlotMachineOpens", {Swell(Look::Rays, 640, 1.0f, kGold), Debris(Look::Coin, 18, 64, {kGold}),
                                    Spray(Look::Star, 12, 300, 64, kParty, 0.9f)});
    field.gotStar =
        Effect("StarArrives", {Swell(Look::Ring, 220, 0.4f, kGold), Spray(Look::Star, 9, 130, 44, {kGold, kWhite})});
    field.levelUp =
        Effect("LevelUp", {Swell(Look::Ring, 380, 0.45f, kGreen), Debris(Look::Star, 10, 60, {kGold, kGreen}),
                           Spray(Look::Twinkle, 10, 200, 70, {kWhite})});
    // The longest of these effects: its stars live for up to 1.4 seconds, so a longer life here
    // soon passes the two seconds.
    field.selebrateSuccess =
        Effect("Celebration", {Swell(Look::Ring, 560, 0.5f, kGold), Debris(Look::Confetti, 36, 48, kParty),
                               Spray(Look::Star, 22, 380, 72, kParty, 1.4f)});
    // Without BuildLayers the root is not scaled here, so its size is in the units of its parent.
    field.stone1FlyWords = {"MoneyText", BuildMoneyText};
}

}  // namespace corvenly::arena
