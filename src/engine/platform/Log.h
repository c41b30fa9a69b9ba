#pragma once

#include <fmt/core.h>

#include <filesystem>
#include <functional>
#include <string_view>

/// The game's lines go to a size-capped file in the data folder, and to the terminal when verbose. Main thread only.
namespace corvenly::Log {

enum class Level { Info, Warning, Error };

/// The log and its one predecessor each stay below this many bytes.
inline constexpr size_t kFileCap = 512 * 1024;

void Write(Level level, fmt::string_view format, fmt::format_args args);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, format, fmt::make_format_args(args...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, format, fmt::make_format_args(args...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, format, fmt::make_format_args(args...));
}

/// The game's switch for the three above; on at the start of a run.
void SetEnabled(bool enabled);
bool enabled();

/// Something the player must know: reaches the file and the terminal whatever the switch says.
void Report(std::string_view line, Level level = Level::Error);

/// The text with every control character, and every byte that is not part of UTF-8 text, written as an escape
/// (`\n`, `\x1b`, `\xff`), as `{:?}` writes them. Every line that reaches the terminal or the log passes through it, so
/// that text from outside (the record, options, links, tables, answers of servers) can neither steer the terminal nor
/// break a line.
std::string Escaped(std::string_view text);
/// One line on the terminal alone, escaped: for what is said while no run is open.
void Say(std::string_view line);

/// Reports and counts the error being handled, which escaped from `notice`. Call inside a `catch`.
void ReportEscaped(std::string_view notice);
/// Escaped errors since the run began; still readable after it has ended.
int escapedErrors();

/// Lets a test see every line written from now to the end of the run.
void Watch(std::function<void(Level, std::string_view)> watcher);

/// Called by the engine at the start and the end of a run, and after each frame.
void Open(const std::filesystem::path& folder, bool verbose);
void Close();
void Flush();

}  // namespace corvenly::Log

namespace corvenly {

/// Runs one notice into game code; an error that escapes it is logged, counted and goes no further.
template <class Action>
void Guarded(std::string_view notice, Action&& action) {
    try {
        action();
    } catch (...) {
        Log::ReportEscaped(notice);
    }
}

}  // namespace corvenly
