#pragma once

#include <deque>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/Service.h"

namespace corvenly {

class AudioClip;
class AudioDevice;
class AudioSource;

/// One call of `AudioSource::Play`, as it was made.
struct PlayedSound {
    const AudioClip* clip;
    float pitch;
    float volume;
    bool loop;
};

/// The service behind every `AudioSource`. Tests ask it what was played:
/// `EXPECT_EQ(Service<AudioSystem>().timesPlayed("Go"), 1)`.
class AudioSystem : public System {
public:
    static constexpr size_t kHistoryLength = 4096;

    /// Opens the sound card if the engine's settings ask for sound and there is one.
    AudioSystem();
    /// Plays through the given device; null for silence.
    explicit AudioSystem(std::unique_ptr<AudioDevice> device);
    ~AudioSystem() override;

    /// Holds every sound where it is until the next frame, for when frames stop.
    void Hold();

    /// The latest sounds started, oldest first.
    const std::deque<PlayedSound>& history() const { return history_; }
    /// How often the clip of this name is in the history.
    int timesPlayed(std::string_view clipName) const;
    /// How many sources are playing the clip of this name now.
    int nowPlaying(std::string_view clipName) const;

private:
    friend class AudioSource;

    void Begin(AudioSource& source);
    void End(AudioSource& source);
    void Settle() override;
    void SendToDevice(AudioSource& source);

    std::unique_ptr<AudioDevice> device_;
    std::vector<Ref<AudioSource>> sources_;  ///< playing or paused, or stopped during this frame
    std::deque<PlayedSound> history_;
};

}  // namespace corvenly
