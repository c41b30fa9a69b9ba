#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace corvenly {

/// The code of a library that runs only while something is built, not while frames are drawn: the display driver's
/// code generator, which compiles the driver's programs. Once a program has been compiled, its code stays resident in
/// the game (46 MB of the 152 that the merge cannon held at 1080x1920) though nothing runs it until the next program.
/// Its pages can be given back: they are read again from the file, which the system keeps cached, when next run.
class IdleCode {
public:
    /// The code of the libraries whose file names start so.
    static constexpr std::string_view kLibraries[] = {"libLLVM"};

    /// Gives back what is resident of that code. The libraries are looked for at the first call, once the display
    /// driver has been loaded.
    void Release();

    /// Kilobytes of that code now resident in the game.
    static long ResidentKilobytes();

private:
    struct Range {
        std::uintptr_t start;
        std::size_t length;
    };
    std::vector<Range> ranges_;
    bool found_ = false;
};

}  // namespace corvenly
