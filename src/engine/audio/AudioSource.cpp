#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"

namespace corvenly {

void AudioSource::Play() {
    Stop();
    if (!clip || !running()) return;
    sounding_ = clip;
    state_ = State::Playing;
    Service<AudioSystem>().Begin(*this);
}

void AudioSource::Stop() {
    if (state_ == State::Stopped) return;
    state_ = State::Stopped;
    time_ = 0;
    Service<AudioSystem>().End(*this);
}

void AudioSource::Pause() {
    if (state_ == State::Playing) state_ = State::Paused;
}

void AudioSource::UnPause() {
    if (state_ == State::Paused) state_ = State::Playing;
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::Advance(float seconds) {
    if (state_ != State::Playing) return;
    time_ += seconds * std::max(pitch, 0.0f);
    if (time_ < sounding_->length()) return;
    if (loop) {
        time_ = std::fmod(time_, sounding_->length());
        return;
    }
    // The sound card runs a little behind the frames: its voice is left to reach the end by itself.
    voice_ = 0;
    Stop();
}

}  // namespace corvenly
