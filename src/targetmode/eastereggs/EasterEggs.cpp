/*
 * Gives three kinds of bonus target their scores, effects and ways of leaving. `OnEnable` prepares
 * the object as it becomes active, `Init` then starts its life, and `Live` runs in frames without
 * pause and decides when it retires. The balloon and the bat leave by the clock, the envelope by
 * the phase of its mover.
 */
#include "targetmode/eastereggs/EasterEggs.h"

#include "engine/scene/Prelude.h"
#include "targetmode/movers/PoleMove.h"
#include "targetmode/weapons/EParticleType.h"

namespace corvenly {
namespace {

constexpr int kBalloonLooks = 2;
constexpr float kEnvelopeGone = -0.9f;  ///< the sine of its mover's phase
constexpr float kFirstRadius = 0.01f;   ///< of the bat's circle
constexpr float kFullRadius = 0.375f;

}  // namespace

void BalloonController::OnEnable() {
    EasterEggsInfo::OnEnable();
    // Both looks are hidden first, since the last use may have left the other one showing.
    for (GameObject* look : object().children()) {
        look->SetLocalPosition({});
        look->SetActive(false);
    }
    object().child(Random::Range(0, kBalloonLooks)).SetActive(true);
}

void BalloonController::Init() {
    Begin(EEasterEggs::Balloon, 2, AudioType::击中水泥, EParticleType::破碎效果);
    RestartMovers();
}

void BalloonController::OnHit() {
    PlayHit();
    object().SetActive(false);
}

void BalloonController::Live() {
    if (time > kLifetime) Retire();
}

void EnvelopeController::OnEnable() {
    EasterEggsInfo::OnEnable();
    time = 0;
    PoleMove& leap = *polemoveY;
    leap.speed = 20;
    leap.maxOffset = 4;
    leap.isPlay = leap.reverseDirection = leap.isCenter = leap.isRepeat = leap.isSmoothness = true;
    leap.sinValue = 0;
    RestartMovers();
}

void EnvelopeController::Init() {
    Begin(EEasterEggs::Envelope, 6, AudioType::击中木板, EParticleType::破碎效果);
}

void EnvelopeController::Live() {
    // The sine starts at 0 and has its low at -1. A test for exactly -1 could fall between two
    // frames, so nine tenths of the way is enough.
    if (std::sin(polemoveY->sinValue) <= kEnvelopeGone) Retire();
}

void BatController::OnCreate() {
    EasterEggsInfo::OnCreate();
    // Movers along y, and those without smoothness, are left out: they take no part in the circle
    // and keep their own offset.
    for (PoleMove* mover : trans_Bat->GetAllInChildren<PoleMove>())
        if (mover->axis != eAxis::y && mover->isSmoothness) flyAroundList.emplace_back(mover);
}

void BatController::OnEnable() {
    EasterEggsInfo::OnEnable();
    _durtionTime = durationTime;
    Widen();
}

void BatController::Init() {
    Begin(EEasterEggs::Bat, 5, AudioType::蝙蝠, EParticleType::蝙蝠死亡);
    trans_Bat->SetLocalPosition({});
    RestartMovers();
}

int BatController::NumberMovers(int first) {
    // From 1, two movers get the quarters 1 and 2. A quarter turn between two sines is what makes
    // a circle of them.
    for (const auto& mover : flyAroundList) mover->pos = float(first++);
    return int(flyAroundList.size());
}

void BatController::Live() {
    if (time > kLifetime) return Retire();
    _durtionTime -= Time::delta();
    Widen();
    // Height is dropped so that the bat stays level. The cross product with up is the tangent: a
    // bat at +x of the centre looks along +z.
    const Vec3 outwards = (trans_Bat->position() - trans_target->position()) * Vec3(1, 0, 1);
    trans_Bat->LookAt(trans_Bat->position() + glm::cross(outwards, kUp));
}

void BatController::Widen() {
    // The share left runs from 1 to 0, so the radius starts at 0.01, is 0.1925 halfway and ends at
    // 0.375.
    for (const auto& mover : flyAroundList)
        mover->maxOffset = Lerp(kFullRadius, kFirstRadius, _durtionTime / durationTime);
}

}  // namespace corvenly
