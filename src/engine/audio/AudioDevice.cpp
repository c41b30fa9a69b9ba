#include "engine/audio/AudioDevice.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <mutex>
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
/// of what is heard, where held whole its three took 16 MB. The buffers hold two seconds in all; a frame longer than
/// that leaves a gap, and the voice then goes on where it stopped.
constexpr float kLongestHeld = 8;
constexpr int kStreamBuffers = 4;
constexpr size_t kStreamBufferFrames = AudioClip::kSampleRate / 2;
/// The limiter takes a peak down at once and lets go of it over a tenth of a second.
constexpr float kLimiterRelease = 10.0f / AudioClip::kSampleRate;
/// Frames that the sound card asks for at a time: 23 ms.
constexpr Uint16 kCardFrames = 1024;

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

using Samples = std::vector<int16_t>;  ///< left and right in turn

struct Voice {
    int handle = 0;  ///< grows with every start, so the lowest is the oldest
    const AudioClip* clip = nullptr;
    VoiceSettings settings;
    bool sounding = false;  ///< started, and neither stopped nor at its end; paused or not
    /// Where it is, in frames: of `held`, or of the first of `stream`.
    double position = 0;
    std::shared_ptr<const Samples> held;
    /// Of a streamed clip: what has been read ahead, and the next frame to read, or none after a last frame that does
    /// not loop round.
    std::deque<Samples> stream;
    std::optional<size_t> nextFrame;

    bool busy() const { return sounding; }

    /// The frame `offset` frames on from where it is, channel by channel; silence past what is there.
    std::array<float, 2> At(size_t offset) const {
        size_t frame = size_t(position) + offset;
        if (held) {
            const size_t frames = held->size() / 2;
            if (frame >= frames) {
                if (!settings.loop || frames == 0) return {0, 0};
                frame %= frames;
            }
            return {float((*held)[2 * frame]), float((*held)[2 * frame + 1])};
        }
        for (const Samples& chunk : stream) {
            if (frame < chunk.size() / 2) return {float(chunk[2 * frame]), float(chunk[2 * frame + 1])};
            frame -= chunk.size() / 2;
        }
        return {0, 0};
    }

    /// Adds the next frame, at the voice's pitch and volume, and moves on.
    void MixFrame(float& left, float& right) {
        const float gain = std::clamp(settings.volume, 0.0f, 1.0f) / 32768.0f;
        const float between = float(position - std::floor(position));
        const std::array<float, 2> here = At(0), next = At(1);
        left += (here[0] + (next[0] - here[0]) * between) * gain;
        right += (here[1] + (next[1] - here[1]) * between) * gain;
        position += std::max(settings.pitch, kLowestPitch);
        if (held) {
            const double frames = double(held->size() / 2);
            if (position < frames) return;
            if (settings.loop && frames > 0)
                position = std::fmod(position, frames);
            else
                sounding = false;
            return;
        }
        while (!stream.empty() && position >= double(stream.front().size() / 2)) {
            position -= double(stream.front().size() / 2);
            stream.pop_front();
        }
        // Run dry while more is to come: it waits, silent, for the next frame's reading.
        if (stream.empty()) {
            position = 0;
            if (!nextFrame) sounding = false;
        }
    }

    /// Reads the streamed clip ahead, up to its buffers.
    void ReadAhead() {
        while (nextFrame && stream.size() < size_t(kStreamBuffers)) {
            Samples chunk = clip->ReadSamples(*nextFrame, kStreamBufferFrames);
            *nextFrame += chunk.size() / 2;
            if (*nextFrame >= clip->frames()) nextFrame = settings.loop ? std::optional<size_t>(0) : std::nullopt;
            if (!chunk.empty()) stream.push_back(std::move(chunk));
        }
    }
};

}  // namespace

struct AudioDevice::Hardware {
    ~Hardware() {
        if (card == 0) return;
        SDL_CloseAudioDevice(card);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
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

    /// The next frames of the output, left and right in turn, full scale 1.
    void Mix(float* out, size_t frames) {
        const std::scoped_lock lock(mutex);
        for (size_t i = 0; i < frames; ++i) {
            float left = 0, right = 0;
            for (Voice& voice : voices)
                if (voice.sounding && !voice.settings.paused) voice.MixFrame(left, right);
            left *= kMasterGain;
            right *= kMasterGain;
            const float peak = std::max(std::abs(left), std::abs(right));
            const float wanted = peak > 1 ? 1 / peak : 1;
            limiterGain = wanted < limiterGain ? wanted : std::min(wanted, limiterGain + kLimiterRelease);
            out[2 * i] = left * limiterGain;
            out[2 * i + 1] = right * limiterGain;
        }
    }

    static void Callback(void* hardware, Uint8* stream, int bytes) {
        static_cast<Hardware*>(hardware)->Mix(reinterpret_cast<float*>(stream), size_t(bytes) / (2 * sizeof(float)));
    }

    SDL_AudioDeviceID card = 0;  ///< none for a loopback device
    std::mutex mutex;            ///< between the game and the card's thread
    std::array<Voice, kVoices> voices;
    std::unordered_map<const AudioClip*, std::shared_ptr<const Samples>> held;
    float limiterGain = 1;
};

AudioDevice::AudioDevice(std::unique_ptr<Hardware> hardware) : hardware_(std::move(hardware)) {}

AudioDevice::~AudioDevice() = default;

std::unique_ptr<AudioDevice> AudioDevice::Adopt(std::unique_ptr<Hardware> hardware) {
    return std::unique_ptr<AudioDevice>(new AudioDevice(std::move(hardware)));
}

std::unique_ptr<AudioDevice> AudioDevice::Open() {
    const QuietTerminal quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
    auto hardware = std::make_unique<Hardware>();
    SDL_AudioSpec wanted{};
    wanted.freq = AudioClip::kSampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = kCardFrames;
    wanted.callback = &Hardware::Callback;
    wanted.userdata = hardware.get();
    // Whatever the card takes, SDL converts to.
    hardware->card = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (hardware->card == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    SDL_PauseAudioDevice(hardware->card, 0);
    return Adopt(std::move(hardware));
}

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback() {
    return Adopt(std::make_unique<Hardware>());
}

void AudioDevice::Prepare(const AudioClip& clip) {
    if (Streamed(clip)) return;
    std::shared_ptr<const Samples>& samples = hardware_->held[&clip];
    if (!samples) samples = std::make_shared<const Samples>(clip.ReadSamples());
}

void AudioDevice::BeginBatch() {
    lastHandleBeforeBatch_ = lastHandle_;
}

int AudioDevice::Start(const AudioClip& clip, const VoiceSettings& settings) {
    Prepare(clip);
    const std::scoped_lock lock(hardware_->mutex);
    const bool doubled = !settings.loop && std::ranges::any_of(hardware_->voices, [&](const Voice& voice) {
        return voice.handle > lastHandleBeforeBatch_ && voice.clip == &clip && voice.settings == settings;
    });
    const int handle = ++lastHandle_;
    Voice* voice = doubled ? nullptr : hardware_->Claim(clip);
    if (!voice) return handle;

    *voice = Voice{.handle = handle, .clip = &clip, .settings = settings, .sounding = true};
    if (Streamed(clip)) {
        voice->nextFrame = 0;
        voice->ReadAhead();
    } else {
        voice->held = hardware_->held.at(&clip);
    }
    return handle;
}

void AudioDevice::Stream() {
    const std::scoped_lock lock(hardware_->mutex);
    for (Voice& voice : hardware_->voices)
        if (voice.sounding && voice.clip && Streamed(*voice.clip)) voice.ReadAhead();
}

void AudioDevice::Adjust(int handle, const VoiceSettings& settings) {
    const std::scoped_lock lock(hardware_->mutex);
    Voice* voice = hardware_->Find(handle);
    if (!voice || voice->settings == settings) return;
    // A streamed clip told to loop after its last frame was read goes round from the start.
    if (voice->clip && Streamed(*voice->clip) && settings.loop && !voice->nextFrame) voice->nextFrame = 0;
    voice->settings = settings;
}

void AudioDevice::Stop(int handle) {
    const std::scoped_lock lock(hardware_->mutex);
    if (Voice* voice = hardware_->Find(handle)) *voice = Voice{.handle = voice->handle};
}

std::vector<float> AudioDevice::Mix(float seconds) {
    const auto frames = static_cast<size_t>(seconds * AudioClip::kSampleRate);
    std::vector<float> samples(2 * frames);
    hardware_->Mix(samples.data(), frames);
    return samples;
}

}  // namespace corvenly
