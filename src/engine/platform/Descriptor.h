#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <utility>

namespace corvenly {

/// An open file or folder, closed with its owner and not handed on to programs that the game starts.
class Descriptor {
public:
    Descriptor() = default;
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { Close(); }

    /// Closes the one open before; on failure `errno` says why.
    bool Open(const std::filesystem::path& path, int flags) {
        Close();
        number_ = open(path.c_str(), flags | O_CLOEXEC, 0666);
        return number_ >= 0;
    }
    /// Takes over a descriptor that another call opened, such as a socket.
    void Adopt(int number) {
        Close();
        number_ = number;
    }
    void Close() {
        if (number_ >= 0) close(std::exchange(number_, -1));
    }
    int number() const { return number_; }

private:
    int number_ = -1;
};

}  // namespace corvenly
