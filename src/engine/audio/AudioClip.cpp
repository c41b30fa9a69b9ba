/*
 * Finds baked sounds by path, works out their length from the file size alone and reads samples on
 * request. Load keeps each clip it finds in a map for the life of the process, while ReadSamples
 * opens the file anew at every call, so a clip holds no samples itself.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <fstream>
#include <map>

#include "engine/platform/Files.h"

namespace corvenly {
namespace {

// The baker writes one format: a plain WAV header, then 16-bit stereo frames.
constexpr size_t kHeaderBytes = 44;
constexpr size_t kFrameBytes = 4;

size_t FramesIn(size_t fileBytes) {
    // 176444 bytes give (176444 - 44) / 4 = 44100 frames, one second. The test keeps the unsigned
    // subtraction from wrapping on a file shorter than its header.
    return fileBytes > kHeaderBytes ? (fileBytes - kHeaderBytes) / kFrameBytes : 0;
}

}  // namespace

AudioClip::AudioClip(std::filesystem::path file)
    : file_(std::move(file)),
      name_(file_.stem().string()),
      frames_(FramesIn(std::filesystem::file_size(file_))),
      length_(static_cast<float>(frames_) / kSampleRate) {}

const AudioClip* AudioClip::Load(std::string_view path) {
    // A map's entries stay put as others are added, so pointers handed out earlier remain good.
    static std::map<std::string, AudioClip, std::less<>> clips;
    auto known = clips.find(path);
    if (known == clips.end()) {
        const auto file = FindResource(std::string(path) + ".wav");
        if (!file) return nullptr;
        AudioClip clip(*file);
        if (clip.length_ == 0) return nullptr;
        known = clips.emplace(path, std::move(clip)).first;
    }
    return &known->second;
}

std::vector<int16_t> AudioClip::ReadSamples() const {
    return ReadSamples(0, frames_);
}

std::vector<int16_t> AudioClip::ReadSamples(size_t first, size_t count) const {
    // A start at or past the end gives no frames, and the subtraction cannot wrap.
    count = first < frames_ ? std::min(count, frames_ - first) : 0;
    std::vector<int16_t> samples(count * 2);
    std::ifstream file(file_, std::ios::binary);
    file.seekg(std::streamoff(kHeaderBytes + first * kFrameBytes));
    file.read(reinterpret_cast<char*>(samples.data()), std::streamsize(count * kFrameBytes));
    // A file cut short since it was measured reads as silence.
    if (!file) std::fill(samples.begin() + file.gcount() / 2, samples.end(), int16_t(0));
    return samples;
}

}  // namespace corvenly
