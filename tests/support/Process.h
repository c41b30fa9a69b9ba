#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace corvenly {

/// A program running beside the caller: one of the project's own, or one found on the search path. Its standard input
/// is `input`; what it writes to its output and error streams goes to files, which can be followed while it runs and
/// read whole afterwards, so a child that nobody reads never blocks.
class Process {
public:
    using Clock = std::chrono::steady_clock;
    enum class Stream { out, err };

    struct Options {
        std::string input;
        /// A write that would make any file larger than that many bytes fails, as on a full disk.
        std::optional<size_t> fileSizeLimit;
        /// Looks `program` up on the search path instead of beside the project's programs.
        bool fromPath = false;
        /// The input never ends: after the last line the program waits for more, as it is, until it is stopped.
        bool holdInput = false;
    };

    Process(const std::string& program, std::vector<std::string> arguments, Options options);
    Process(const std::string& program, std::vector<std::string> arguments, const std::string& input = "",
            std::optional<size_t> fileSizeLimit = std::nullopt, bool holdInput = false)
        : Process(program, std::move(arguments), Options{input, fileSizeLimit, false, holdInput}) {}
    Process(const Process&) = delete;
    /// Kills it if it still runs, and removes its stream files.
    ~Process();

    void Signal(int signal) const;
    /// Waits for its end: the exit code, or minus the signal that ended it.
    int Wait();
    /// As `Wait`, but kills it when the deadline comes first.
    int Wait(Clock::time_point deadline);

    Clock::time_point started() const { return started_; }
    /// The next whole line of the stream, waiting for it while the program runs. None when the program has ended with
    /// no more lines, or at the deadline.
    std::optional<std::string> NextLine(Stream stream, Clock::time_point deadline);
    /// The largest resident memory of its life in kilobytes, known once it has been waited for.
    long peakKilobytes() const { return peakKilobytes_; }

    /// The lines it has written so far.
    std::vector<std::string> output() const { return Lines(Stream::out); }
    std::vector<std::string> errors() const { return Lines(Stream::err); }
    /// The whole lines written since `offset`, a byte count that it moves past them.
    std::vector<std::string> NewOutput(size_t& offset) const;

private:
    std::filesystem::path File(Stream stream) const;
    std::vector<std::string> Lines(Stream stream) const;
    bool ended() const;
    int Reap(int options);

    std::filesystem::path streams_;
    pid_t id_ = 0;
    Clock::time_point started_;
    long peakKilobytes_ = 0;
    std::optional<int> ending_;
    struct Follower {
        std::streamoff read = 0;
        std::string partial;
    } followers_[2];
};

}  // namespace corvenly
