#include "engine/platform/Log.h"

#include <cstdio>
#include <vector>

#include "engine/platform/OwnFiles.h"

namespace corvenly::Log {
namespace {

struct State {
    CappedFile file;
    bool verbose = false;
    bool enabled = true;
    int escapedErrors = 0;
    std::vector<std::function<void(Level, std::string_view)>> watchers;
};

State state;

void Emit(Level level, std::string_view text, bool toTerminal) {
    constexpr const char* kNames[] = {"info", "warning", "error"};
    constexpr size_t kLongestLine = 8 * 1024;
    for (const auto& watcher : state.watchers) watcher(level, text);
    const std::string line = fmt::format("{}: {}\n", kNames[int(level)], text.substr(0, kLongestLine));
    state.file.Append(line);
    if (toTerminal) std::fputs(line.c_str(), stderr);
}

}  // namespace

void Write(Level level, fmt::string_view format, fmt::format_args args) {
    if (state.enabled) Emit(level, fmt::vformat(format, args), state.verbose);
}

void SetEnabled(bool enabled) {
    state.enabled = enabled;
}

bool enabled() {
    return state.enabled;
}

void Report(std::string_view line) {
    Emit(Level::Error, line, true);
}

void ReportEscaped(std::string_view notice) {
    ++state.escapedErrors;
    try {
        throw;
    } catch (const std::exception& error) {
        Report(fmt::format("{}: {}", notice, error.what()));
    } catch (...) {
        Report(fmt::format("{}: unknown error", notice));
    }
}

int escapedErrors() {
    return state.escapedErrors;
}

void Watch(std::function<void(Level, std::string_view)> watcher) {
    state.watchers.push_back(std::move(watcher));
}

void Open(const std::filesystem::path& folder, bool verbose) {
    state.file.Close();
    state.verbose = verbose;
    state.enabled = true;
    state.escapedErrors = 0;
    state.watchers.clear();
    if (folder.empty()) return;
    // A folder that cannot be written only costs the log; the game checks at start that it can save.
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    const std::filesystem::path path = folder / "corvenly.log";
    if (!state.file.Open(path, kFileCap) && std::filesystem::is_directory(folder, ignored))
        Report(fmt::format("The log {} cannot be written ({}), so this run keeps no log", path.string(),
                           state.file.problem()));
}

void Close() {
    state.file.Close();
    state.watchers.clear();
}

void Flush() {
    state.file.Flush();
}

}  // namespace corvenly::Log

#if defined(__SANITIZE_ADDRESS__)
/// The leak checker lists the leaks that it was told to overlook on the error stream, where they would read as the
/// program's own lines.
///
/// It is also told to keep no record of its own of the blocks of thread-local storage that libraries loaded at run time
/// get (intercept_tls_get_addr=0). To learn a new block's size, that record takes a block that starts 16 bytes past a
/// page boundary for the layout of an old C library and reads the 16 bytes before it as the block's size and start.
/// Today's C library takes these blocks from malloc, so those 16 bytes are the sanitizer's own header of a heap block:
/// the 24-byte block of the display driver's compiler, landing there, was recorded as starting at the id of the stack
/// that allocated it, a few thousand, and the checker's tracer faulted on that address at exit. Nothing is scanned
/// less without the record: the C library's loader allocates these blocks, and the checker already takes every block
/// that the loader allocated as reachable and scans what it holds.
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0:intercept_tls_get_addr=0";
}
#endif
