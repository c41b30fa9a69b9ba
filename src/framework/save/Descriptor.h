#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

namespace corvenly {

/// An open file or folder, closed with its owner and not handed on to programs that the game starts.
class Descriptor {
public:
    Descriptor() = default;
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (number_ >= 0) close(number_);
    }

    /// Call once; on failure `errno` says why.
    bool Open(const std::filesystem::path& path, int flags) {
        number_ = open(path.c_str(), flags | O_CLOEXEC, 0666);
        return number_ >= 0;
    }
    int number() const { return number_; }

private:
    int number_ = -1;
};

}  // namespace corvenly
