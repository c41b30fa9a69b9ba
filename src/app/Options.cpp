#include "app/Options.h"

#include <fmt/core.h>

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <csignal>
#include <cstdlib>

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

}  // namespace

int RunProgram(Program program, int argc, char** argv, const std::function<int(GameSettings)>& run) {
    const bool playtest = program == Program::Playtest;
    const char* name = playtest ? "playtest" : "corvenly";
    GameSettings settings;
    std::string mode = "target";
    std::string dataDir;

    CLI::App options(playtest ? "Plays Corvenly without a window, by commands on standard input."
                              : "Corvenly: a shooting gallery, a cannon arena and an endless flight.",
                     name);
    options.add_option("--mode", mode, "The main scene")->check(CLI::IsMember({"target", "ball", "plane"}));
    options.add_option("--data-dir", dataDir, "The folder of the save and the log")->required(playtest);
    if (playtest) options.add_option("--seed", settings.engine.seed, "The random seed");
    options.add_option("--link", settings.sdk.link, "The link that the game is opened with");
    options.add_option("--log-server", settings.sdk.logServer, "The address that analytics records are posted to");
    options.add_option("--store-url", settings.sdk.storeUrl, "The store that the rate prompt opens");
    options.add_flag("--offline", settings.engine.offline, "Play as if there were no network");
    options.add_flag("--verbose", settings.engine.verbose, "Show the game's log on the terminal");

    // Past a limit on file size a write should fail, to be reported like a full disk, rather than end the game.
    std::signal(SIGXFSZ, SIG_IGN);
    try {
        options.parse(argc, argv);
        settings.mode = ParseEnum<GameMode>(mode).value();
        settings.engine.dataDir = dataDir.empty() ? UserDataFolder() : std::filesystem::absolute(dataDir);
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
