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
    /// call for a path looks at the disk; its samples are read when it is first played.
    static const AudioClip* Load(std::string_view path);

    /// The last segment of the resource path.
    const std::string& name() const { return name_; }
    /// Seconds, at pitch 1.
    float length() const { return length_; }
    /// Frames of a left and a right sample.
    size_t frames() const { return frames_; }
    /// Reads the file: left and right samples in turn, at `kSampleRate`.
    std::vector<int16_t> ReadSamples() const;
    /// The same for `count` frames from `first`, fewer at the end.
    std::vector<int16_t> ReadSamples(size_t first, size_t count) const;

private:
    explicit AudioClip(std::filesystem::path file);

    std::filesystem::path file_;
    std::string name_;
    size_t frames_;
    float length_;
};

}  // namespace corvenly
