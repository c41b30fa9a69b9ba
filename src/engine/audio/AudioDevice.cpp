#include "engine/audio/AudioDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <optional>
#include <unordered_map>

#include "engine/audio/AudioClip.h"

namespace corvenly {
namespace {

constexpr int kVoices = 48;
constexpr int kVoicesPerClip = 6;
/// Leaves room for music and a few effects before the limiter has to act.
constexpr float kMasterGain = 0.7f;
constexpr float kLowestPitch = 0.01f;
/// A clip longer than this, the music and the fairground's hum, is streamed from its file a few short buffers ahead
/// of what is heard, where held whole its three took 16 MB. The buffers hold two seconds in all, which a frame that
/// takes longer than that still outlasts: the voice then picks up where it stopped.
constexpr float kLongestHeld = 8;
constexpr int kStreamBuffers = 4;
constexpr size_t kStreamBufferFrames = AudioClip::kSampleRate / 2;

bool Streamed(const AudioClip& clip) {
    return clip.length() > kLongestHeld;
}

/// Discards the error stream while it lives: sound drivers list every card they fail to find there.
class QuietTerminal {
public:
    QuietTerminal() : saved_(dup(STDERR_FILENO)) {
        const int sink = open("/dev/null", O_WRONLY);
        if (sink < 0) return;
        if (saved_ >= 0) dup2(sink, STDERR_FILENO);
        close(sink);
    }
    ~QuietTerminal() {
        if (saved_ < 0) return;
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }

private:
    int saved_;
};

struct Voice {
    ALuint source = 0;
    int handle = 0;  ///< grows with every start, so the lowest is the oldest
    const AudioClip* clip = nullptr;
    VoiceSettings settings;
    /// Of a streamed clip: the buffers that take turns, and the next frame to read, or none after a last frame that
    /// does not loop round.
    std::array<ALuint, kStreamBuffers> stream{};
    std::optional<size_t> nextFrame;

    ALint state() const {
        ALint state = AL_STOPPED;
        alGetSourcei(source, AL_SOURCE_STATE, &state);
        return state;
    }
    bool busy() const {
        const ALint now = state();
        return now == AL_PLAYING || now == AL_PAUSED;
    }
    void Apply(const VoiceSettings& wanted) {
        settings = wanted;
        alSourcef(source, AL_PITCH, std::max(wanted.pitch, kLowestPitch));
        alSourcef(source, AL_GAIN, std::clamp(wanted.volume, 0.0f, 1.0f));
        // A streamed clip loops as it is read.
        alSourcei(source, AL_LOOPING, wanted.loop && !(clip && Streamed(*clip)));
        if (wanted.paused) {
            alSourcePause(source);
        } else if (state() == AL_PAUSED) {
            alSourcePlay(source);
        }
    }

    /// Reads the streamed clip into the buffer and queues it, unless the clip has ended.
    void Queue(ALuint buffer) {
        if (!nextFrame) return;
        const std::vector<int16_t> samples = clip->ReadSamples(*nextFrame, kStreamBufferFrames);
        const size_t read = samples.size() / 2;
        *nextFrame += read;
        if (*nextFrame >= clip->frames()) nextFrame = settings.loop ? std::optional<size_t>(0) : std::nullopt;
        if (read == 0) return;
        alBufferData(buffer, AL_FORMAT_STEREO16, samples.data(), static_cast<ALsizei>(samples.size() * sizeof(int16_t)),
                     AudioClip::kSampleRate);
        alSourceQueueBuffers(source, 1, &buffer);
    }

    /// Refills the buffers heard since the last time, and plays on after a frame longer than all of them.
    void Stream() {
        ALint heard = 0;
        alGetSourcei(source, AL_BUFFERS_PROCESSED, &heard);
        for (ALint i = 0; i < heard; ++i) {
            ALuint buffer = 0;
            alSourceUnqueueBuffers(source, 1, &buffer);
            Queue(buffer);
        }
        ALint queued = 0;
        alGetSourcei(source, AL_BUFFERS_QUEUED, &queued);
        if (state() == AL_STOPPED && queued > 0) alSourcePlay(source);
    }
};

}  // namespace

struct AudioDevice::Hardware {
    /// `attributes` are key and value in turn.
    Hardware(ALCdevice* opened, std::vector<ALCint> attributes) : device(opened) {
        // No sound is sent to an effect, and the library keeps less for each of its voices without the sends.
        attributes.insert(attributes.end(),
                          {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, ALC_MAX_AUXILIARY_SENDS, 0, 0});
        if (device) context = alcCreateContext(device, attributes.data());
        if (!context) return;
        alcMakeContextCurrent(context);
        alListenerf(AL_GAIN, kMasterGain);
        for (Voice& voice : voices) {
            alGenSources(1, &voice.source);
            alSourcei(voice.source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
        }
    }

    ~Hardware() {
        if (context) {
            for (Voice& voice : voices) {
                alDeleteSources(1, &voice.source);
                if (voice.stream[0] != 0) alDeleteBuffers(kStreamBuffers, voice.stream.data());
            }
            for (auto& [clip, buffer] : buffers) alDeleteBuffers(1, &buffer);
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device) alcCloseDevice(device);
    }

    Voice* Find(int handle) {
        const auto found = std::ranges::find(voices, handle, &Voice::handle);
        return handle != 0 && found != voices.end() ? &*found : nullptr;
    }

    /// The clip's oldest voice if it has its share already, else a free one, else the oldest effect; null when every
    /// voice loops.
    Voice* Claim(const AudioClip& clip) {
        Voice *free = nullptr, *oldest = nullptr, *oldestOfClip = nullptr;
        int copies = 0;
        for (Voice& voice : voices) {
            if (!voice.busy()) {
                free = &voice;
            } else if (!voice.settings.loop) {
                if (!oldest || voice.handle < oldest->handle) oldest = &voice;
                if (voice.clip != &clip) continue;
                ++copies;
                if (!oldestOfClip || voice.handle < oldestOfClip->handle) oldestOfClip = &voice;
            }
        }
        if (copies >= kVoicesPerClip) return oldestOfClip;
        return free ? free : oldest;
    }

    ALCdevice* device;
    ALCcontext* context = nullptr;
    std::array<Voice, kVoices> voices;
    std::unordered_map<const AudioClip*, ALuint> buffers;
};

AudioDevice::AudioDevice(std::unique_ptr<Hardware> hardware) : hardware_(std::move(hardware)) {}

AudioDevice::~AudioDevice() = default;

std::unique_ptr<AudioDevice> AudioDevice::Adopt(std::unique_ptr<Hardware> hardware) {
    return std::unique_ptr<AudioDevice>(hardware->context ? new AudioDevice(std::move(hardware)) : nullptr);
}

std::unique_ptr<AudioDevice> AudioDevice::Open() {
    const QuietTerminal quiet;
    return Adopt(std::make_unique<Hardware>(alcOpenDevice(nullptr), std::vector<ALCint>{}));
}

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback() {
    const QuietTerminal quiet;
    std::vector<ALCint> format{ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                               ALC_FLOAT_SOFT,           ALC_FREQUENCY,   AudioClip::kSampleRate};
    return Adopt(std::make_unique<Hardware>(alcLoopbackOpenDeviceSOFT(nullptr), std::move(format)));
}

void AudioDevice::Prepare(const AudioClip& clip) {
    if (Streamed(clip)) return;
    ALuint& buffer = hardware_->buffers[&clip];
    if (buffer != 0) return;
    const std::vector<int16_t> samples = clip.ReadSamples();
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_STEREO16, samples.data(), static_cast<ALsizei>(samples.size() * sizeof(int16_t)),
                 AudioClip::kSampleRate);
}

void AudioDevice::BeginBatch() {
    lastHandleBeforeBatch_ = lastHandle_;
}

int AudioDevice::Start(const AudioClip& clip, const VoiceSettings& settings) {
    const bool doubled = !settings.loop && std::ranges::any_of(hardware_->voices, [&](const Voice& voice) {
        return voice.handle > lastHandleBeforeBatch_ && voice.clip == &clip && voice.settings == settings;
    });
    const int handle = ++lastHandle_;
    Voice* voice = doubled ? nullptr : hardware_->Claim(clip);
    if (!voice) return handle;

    Prepare(clip);
    voice->handle = handle;
    voice->clip = &clip;
    alSourceStop(voice->source);
    // Also empties the queue of a clip streamed before.
    alSourcei(voice->source, AL_BUFFER, 0);
    voice->Apply(settings);
    if (Streamed(clip)) {
        if (voice->stream[0] == 0) alGenBuffers(kStreamBuffers, voice->stream.data());
        voice->nextFrame = 0;
        for (const ALuint buffer : voice->stream) voice->Queue(buffer);
    } else {
        voice->nextFrame.reset();
        alSourcei(voice->source, AL_BUFFER, static_cast<ALint>(hardware_->buffers[&clip]));
    }
    alSourcePlay(voice->source);
    return handle;
}

void AudioDevice::Stream() {
    for (Voice& voice : hardware_->voices)
        if (voice.clip && Streamed(*voice.clip) && voice.state() != AL_INITIAL) voice.Stream();
}

void AudioDevice::Adjust(int handle, const VoiceSettings& settings) {
    Voice* voice = hardware_->Find(handle);
    if (voice && voice->settings != settings) voice->Apply(settings);
}

void AudioDevice::Stop(int handle) {
    Voice* voice = hardware_->Find(handle);
    if (!voice) return;
    alSourceStop(voice->source);
    alSourcei(voice->source, AL_BUFFER, 0);
    voice->nextFrame.reset();
}

std::vector<float> AudioDevice::Mix(float seconds) {
    const auto frames = static_cast<ALCsizei>(seconds * AudioClip::kSampleRate);
    std::vector<float> samples(2 * static_cast<size_t>(frames));
    alcRenderSamplesSOFT(hardware_->device, samples.data(), frames);
    return samples;
}

}  // namespace corvenly
