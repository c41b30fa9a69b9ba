#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "framework/core/AudioType.h"

namespace corvenly {

class PoleMove;
enum class EParticleType;

enum class EEasterEggs { Null = -1, Bat, Envelope, Balloon, Ibex };

/// A small bonus target that a broken target releases. It is pooled, holds still while a bullet flies and hides when an
/// environment loads. Its colliders are tagged "EasterEggs".
class EasterEggsInfo : public Component {
public:
    int Hp = 0;
    int grade = 0;                 ///< the score it pays when broken
    AudioType audioType{};         ///< the sound of a hit
    EParticleType particleType{};  ///< the effect of a hit
    EEasterEggs eType = EEasterEggs::Null;

    /// Starts its life; called after it has come out of the pool.
    virtual void Init() = 0;
    void Broken();
    /// A hit that leaves it some `Hp`.
    virtual void OnHit() = 0;
    void Pause();
    void Replay();

protected:
    static constexpr float kLifetime = 20;  ///< seconds, of the kinds that do not leave by themselves

    /// Gives it one hit point, and has its first frame apply the pause state.
    void Begin(EEasterEggs kind, int score, AudioType sound, EParticleType effect);
    /// Its own part of a frame without pause, after `time` has grown.
    virtual void Live() = 0;
    /// Hides it, which gives it back to the pool, and resets its clock and movers.
    void Retire();
    void RestartMovers();
    void PlayHit() const;
    /// Where the effect of a hit plays.
    virtual GameObject& body() const { return object(); }

    void OnCreate() override;
    void OnEnable() override;

    float time = 0;  ///< seconds it has been out, pauses aside

private:
    void Update() override;
    void SetSolid(bool solid);

    bool lastPause = false;  ///< the pause state last applied
    std::vector<Ref<Collider>> colliders;
    std::vector<Ref<PoleMove>> movers;
};

}  // namespace corvenly
