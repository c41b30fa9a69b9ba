#include "engine/platform/Log.h"

#include <glib.h>

#include <cstdio>
#include <vector>

#include "engine/platform/OwnFiles.h"

namespace corvenly::Log {
namespace {

struct State {
    CappedFile file;
    std::filesystem::path path;  ///< of the file
    bool verbose = false;
    bool enabled = true;
    int escapedErrors = 0;
    std::vector<std::function<void(Level, std::string_view)>> watchers;
};

State state;

constexpr const char* kNames[] = {"info", "warning", "error"};

/// Says once on the terminal that the log went out of the game's hands in the middle of the run.
void NoteLost(bool wasOpen) {
    if (wasOpen && !state.file.isOpen())
        Say(fmt::format("{}: The log {} can no longer be written ({}), so this run writes no more to it",
                        kNames[int(Level::Error)], state.path.string(), state.file.problem()));
}

void Emit(Level level, std::string_view text, bool toTerminal) {
    constexpr size_t kLongestLine = 8 * 1024;
    for (const auto& watcher : state.watchers) watcher(level, text);
    size_t length = std::min(text.size(), kLongestLine);
    // Cut between characters.
    while (length < text.size() && length > 0 && (uint8_t(text[length]) & 0xC0) == 0x80) --length;
    const std::string line = fmt::format("{}: {}\n", kNames[int(level)], Escaped(text.substr(0, length)));
    const bool wasOpen = state.file.isOpen();
    state.file.Append(line);
    NoteLost(wasOpen);
    if (toTerminal) std::fputs(line.c_str(), stderr);
}

}  // namespace

void Write(Level level, fmt::string_view format, fmt::format_args args) {
    if (state.enabled) Emit(level, fmt::vformat(format, args), state.verbose);
}

std::string Escaped(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (size_t at = 0; at < text.size();) {
        const auto byte = uint8_t(text[at]);
        const gunichar character = byte < 0x80 ? byte : g_utf8_get_char_validated(&text[at], gssize(text.size() - at));
        const bool broken = character == gunichar(-1) || character == gunichar(-2);
        const size_t length = broken ? 1 : size_t(g_utf8_skip[byte]);
        // The controls of the terminal, among them the second set (U+0080 to U+009F) that some take as escapes.
        if (broken || character < 0x20 || (character >= 0x7F && character < 0xA0)) {
            constexpr std::string_view kNamed[] = {"\\n", "\\r", "\\t"};
            const size_t named = std::string_view("\n\r\t").find(char(character));
            escaped += !broken && named != std::string_view::npos ? std::string(kNamed[named])
                                                                  : fmt::format("\\x{:02x}", broken ? byte : character);
        } else {
            escaped.append(text.substr(at, length));
        }
        at += length;
    }
    return escaped;
}

void Say(std::string_view line) {
    std::fputs((Escaped(line) + "\n").c_str(), stderr);
}

void SetEnabled(bool enabled) {
    state.enabled = enabled;
}

bool enabled() {
    return state.enabled;
}

void Report(std::string_view line, Level level) {
    Emit(level, line, true);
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
    const std::filesystem::path& path = state.path = folder / "corvenly.log";
    if (!state.file.Open(path, kFileCap) && std::filesystem::is_directory(folder, ignored))
        Report(fmt::format("The log {} cannot be written ({}), so this run keeps no log", path.string(),
                           state.file.problem()));
}

void Close() {
    state.file.Close();
    state.watchers.clear();
}

void Flush() {
    const bool wasOpen = state.file.isOpen();
    state.file.Flush();
    NoteLost(wasOpen);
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
