#pragma once

#include <memory>
#include <vector>

namespace corvenly {

class AudioClip;

struct VoiceSettings {
    float pitch = 1;
    float volume = 1;
    bool loop = false;
    bool paused = false;

    bool operator==(const VoiceSettings&) const = default;
};

/// The sound card and its fixed set of voices, mixed through a limiter. When voices run short the oldest effect gives
/// way; a loop never does. At most one device is open at a time.
class AudioDevice {
public:
    /// Null, without a word on the terminal, when there is no sound card.
    static std::unique_ptr<AudioDevice> Open();
    /// A device with no hardware behind it, which plays only when `Mix` is called.
    static std::unique_ptr<AudioDevice> OpenLoopback();
    ~AudioDevice();

    /// Hands the clip's samples to the device, once; a long clip is streamed instead, as it plays.
    void Prepare(const AudioClip& clip);
    /// Reads the next stretch of every streamed clip that plays. Called once a frame.
    void Stream();

    /// Like sounds started within one batch are heard as one, since their sum would only be louder.
    void BeginBatch();
    /// Returns a handle that is never 0. A handle whose sound has ended, or given way, is ignored.
    int Start(const AudioClip& clip, const VoiceSettings& settings);
    void Adjust(int handle, const VoiceSettings& settings);
    void Stop(int handle);

    /// The next `seconds` of a loopback device's output: left and right samples in turn, full scale 1.
    std::vector<float> Mix(float seconds);

private:
    struct Hardware;
    explicit AudioDevice(std::unique_ptr<Hardware> hardware);
    static std::unique_ptr<AudioDevice> Adopt(std::unique_ptr<Hardware> hardware);

    std::unique_ptr<Hardware> hardware_;
    int lastHandle_ = 0;
    int lastHandleBeforeBatch_ = 0;
};

}  // namespace corvenly
