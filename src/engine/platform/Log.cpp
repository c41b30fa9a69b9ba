#include "engine/platform/Log.h"

#include <cstdio>
#include <fstream>
#include <vector>

namespace corvenly::Log {
namespace {

struct State {
    std::filesystem::path path;
    std::ofstream file;
    size_t size = 0;
    bool unflushed = false;
    bool verbose = false;
    bool enabled = true;
    int escapedErrors = 0;
    std::vector<std::function<void(Level, std::string_view)>> watchers;
};

State state;

void OpenFile() {
    std::error_code missing;
    state.size = std::filesystem::file_size(state.path, missing);
    if (missing) state.size = 0;
    state.file.open(state.path, std::ios::app);
}

void Append(std::string_view line) {
    if (!state.file.is_open()) return;
    if (state.size + line.size() > kFileCap) {
        state.file.close();
        std::error_code failed;
        std::filesystem::rename(state.path, state.path.string() + ".old", failed);
        if (failed) return;
        OpenFile();
    }
    state.file << line;
    state.size += line.size();
    state.unflushed = true;
}

void Emit(Level level, std::string_view text, bool toTerminal) {
    constexpr const char* kNames[] = {"info", "warning", "error"};
    constexpr size_t kLongestLine = 8 * 1024;
    for (const auto& watcher : state.watchers) watcher(level, text);
    const std::string line = fmt::format("{}: {}\n", kNames[int(level)], text.substr(0, kLongestLine));
    Append(line);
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
    state = {};
    state.verbose = verbose;
    if (folder.empty()) return;
    // A folder that cannot be written only costs the log; saving reports it.
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    state.path = folder / "corvenly.log";
    OpenFile();
}

void Close() {
    state.file.close();
    state.watchers.clear();
}

void Flush() {
    if (std::exchange(state.unflushed, false)) state.file.flush();
}

}  // namespace corvenly::Log

#if defined(__SANITIZE_ADDRESS__)
/// The leak checker lists the leaks that it was told to overlook on the error stream, where they would read as the
/// program's own lines.
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
#endif
