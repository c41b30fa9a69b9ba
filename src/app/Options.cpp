#include "app/Options.h"

#include <fmt/core.h>

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <charconv>
#include <csignal>
#include <cstdlib>
#include <limits>
#include <optional>

#include "framework/save/DataFolder.h"

namespace corvenly {
namespace {

std::filesystem::path UserDataFolder() {
    namespace fs = std::filesystem;
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data && fs::path(data).is_absolute()) return fs::path(data) / "corvenly";
    const char* home = std::getenv("HOME");
    if (!home || !*home) throw std::runtime_error("there is no home folder; name a data folder with --data-dir");
    return fs::path(home) / ".local/share/corvenly";
}

/// Refuses what a script would pass by mistake, such as an unset variable, rather than fall back on the player's own
/// folder.
std::string NotEmpty(const std::string& value) {
    return value.empty() ? "an empty name is not a folder" : "";
}

/// The whole of the text as a number that a seed can hold, or nothing.
std::optional<uint64_t> ParseSeed(std::string_view text) {
    uint64_t seed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return seed;
}

}  // namespace

int RunProgram(Program program, int argc, char** argv, const std::function<int(GameSettings)>& run) {
    const bool playtest = program == Program::Playtest;
    const char* name = playtest ? "playtest" : "corvenly";
    GameSettings settings;
    std::string mode = "target";
    std::string dataDir;
    std::optional<std::string> seed;

    CLI::App options(playtest ? "Plays Corvenly without a window, by commands on standard input."
                              : "Corvenly: a shooting gallery, a cannon arena and an endless flight.",
                     name);
    options.add_option("--mode", mode, "The main scene")->check(CLI::IsMember({"target", "ball", "plane"}));
    options.add_option("--data-dir", dataDir, "The folder of the save and the log")
        ->required(playtest)
        ->check(NotEmpty);
    if (playtest) options.add_option("--seed", seed, "The random seed, a whole number from 0 to 2^64 - 1");
    options.add_option("--link", settings.sdk.link, "The link that the game is opened with");
    options.add_option("--log-server", settings.sdk.logServer, "The address that analytics records are posted to");
    options.add_option("--store-url", settings.sdk.storeUrl, "The store that the rate prompt opens");
    options.add_flag("--offline", settings.engine.offline, "Play as if there were no network");
    options.add_flag("--verbose", settings.engine.verbose, "Show the game's log on the terminal");

    // Past a limit on file size a write should fail, to be reported like a full disk, rather than end the game.
    std::signal(SIGXFSZ, SIG_IGN);
    try {
        options.parse(argc, argv);
        if (seed) {
            const std::optional<uint64_t> number = ParseSeed(*seed);
            if (!number)
                throw CLI::ValidationError("--seed", fmt::format("{:?} is not a whole number from 0 to {}", *seed,
                                                                 std::numeric_limits<uint64_t>::max()));
            settings.engine.seed = *number;
        }
        settings.mode = ParseEnum<GameMode>(mode).value();
        settings.engine.dataDir = dataDir.empty() ? UserDataFolder() : std::filesystem::absolute(dataDir);
        CheckDataFolder(settings.engine.dataDir);
        return run(std::move(settings));
    } catch (const CLI::Success& help) {
        return options.exit(help);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "{}: {} (see --help)\n", name, error.what());
        return 2;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", name, error.what());
        return 1;
    }
}

}  // namespace corvenly
