#include "app/Options.h"

#include <fmt/ranges.h>

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <algorithm>
#include <cctype>
#include <charconv>
#include <csignal>
#include <cstdlib>
#include <limits>
#include <optional>

#include "engine/platform/Http.h"
#include "engine/platform/Locale.h"
#include "engine/platform/Log.h"
#include "framework/save/DataFolder.h"

namespace corvenly {
namespace {

std::filesystem::path UserDataFolder() {
    namespace fs = std::filesystem;
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data && fs::path(data).is_absolute()) return fs::path(data) / "corvenly";
    const char* home = std::getenv("HOME");
    if (!home || !*home) throw std::runtime_error("there is no home folder; name a data folder with --data-dir");
    // A quoted ~ or a relative name would make the folder under the working one, as `--data-dir` would.
    if (!fs::path(home).is_absolute())
        throw std::runtime_error(
            fmt::format("the home folder {:?} is not a whole path from /; name a data folder with --data-dir", home));
    return fs::path(home) / ".local/share/corvenly";
}

/// The first control character, such as the line end that a name read from a file keeps.
std::optional<char> ControlCharacter(std::string_view text) {
    const auto found = std::ranges::find_if(text, [](char c) { return uint8_t(c) < 0x20 || c == 0x7f; });
    return found == text.end() ? std::nullopt : std::optional<char>(*found);
}

std::string WithoutControlCharacters(std::string_view value) {
    const std::optional<char> control = ControlCharacter(value);
    return control ? fmt::format("{:?} holds a control character (code {})", value, int(*control)) : "";
}

/// Refuses what a script would pass by mistake, such as an unset variable or a name read with its line end, rather
/// than fall back on the player's own folder or make a folder that no one meant.
std::string FolderName(const std::string& value) {
    if (value.empty()) return "an empty name is not a folder";
    const std::string control = WithoutControlCharacters(value);
    if (!control.empty()) return control + ", which no folder of the game's is named with";
    // A quoted ~ reaches the game as it is, and would make a folder of that name beside the working one.
    std::error_code unknown;
    if (value.starts_with('~') && !std::filesystem::exists(std::filesystem::symlink_status(value, unknown)))
        return fmt::format("{:?} starts with a ~ that was not made the home folder; give the whole path", value);
    return "";
}

/// A link is one line of a few kilobytes; the record keeps the last one and the log server is told of it.
std::string LinkText(const std::string& value) {
    constexpr size_t kLongestLink = 2048;
    if (value.size() > kLongestLink)
        return fmt::format("a link of {} bytes is longer than the {} that a link may be", value.size(), kLongestLink);
    return WithoutControlCharacters(value);
}

/// An address on the web, http or https, or nothing for none: any other scheme would have the game post to, or the
/// desktop open, something that is not a web page.
std::string WebAddress(const std::string& value) {
    if (value.empty()) return "";
    if (const std::string control = WithoutControlCharacters(value); !control.empty()) return control;
    std::string scheme = value.substr(0, value.find("://"));
    std::ranges::transform(scheme, scheme.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    const size_t host = scheme.size() + 3;
    if ((scheme != "http" && scheme != "https") || host >= value.size() || value[host] == '/' || value[host] == ' ')
        return fmt::format("{:?} is not a web address that starts with http:// or https:// and a host", value);
    if (const std::optional<std::string> fault = AddressFault(value))
        return fmt::format("{:?} is not a web address: {}", value, *fault);
    return "";
}

/// The whole of the text as a number that a seed can hold, or nothing.
std::optional<uint64_t> ParseSeed(std::string_view text) {
    uint64_t seed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return seed;
}

/// Names the words that no option took, in the order they were given: the options library's own error lists them
/// backwards.
CLI::ExtrasError Unexpected(const std::vector<std::string>& words) {
    return CLI::ExtrasError(fmt::format("The following {} not expected: {}",
                                        words.size() > 1 ? "arguments were" : "argument was", fmt::join(words, " ")),
                            CLI::ExitCodes::ExtrasError);
}

}  // namespace

int RunProgram(Program program, int argc, char** argv, const std::function<int(GameSettings)>& run) {
    const bool playtest = program == Program::Playtest;
    const char* name = playtest ? "playtest" : "corvenly";
    GameSettings settings;
    std::string mode = "target";
    std::string dataDir;
    std::optional<std::string> seed;

    DropUnreadableLocale();
    CLI::App options(playtest ? "Plays Corvenly without a window, by commands on standard input."
                              : "Corvenly: a shooting gallery, a cannon arena and an endless flight.",
                     name);
    options.add_option("--mode", mode, "The main scene")->check(CLI::IsMember({"target", "ball", "plane"}));
    options.add_option("--data-dir", dataDir, "The folder of the save and the log")
        ->required(playtest)
        ->expected(1)
        ->check(FolderName);
    if (playtest) options.add_option("--seed", seed, "The random seed, a whole number from 0 to 2^64 - 1");
    options.add_option("--link", settings.sdk.link, "The link that the game is opened with")->check(LinkText);
    options.add_option("--log-server", settings.sdk.logServer, "The address that analytics records are posted to")
        ->check(WebAddress);
    options.add_option("--store-url", settings.sdk.storeUrl, "The store that the rate prompt opens")->check(WebAddress);
    options.add_flag("--offline", settings.engine.offline, "Play as if there were no network");
    options.add_flag("--verbose", settings.engine.verbose, "Show the game's log on the terminal");
    options.allow_extras();

    // Past a limit on file size a write should fail, to be reported like a full disk, rather than end the game.
    std::signal(SIGXFSZ, SIG_IGN);
    // So should one to a pipe whose reader has gone, such as the driver's answers into `head`, rather than end the run
    // without its quit.
    std::signal(SIGPIPE, SIG_IGN);
    try {
        options.parse(argc, argv);
        if (!options.remaining().empty()) throw Unexpected(options.remaining());
        if (seed) {
            const std::optional<uint64_t> number = ParseSeed(*seed);
            if (!number)
                throw CLI::ValidationError("--seed", fmt::format("{:?} is not a whole number from 0 to {}", *seed,
                                                                 std::numeric_limits<uint64_t>::max()));
            settings.engine.seed = *number;
        }
        settings.mode = ParseEnum<GameMode>(mode).value();
        settings.engine.dataDir = dataDir.empty() ? UserDataFolder() : std::filesystem::absolute(dataDir);
        // The environment names the player's own folder, and is held to what the option is.
        if (const std::string control = WithoutControlCharacters(settings.engine.dataDir.string()); !control.empty())
            throw std::runtime_error(fmt::format("the data folder {}; name one with --data-dir", control));
        CheckDataFolder(settings.engine.dataDir);
        return run(std::move(settings));
    } catch (const CLI::Success& help) {
        return options.exit(help);
    } catch (const CLI::ParseError& error) {
        Log::Say(fmt::format("{}: {} (see --help)", name, error.what()));
        return 2;
    } catch (const std::exception& error) {
        Log::Say(fmt::format("{}: {}", name, error.what()));
        return 1;
    }
}

}  // namespace corvenly
