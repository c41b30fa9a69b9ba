/*
 * Builds three flying targets, a balloon, an envelope and a bat, and registers them as templates.
 * Mesh functions shape the parts, and the `Build` functions put them together with colliders,
 * movers and a controller. Motion is layered: `PoleMove` components shift an object along one axis
 * each, an animator beats the wings, and movers on a root add to those on its children.
 * `MarkAsEgg` is applied to the objects that carry a collider.
 */
#include "content/creatures/Creatures.h"
#include "content/models/targets/Toybox.h"
#include "engine/animation/Animator.h"
#include "engine/physics3d/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "targetmode/eastereggs/EasterEggs.h"
#include "targetmode/movers/PoleMove.h"

namespace corvenly {
namespace {

using namespace toybox;

constexpr Color kBatFur = Rgb(0xD27CF5);

void BalloonString(MeshBuilder& b, Color knot) {
    b.Cone(0.06f, 0.08f, knot, 6).At(0, -0.39f, 0);
    b.Tube(CurvePath({{0, -0.42f, 0}, {0.05f, -0.58f, 0}, {-0.04f, -0.76f, 0}, {0.02f, -0.92f, 0}}), 0.01f, kCream, 3);
}

void RoundBalloon(MeshBuilder& b) {
    b.Lathe({{0, -0.38f}, {0.17f, -0.27f}, {0.3f, -0.06f}, {0.32f, 0.1f}, {0.26f, 0.26f}, {0.13f, 0.35f}, {0, 0.37f}},
            kRed, 14)
        .Gloss()
        .Glow(0.3f);
    // Set at 0.325, just in front of the balloon's widest radius of 0.32, so that the star is not
    // buried.
    StarBadge(b, 0.15f, kYellow).At(0, 0.06f, 0.325f).Glow(0.5f);
    BalloonString(b, kRed);
}

void BearBalloon(MeshBuilder& b) {
    b.Ellipsoid({0.34f, 0.36f, 0.28f}, kYellow, 14).Gloss().Glow(0.3f);
    b.Sphere(0.11f, kOrange, 8).At(0.24f, 0.29f, 0).Gloss().Glow(0.3f).MirrorX();
    GoogleEyes(b, {0.1f, 0.07f, 0.235f}, 0.07f);
    Smile(b, 0.22f, 0.014f, kInk).At(0, -0.13f, 0.275f);
    BalloonString(b, kOrange);
}

void Letter(MeshBuilder& b) {
    b.BevelBox({0.66f, 0.44f, 0.06f}, 0.015f, kSnow).Glow(0.4f);
    b.Sheet({{-0.31f, 0.2f}, {0.31f, 0.2f}, {0, -0.06f}}, kPink).At(0, 0, 0.033f).Glow(0.4f);
    b.Extrude(MirroredOutline({{0, -0.1f}, {0.1f, 0.01f}, {0.09f, 0.07f}, {0.04f, 0.085f}, {0, 0.045f}}), 0.03f, kRed)
        .At(0, -0.03f, 0.04f)
        .Glow(0.4f);
    // Alternates red and blue along the lower edge, centred on the letter: the offsets run from
    // -2.5 to 2.5 steps, or -0.26 to 0.26. The letter's face is at 0.03, so 0.033 keeps the
    // patches in front of it.
    for (int i = 0; i < 6; ++i)
        Patch(b, {0.07f, 0.035f}, i % 2 ? kBlue : kRed).At((i - 2.5f) * 0.105f, -0.185f, 0.033f);
}

void LetterWing(MeshBuilder& b) {
    // The outline starts at x = 0, which makes the origin the shoulder. `AddWings` turns the wing
    // about that point, so a shifted outline would tear it off the body. `BatWing` keeps to the
    // same rule.
    b.Extrude({{0, -0.06f},
               {0.16f, -0.05f},
               {0.15f, 0},
               {0.25f, 0.04f},
               {0.22f, 0.09f},
               {0.33f, 0.2f},
               {0.1f, 0.15f},
               {0, 0.06f}},
              0.03f, kGold)
        .Glow(0.4f);
}

void BatBody(MeshBuilder& b) {
    b.Sphere(0.2f, kBatFur).Glow(0.25f);
    b.Cone(0.08f, 0.2f, kBatFur, 5).Turn(0, 0, -18).At(0.11f, 0.22f, 0).MirrorX();
    GoogleEyes(b, {0.075f, 0.05f, 0.16f}, 0.06f);
    b.Cone(0.02f, 0.07f, kWhite, 4).Turn(180, 0, 0).At(0.045f, -0.08f, 0.19f).MirrorX();
    b.Sphere(0.04f, kOrange, 6).At(0.07f, -0.2f, 0).MirrorX();
}

void BatWing(MeshBuilder& b) {
    b.Extrude({{0, -0.08f},
               {0.1f, -0.05f},
               {0.17f, -0.14f},
               {0.24f, -0.03f},
               {0.33f, -0.09f},
               {0.35f, 0.03f},
               {0.46f, 0.04f},
               {0.22f, 0.22f},
               {0, 0.08f}},
              0.025f, kBatFur)
        .Gradient(kBatFur, kYellow, kRight)
        .Glow(0.25f);
}

/// A pair that beats; `shoulder` is on the +x side.
void AddWings(GameObject& body, const MeshPtr& mesh, Vec3 shoulder, float secondsABeat) {
    // One state drives both wings, so they always beat together.
    AnimationState& beat = body.Add<Animator>().AddState("Fly", secondsABeat).Loop();
    for (float side : {1.0f, -1.0f}) {
        GameObject& wing = body.AddChild("Wing", shoulder * Vec3(side, 1, 1));
        wing.Add<MeshRenderer>(mesh);
        // The left wing is the same mesh turned half round, which needs no mirrored copy. Its tip
        // still rises with the right one, since the roll is the same.
        const float yaw = side > 0 ? 0 : 180;
        // Rolls from -25 to 35 degrees and back. The first and last keys are equal, so the loop
        // closes without a jump.
        beat.Turn(wing, {{0, {0, yaw, -25}}, {0.5f, {0, yaw, 35}}, {1, {0, yaw, -25}}});
    }
}

void MarkAsEgg(GameObject& part) {
    // Tag and layer go together, and belong on the object with the collider, not on a wing or a
    // bare root.
    part.SetTag("EasterEggs");
    part.SetLayer("EasterEggs");
}

/// A sine along an axis that sets off at once.
PoleMove& AddWave(GameObject& part, eAxis axis, float secondsARound, float reach) {
    auto& mover = part.Add<PoleMove>();
    mover.etype = EMoveType::Car;
    mover.axis = axis;
    mover.isSwing = false;
    mover.isSmoothness = true;
    // Dividing one full cycle by the time for it gives the speed, so a caller can think in seconds
    // a round.
    mover.speed = PoleMove::kSmoothCycle / secondsARound;
    mover.maxOffset = reach;
    return mover;
}

void BuildBalloon(GameObject& root) {
    // Each balloon holds both looks as children, and each look has its own collider, mark and
    // sideways wave. The climb is on the root, so it carries them both and adds to their sway.
    for (const MeshPtr& mesh : {MeshOnce("RoundBalloon", RoundBalloon), MeshOnce("BearBalloon", BearBalloon)}) {
        GameObject& look = root.AddChild("Look");
        look.Add<MeshRenderer>(mesh);
        look.Add<SphereCollider>(0.36f);
        MarkAsEgg(look);
        AddWave(look, eAxis::x, 4, 0.25f);
    }
    auto& rise = root.Add<PoleMove>();
    rise.axis = eAxis::y;
    rise.isSwing = false;
    rise.speed = 0.35f;  // about 4 units in its lifetime
    root.Add<BalloonController>();
}

void BuildEnvelope(GameObject& root) {
    root.Add<MeshRenderer>(MeshOnce("Letter", Letter));
    root.Add<BoxCollider>(Vec3(0.8f, 0.52f, 0.2f));
    MarkAsEgg(root);
    // The shoulder at 0.31 is just inside the letter's half width of 0.33, so no gap shows while
    // the wing beats.
    AddWings(root, MeshOnce("LetterWing", LetterWing), {0.31f, 0.03f, 0}, 0.4f);
    auto& leap = root.Add<PoleMove>();
    leap.axis = eAxis::y;
    leap.isSwing = false;
    // The controller gets a reference to the mover, which is set up here without a speed or a
    // reach.
    root.Add<EnvelopeController>().polemoveY = leap;
}

void BuildBat(GameObject& root) {
    GameObject& body = root.AddChild("trans_Bat");
    body.Add<MeshRenderer>(MeshOnce("BatBody", BatBody));
    body.Add<SphereCollider>(0.3f);
    MarkAsEgg(body);
    AddWings(body, MeshOnce("BatWing", BatWing), {0.15f, 0, 0}, 0.28f);
    // Both start with a reach of 0, so they add no sway of their own as built.
    for (eAxis axis : {eAxis::x, eAxis::z}) AddWave(body, axis, 2.6f, 0);
    // The bobbing is on the root, so it carries the body, its wings and the target along, apart
    // from the body's own movers.
    AddWave(root, eAxis::y, 3.5f, 0.25f).reverseDirection = true;

    auto& bat = root.Add<BatController>();
    bat.trans_Bat = body;
    bat.trans_target = root.AddChild("trans_target");
    bat.durationTime = 1.5f;
}

}  // namespace

void RegisterEasterEggs() {
    // The paths are lookup keys, so the Chinese names have to stay exactly as they are spelled
    // here.
    RegisterTemplate("Prefabs/Models/气球", BuildBalloon);
    RegisterTemplate("Prefabs/Models/信封", BuildEnvelope);
    RegisterTemplate("Prefabs/Models/Bat", BuildBat);
}

}  // namespace corvenly
