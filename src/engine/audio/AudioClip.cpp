#include "engine/audio/AudioClip.h"

#include <cstring>
#include <map>

#include "engine/audio/AudioSystem.h"
#include "engine/platform/Files.h"

namespace corvenly {
namespace {

// The baker writes one format: a plain WAV header, then 16-bit stereo frames.
constexpr size_t kHeaderBytes = 44;
constexpr size_t kFrameBytes = 4;

size_t FramesIn(size_t fileBytes) {
    return fileBytes > kHeaderBytes ? (fileBytes - kHeaderBytes) / kFrameBytes : 0;
}

}  // namespace

AudioClip::AudioClip(std::filesystem::path file)
    : file_(std::move(file)),
      name_(file_.stem().string()),
      length_(static_cast<float>(FramesIn(std::filesystem::file_size(file_))) / kSampleRate) {}

const AudioClip* AudioClip::Load(std::string_view path) {
    static std::map<std::string, AudioClip, std::less<>> clips;
    auto known = clips.find(path);
    if (known == clips.end()) {
        const auto file = FindResource(std::string(path) + ".wav");
        if (!file) return nullptr;
        AudioClip clip(*file);
        if (clip.length_ == 0) return nullptr;
        known = clips.emplace(path, std::move(clip)).first;
    }
    Service<AudioSystem>().Prepare(known->second);
    return &known->second;
}

std::vector<int16_t> AudioClip::ReadSamples() const {
    const std::string bytes = ReadFile(file_).value_or("");
    const size_t frames = FramesIn(bytes.size());
    std::vector<int16_t> samples(frames * 2);
    if (frames > 0) std::memcpy(samples.data(), bytes.data() + kHeaderBytes, frames * kFrameBytes);
    return samples;
}

}  // namespace corvenly
