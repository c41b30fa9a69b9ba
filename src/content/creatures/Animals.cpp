/*
 * Turns each entry of the animal table into a template and poses the result by code. `BuildPuppet`
 * makes a trunk with four legs and a ring of stars, and `BuildAnimal` adds the states that move
 * them, the agent that walks and the controller that holds the score. The animator calls `Gallop`
 * or `KeelOver` with a time from 0 to 1, and both set the whole pose anew, so no pose depends on
 * the one before.
 */
#include <array>

#include "content/creatures/AnimalModels.h"
#include "content/creatures/Creatures.h"
#include "content/models/targets/Toybox.h"
#include "engine/animation/Animator.h"
#include "engine/animation/NavAgent.h"
#include "engine/physics3d/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "targetmode/eastereggs/AnimalController.h"
#include "targetmode/eastereggs/DieBoolController.h"

namespace corvenly {
namespace {

constexpr float kHipDrop = 0.18f;  ///< below the middle of the trunk

/// The parts that the animations move.
struct Puppet {
    GameObject* trunk;
    std::array<GameObject*, 4> legs;  ///< the front pair first
    GameObject* stars;
    float standingHeight;

    /// `stride` is in radians, and `vigour` 0 stands still.
    void Gallop(float stride, float vigour) const {
        // The bounce runs from 0 to 0.14 and never goes negative, so the trunk does not sink below
        // its standing height.
        trunk->SetLocalPosition({0, standingHeight + 0.07f * vigour * (1 + std::sin(stride)), 0});
        trunk->SetLocalEulerAngles({-7 * vigour * std::cos(stride), 0, 0});
        // Front and back legs swing in opposite directions, and the second leg of a pair is half a
        // radian ahead of the first.
        for (int i = 0; i < 4; ++i)
            legs[i]->SetLocalEulerAngles({(i < 2 ? -42 : 42) * vigour * std::sin(stride + 0.5f * (i % 2)), 0, 0});
        // `KeelOver` changes the scale and the stars, so both are put back here.
        trunk->SetLocalScale(1);
        stars->SetActive(false);
    }

    /// It jumps, lands on its back, kicks and sees stars, and at last shrinks away.
    void KeelOver(float time) const {
        // In a state of five seconds, the fall is over at 1/9, about 0.56 seconds in, and the
        // shrinking starts at 13/14, about 0.36 seconds before the end.
        const float fall = Clamp01(time * 9), size = Clamp01((1 - time) * 14);
        trunk->SetLocalPosition({0, Lerp(standingHeight, 0.4f, fall) + 0.9f * std::sin(fall * kPi), 0});
        trunk->SetLocalEulerAngles({-22 * fall, 0, 165 * fall + 10 * std::sin(time * 30) * (1 - time)});
        // Stops at a hundredth, so that the scale never becomes zero.
        trunk->SetLocalScale(std::max(size, 0.01f));
        for (int i = 0; i < 4; ++i) legs[i]->SetLocalEulerAngles({25 * (1 - time) * std::sin(time * 60 + 2 * i), 0, 0});
        // Comparing with 1 exactly is sound because `Clamp01` returns just 1 beyond its upper
        // limit. The stars show between the end of the fall and the start of the shrinking.
        stars->SetActive(fall == 1 && size == 1);
        stars->SetLocalEulerAngles({0, time * 1100, 0});
    }
};

Puppet BuildPuppet(GameObject& root, const AnimalModel& model) {
    const std::string key = std::string("Animal/") + model.name;
    const MeshPtr leg = MeshOnce(key + "/Leg", [&](MeshBuilder& b) {
        const float length = model.legLength, radius = model.legRadius;
        // The origin is at the hip, with the hoof at -length, so turning the leg object swings it
        // from the hip. The lowest 0.09 takes the hoof's colour.
        b.Lathe({{radius * 1.1f, -length}, {radius, 0.09f - length}, {radius * 1.3f, 0.05f}}, model.leg, 6)
            .Band(-length, 0.09f - length, model.hoof);
    });

    // The legs hang `kHipDrop` below the trunk's middle, so this height puts the hooves on the
    // ground. For the pig it is 0.3 + 0.18 = 0.48.
    Puppet puppet{&root.AddChild("Trunk"), {}, &root.AddChild("Stars", {0, 1.05f, 0.5f}), model.legLength + kHipDrop};
    puppet.trunk->Add<MeshRenderer>(MeshOnce(key, model.body));
    // On the trunk and not on the root, so that the collider follows the bounce, the fall and the
    // shrinking.
    puppet.trunk->Add<CapsuleCollider>(0.42f, 1.4f, Vec3(0, 0.03f, 0.12f), CapsuleCollider::kAlongZ);
    puppet.trunk->SetTag("Animal");
    for (int i = 0; i < 4; ++i) {
        puppet.legs[i] = &puppet.trunk->AddChild("Leg", {i % 2 ? 0.15f : -0.15f, -kHipDrop, i < 2 ? 0.25f : -0.25f});
        puppet.legs[i]->Add<MeshRenderer>(leg);
    }
    puppet.stars->Add<MeshRenderer>(MeshOnce([](MeshBuilder& b) {
        b.Extrude(StarOutline(0.12f, 0.055f), 0.04f, toybox::kYellow).At(0, 0, 0.32f).Glow().Around(4);
    }));
    // Takes up the standing pose at once: until now the trunk is at ground level and the stars are
    // showing.
    puppet.Gallop(0, 0);
    return puppet;
}

void BuildAnimal(GameObject& root, const AnimalModel& model) {
    root.SetLocalScale(model.scale);
    const Puppet puppet = BuildPuppet(root, model);

    auto& animator = root.Add<Animator>();
    // The poses copy the puppet, since this local one is gone by the time they run. The objects it
    // points to belong to the animal.
    animator.AddState("idle", 1).Loop().Pose([puppet](float) { puppet.Gallop(0, 0); }).When("RunBool", true, "run");
    // One gallop covers 1.15 units times the scale, so the legs keep pace with the ground: the
    // pig's cycle takes 1.15 * 0.95 / 2.4 = 0.46 seconds. The agent below must be given the same
    // speed.
    animator.AddState("run", 1.15f * model.scale / model.speed).Loop().Pose([puppet](float time) {
        puppet.Gallop(time * 2 * kPi, 1);
    });
    animator.AddState("die", 5).Pose([puppet](float time) { puppet.KeelOver(time); });

    auto& agent = root.Add<NavAgent>();
    agent.speed = model.speed;
    agent.stoppingDistance = 1.2f * model.scale;  // any point of its body

    auto& victim = root.Add<DieBoolController>();
    victim.ator = animator;
    victim.mscore = model.score;
}

std::string PathOf(const AnimalModel& model) {
    return std::string("Prefabs/Animals/") + model.name;
}

}  // namespace

void RegisterAnimals() {
    // `model` refers to the table's own entry and not to a copy in the loop, so the captured
    // reference is still good when the template is built.
    for (const AnimalModel& model : AnimalModels())
        RegisterTemplate(PathOf(model), [&model](GameObject& root) { BuildAnimal(root, model); });
}

void BuildAnimalController(GameObject& parent) {
    auto& controller = parent.AddChild("AnimalController").Add<AnimalController>();
    // Loads by the same paths that `RegisterAnimals` registers, so that function has to run first.
    for (const AnimalModel& model : AnimalModels()) controller.AnimalPrefeb.push_back(LoadTemplate(PathOf(model)));
}

}  // namespace corvenly
