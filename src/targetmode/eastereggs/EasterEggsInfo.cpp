/*
 * Carries the life that all bonus targets share: start, pause, a short time without solid
 * colliders, and retirement. `Begin` sets the values of a kind, after which `Update` applies
 * changes of pause, watches for an environment load, advances the clock and hands over to `Live`.
 * Colliders and movers are collected once and switched together.
 */
#include "targetmode/eastereggs/EasterEggsInfo.h"

#include "core/state/GameManager.h"
#include "engine/physics3d/Collider.h"
#include "engine/scene/Prelude.h"
#include "framework/core/AudioManager.h"
#include "targetmode/eastereggs/EasterEggsManager.h"
#include "targetmode/movers/PoleMove.h"
#include "targetmode/weapons/ParticleManager.h"

namespace corvenly {
namespace {

constexpr float kGhostSeconds = 1;  ///< so that the shot which let it out does not break it too

}  // namespace

void EasterEggsInfo::OnCreate() {
    object().SurviveLoads();
    for (Collider* collider : object().GetAllInChildren<Collider>(true)) colliders.emplace_back(collider);
    for (PoleMove* mover : object().GetAllInChildren<PoleMove>(true)) movers.emplace_back(mover);
}

void EasterEggsInfo::OnEnable() {
    SetSolid(false);
}

void EasterEggsInfo::Begin(EEasterEggs kind, int score, AudioType sound, EParticleType effect) {
    eType = kind;
    Hp = 1;
    grade = score;
    audioType = sound;
    particleType = effect;
    // Holds the opposite of the present state, so the first `Update` sees a change and sets the
    // movers to match.
    lastPause = !GameManager::Instance().isPause;
}

void EasterEggsInfo::Update() {
    const bool paused = GameManager::Instance().isPause;
    if (paused != lastPause) paused ? Pause() : Replay();
    lastPause = paused;
    if (paused) return;
    // Tested after the pause, so an egg that is paused during a load hides only when the pause
    // ends.
    if (EasterEggsManager::Instance().isLoadScene) return Retire();

    time += Time::delta();
    SetSolid(time > kGhostSeconds);
    Live();
}

void EasterEggsInfo::Pause() {
    for (const auto& mover : movers) mover->isPlay = false;
}

void EasterEggsInfo::Replay() {
    for (const auto& mover : movers) mover->isPlay = true;
}

// Shows the hit and hides the egg; `grade` is not paid here.
void EasterEggsInfo::Broken() {
    PlayHit();
    Retire();
}

void EasterEggsInfo::PlayHit() const {
    AudioManager::Instance().PlaySound(audioType);
    ParticleManager::Instance().PlayParticle(particleType, body().position(), Euler(-90, 0, 0));
}

void EasterEggsInfo::Retire() {
    object().SetActive(false);
    time = 0;
    // They stay off until `RestartMovers`, which puts them back to their starting values before it
    // enables them.
    for (const auto& mover : movers) mover->SetEnabled(false);
}

void EasterEggsInfo::RestartMovers() {
    for (const auto& mover : movers) {
        mover->InitValue();
        mover->SetEnabled(true);
    }
}

// Triggers do not block, so a bullet passes through an egg that is not solid yet.
void EasterEggsInfo::SetSolid(bool solid) {
    for (const auto& collider : colliders) collider->isTrigger = !solid;
}

}  // namespace corvenly
