#pragma once

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

#include "framework/services/Worker.h"

namespace corvenly {

/// Fetches a file on a background thread. A download that fails or is stopped logs why in one line and leaves the bytes
/// it got, for a later one to resume from. Destroying it stops it.
class Download {
public:
    /// How long the server may be silent.
    static constexpr std::chrono::milliseconds TIMEOUT{100'000};
    /// How long one fetch of the file may take in all; a later download resumes where it ended.
    static constexpr std::chrono::milliseconds DEADLINE{std::chrono::minutes(30)};

    /// `desDir` is the target file. `callback` runs on the download's thread, and only once the file is complete.
    Download(std::string url, std::filesystem::path desDir, bool isSupportResume, std::function<void()> callback);

    /// 0..1; it is 1 only when the file is complete.
    float progress() const { return progress_; }
    bool isStop() const { return worker_.stopRequested(); }
    /// When this returns, the thread has ended and the file is closed.
    void Stop() { worker_.Stop(); }

private:
    void Run(std::stop_token stop, const Worker::LogLine& log);
    uint64_t ContentLength(std::stop_token stop) const;
    void FetchRest(uint64_t stored, uint64_t length, std::stop_token stop, const Worker::LogLine& log);

    const std::string url_;
    const std::filesystem::path file_;
    const bool resume_;
    const bool networkReachable_;
    const std::function<void()> callback_;
    std::atomic<float> progress_ = 0;
    Worker worker_;
};

}  // namespace corvenly
