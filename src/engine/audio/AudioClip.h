#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace corvenly {

/// A sound baked from a recipe in `resources/sounds`.
/// Clips never change and last as long as the process, so keep them by plain pointer.
class AudioClip {
public:
    static constexpr int kSampleRate = 44100;

    /// The clip at a resource path without its extension, such as "Audio/Go"; null when there is none. Only the first
    /// call for a path looks at the disk, and samples are read only when a sound card is open. Needs a running engine.
    static const AudioClip* Load(std::string_view path);

    /// The last segment of the resource path.
    const std::string& name() const { return name_; }
    /// Seconds, at pitch 1.
    float length() const { return length_; }
    /// Reads the file: left and right samples in turn, at `kSampleRate`.
    std::vector<int16_t> ReadSamples() const;

private:
    explicit AudioClip(std::filesystem::path file);

    std::filesystem::path file_;
    std::string name_;
    float length_;
};

}  // namespace corvenly
