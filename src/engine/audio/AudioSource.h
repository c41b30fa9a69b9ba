#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace corvenly {

/// Plays one clip at a time, at the same loudness wherever its object is. It runs on unscaled frame time, so its state
/// is the same with and without a sound card. Disabling it, or deactivating its object, stops it.
class AudioSource : public Component {
public:
    const AudioClip* clip = nullptr;  ///< what the next `Play` starts
    float pitch = 1;                  ///< playback speed; this and the next two also apply to a sound under way
    float volume = 1;                 ///< 0..1
    bool loop = false;
    bool playOnEnable = false;

    /// Plays `clip` from its start. Without a clip, or on a source that is not running, it only stops.
    void Play();
    void Stop();
    /// Both do nothing to a source that has stopped.
    void Pause();
    void UnPause();

    /// False while paused.
    bool playing() const { return state_ == State::Playing; }
    /// Seconds into the clip; 0 when stopped.
    float time() const { return static_cast<float>(time_); }

private:
    friend class AudioSystem;
    enum class State { Stopped, Playing, Paused };

    void OnEnable() override;
    void OnDisable() override;
    /// Moves on by `seconds` of real time, and stops at the end of a clip that does not loop.
    void Advance(float seconds);

    State state_ = State::Stopped;
    const AudioClip* sounding_ = nullptr;
    double time_ = 0;
    int voice_ = 0;  ///< the sound card's handle; 0 for none
};

}  // namespace corvenly
