#include "engine/audio/AudioDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <unordered_map>

#include "engine/audio/AudioClip.h"

namespace corvenly {
namespace {

constexpr int kVoices = 48;
constexpr int kVoicesPerClip = 6;
/// Leaves room for music and a few effects before the limiter has to act.
constexpr float kMasterGain = 0.7f;
constexpr float kLowestPitch = 0.01f;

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
        alSourcei(source, AL_LOOPING, wanted.loop);
        if (wanted.paused) {
            alSourcePause(source);
        } else if (state() == AL_PAUSED) {
            alSourcePlay(source);
        }
    }
};

}  // namespace

struct AudioDevice::Hardware {
    /// `attributes` are key and value in turn.
    Hardware(ALCdevice* opened, std::vector<ALCint> attributes) : device(opened) {
        attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0});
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
            for (Voice& voice : voices) alDeleteSources(1, &voice.source);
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
    alSourcei(voice->source, AL_BUFFER, static_cast<ALint>(hardware_->buffers[&clip]));
    voice->Apply(settings);
    alSourcePlay(voice->source);
    return handle;
}

void AudioDevice::Adjust(int handle, const VoiceSettings& settings) {
    Voice* voice = hardware_->Find(handle);
    if (voice && voice->settings != settings) voice->Apply(settings);
}

void AudioDevice::Stop(int handle) {
    if (Voice* voice = hardware_->Find(handle)) alSourceStop(voice->source);
}

std::vector<float> AudioDevice::Mix(float seconds) {
    const auto frames = static_cast<ALCsizei>(seconds * AudioClip::kSampleRate);
    std::vector<float> samples(2 * static_cast<size_t>(frames));
    alcRenderSamplesSOFT(hardware_->device, samples.data(), frames);
    return samples;
}

}  // namespace corvenly
