#pragma once

#include <optional>
#include <string>
#include <vector>

#include "support/TempFolder.h"

namespace corvenly {

/// One of the project's programs, running beside the test with `input` as its standard input.
class Process {
public:
    /// With `fileSizeLimit`, a write that would make any file larger than that many bytes fails, as on a full disk.
    /// With `holdInput`, the input never ends: after the last line the program waits for more, as it is, until it is
    /// stopped.
    Process(const std::string& program, std::vector<std::string> arguments, const std::string& input = "",
            std::optional<size_t> fileSizeLimit = std::nullopt, bool holdInput = false);
    /// Kills it if it still runs.
    ~Process();

    void Signal(int signal) const;
    /// Waits for its end: the exit code, or minus the signal that ended it.
    int Wait();

    /// The lines it has written so far.
    std::vector<std::string> output() const { return Lines("out"); }
    std::vector<std::string> errors() const { return Lines("err"); }
    /// The whole lines written since `offset`, a byte count that it moves past them.
    std::vector<std::string> NewOutput(size_t& offset) const;

private:
    std::vector<std::string> Lines(const char* stream) const;

    TempFolder streams_;
    int id_ = 0;
};

}  // namespace corvenly
