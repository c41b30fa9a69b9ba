/*
 * Keeps a list of the sources in use and, at each Settle, brings the device's voices into line
 * with them before moving their clocks on. Play reaches Begin, which only records and lists the
 * source; its voice starts later, in SendToDevice. Without a device the list, history and clocks
 * run just the same.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"

namespace corvenly {

AudioSystem::AudioSystem() : device_(Engine::Current().settings().sound ? AudioDevice::Open() : nullptr) {}

AudioSystem::AudioSystem(std::unique_ptr<AudioDevice> device) : device_(std::move(device)) {}

AudioSystem::~AudioSystem() = default;

int AudioSystem::timesPlayed(std::string_view clipName) const {
    return static_cast<int>(
        std::ranges::count_if(history_, [&](const PlayedSound& sound) { return sound.clip->name() == clipName; }));
}

int AudioSystem::nowPlaying(std::string_view clipName) const {
    return static_cast<int>(std::ranges::count_if(sources_, [&](const Ref<AudioSource>& source) {
        return source && source->playing() && source->sounding_->name() == clipName;
    }));
}

void AudioSystem::Hold() {
    // A source that has no voice yet passes handle 0, which the device ignores. The next Settle
    // sends the real paused state again.
    for (const Ref<AudioSource>& source : sources_)
        if (device_ && source) device_->Adjust(source->voice_, {source->pitch, source->volume, source->loop, true});
}

void AudioSystem::Begin(AudioSource& source) {
    if (history_.size() == kHistoryLength) history_.pop_front();
    history_.push_back({source.clip, source.pitch, source.volume, source.loop});
    // A source stopped and replayed within one frame is still listed; a second entry would advance
    // it twice.
    if (std::ranges::find(sources_, Ref(source)) == sources_.end()) sources_.emplace_back(source);
}

void AudioSystem::End(AudioSource& source) {
    // When a clip runs out, Advance has already cleared the handle, so this stops nothing and the
    // voice plays its tail.
    if (device_) device_->Stop(source.voice_);
    source.voice_ = 0;
}

// Sounds reach the device only here, so one that is started and then muted or stopped within a frame is never heard.
void AudioSystem::Settle() {
    if (device_) {
        device_->Stream();
        device_->BeginBatch();
    }
    for (const Ref<AudioSource>& source : sources_) {
        if (!source || source->state_ == AudioSource::State::Stopped) continue;
        // Comes before Advance, so a clip shorter than the frame still gets its voice before its
        // source stops.
        if (device_) SendToDevice(*source);
        source->Advance(Time::unscaledDelta());
    }
    std::erase_if(sources_,
                  [](const auto& source) { return !source || source->state_ == AudioSource::State::Stopped; });
}

void AudioSystem::SendToDevice(AudioSource& source) {
    const VoiceSettings settings{source.pitch, source.volume, source.loop, !source.playing()};
    if (source.voice_ != 0) {
        device_->Adjust(source.voice_, settings);
    } else if (source.playing()) {
        // Even a start that the device drops returns a handle other than 0, so it is not tried
        // again next frame. A source paused before its first Settle gets its voice once it is
        // resumed.
        source.voice_ = device_->Start(*source.sounding_, settings);
    }
}

}  // namespace corvenly
