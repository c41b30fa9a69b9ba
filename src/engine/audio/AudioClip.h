#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace corvenly {

/// A packaged sound. Clips never change and last as long as the process, so keep them by plain pointer.
class AudioClip {
public:
    /// The clip at a resource path without its extension, such as "Audio/Go"; null when there is none. Only the first
    /// call for a path reads its file.
    static const AudioClip* Load(std::string_view path);

    /// The last segment of the resource path.
    const std::string& name() const { return name_; }
    /// Seconds, at pitch 1.
    float length() const { return length_; }
    const std::filesystem::path& file() const { return file_; }

private:
    AudioClip(std::filesystem::path file, float length);

    std::filesystem::path file_;
    std::string name_;
    float length_;
};

}  // namespace corvenly
