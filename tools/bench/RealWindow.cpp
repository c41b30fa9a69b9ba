#include "RealWindow.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <optional>

#include "Scenes.h"
#include "app/Game.h"
#include "ballmode/field/SpwanLittleBoll_2D.h"
#include "engine/platform/Files.h"
#include "engine/platform/Window.h"
#include "engine/scene/Prelude.h"
#include "engine/ui/UiQueries.h"
#include "framework/save/SaveData.h"
#include "planemode/Plane.h"
#include "planemode/SpwanSCENE.h"
#include "support/VirtualDisplay.h"
#include "targetmode/state/GameManager.h"
#include "targetmode/weapons/WeaponScript.h"

namespace corvenly::bench {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int kWindowWidth = 540, kWindowHeight = 960;
constexpr int kLaunches = 3;
constexpr float kWarmSeconds = 1, kCountedSeconds = 5;
constexpr double kLaunchTarget = 1, kRateTarget = 60, kMemoryTarget = 200;
/// The window holds the rate by the clock, so a rate this close to it is the rate itself.
constexpr double kRateSlack = 0.5;
constexpr std::string_view kFirstFrameLine = "The first frame is on the screen";
const char* const kScenes[] = {"target", "ball", "plane"};

/// A folder of its own for a game's save and log, gone with this object.
class DataFolder {
public:
    DataFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "corvenly-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a data folder");
        path_ = pattern;
    }
    DataFolder(const DataFolder&) = delete;
    ~DataFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

/// Starts a program with standard input empty. Its output `stream` (1 or 2) goes into `pipeEnd`; without one, its
/// standard output is dropped.
pid_t Spawn(const std::string& program, std::vector<std::string> arguments, int stream, int pipeEnd) {
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    if (pipeEnd >= 0)
        posix_spawn_file_actions_adddup2(&files, pipeEnd, stream);
    else
        posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    arguments.insert(arguments.begin(), program);
    std::vector<char*> words;
    for (std::string& argument : arguments) words.push_back(argument.data());
    words.push_back(nullptr);
    pid_t id = 0;
    const int error = posix_spawnp(&id, words[0], &files, nullptr, words.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (error) throw std::runtime_error("cannot start " + program);
    return id;
}

/// One of the project's programs, one of whose output streams the bench reads line by line.
class Child {
public:
    Child(const std::string& program, std::vector<std::string> arguments, int stream) {
        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
        started_ = Clock::now();
        try {
            id_ = Spawn((ProgramFolder() / program).string(), std::move(arguments), stream, ends[1]);
        } catch (...) {
            close(ends[0]);
            close(ends[1]);
            throw;
        }
        close(ends[1]);
        output_ = ends[0];
    }
    Child(const Child&) = delete;
    ~Child() {
        if (id_) {
            kill(id_, SIGKILL);
            waitpid(id_, nullptr, 0);
        }
        close(output_);
    }

    Clock::time_point started() const { return started_; }

    /// The next line; none at the end of the stream or when the deadline comes first.
    std::optional<std::string> ReadLine(Clock::time_point deadline) {
        for (;;) {
            if (const size_t end = buffer_.find('\n'); end != std::string::npos) {
                std::string line = buffer_.substr(0, end);
                buffer_.erase(0, end + 1);
                return line;
            }
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
            if (left <= 0) return std::nullopt;
            pollfd ready{output_, POLLIN, 0};
            if (poll(&ready, 1, int(left)) <= 0) continue;
            char chunk[4096];
            const ssize_t length = read(output_, chunk, sizeof chunk);
            if (length <= 0) return std::nullopt;
            buffer_.append(chunk, size_t(length));
        }
    }

    struct Ending {
        long peakKilobytes = 0;  ///< the largest resident memory of its life, as its VmHWM gives it
        bool clean = false;      ///< it exited with 0
    };
    /// Asks it to end as a closed window does, reads its output to the end and waits for it. Kills it at the deadline.
    Ending Stop(Clock::time_point deadline) {
        kill(id_, SIGTERM);
        while (ReadLine(deadline)) {
        }
        if (Clock::now() >= deadline) kill(id_, SIGKILL);
        int status = 0;
        rusage usage{};
        wait4(std::exchange(id_, 0), &status, 0, &usage);
        return {usage.ru_maxrss, WIFEXITED(status) && WEXITSTATUS(status) == 0};
    }

private:
    pid_t id_ = 0;
    int output_ = -1;
    Clock::time_point started_;
    std::string buffer_;
};

/// The game's own program, from its start to the log line of its first frame on the screen; then two seconds of the
/// menu, for its memory.
std::optional<double> LaunchSeconds(long& peakKilobytes) {
    const DataFolder folder;
    Child game("corvenly", {"--verbose", "--offline", "--data-dir", folder.path().string()}, STDERR_FILENO);
    std::optional<double> seconds;
    while (const auto line = game.ReadLine(game.started() + 30s)) {
        if (!line->ends_with(kFirstFrameLine)) continue;
        seconds = std::chrono::duration<double>(Clock::now() - game.started()).count();
        break;
    }
    const Clock::time_point menuEnd = Clock::now() + 2s;
    while (game.ReadLine(menuEnd)) {
    }
    const Child::Ending ending = game.Stop(Clock::now() + 10s);
    peakKilobytes = std::max(peakKilobytes, ending.peakKilobytes);
    fmt::print(stderr, "window_launch peak memory {:.2f} MB\n", double(ending.peakKilobytes) / 1024);
    return ending.clean ? seconds : std::nullopt;
}

/// The bench itself in the part of the game, playing one scene.
std::optional<double> SceneRate(const std::string& scene, long& peakKilobytes) {
    Child player("bench", {std::string(kSceneOption), scene}, STDOUT_FILENO);
    std::optional<double> rate;
    while (const auto line = player.ReadLine(player.started() + 120s))
        if (line->starts_with("fps ")) rate = std::stod(line->substr(4));
    const Child::Ending ending = player.Stop(Clock::now() + 10s);
    peakKilobytes = std::max(peakKilobytes, ending.peakKilobytes);
    fmt::print(stderr, "window_{} peak memory {:.2f} MB\n", scene, double(ending.peakKilobytes) / 1024);
    return ending.clean ? rate : std::nullopt;
}

void Print(std::string_view name, std::optional<double> value, std::string_view unit, bool onTarget,
           std::string_view target) {
    if (value)
        fmt::print("{} {:.2f} {}\n", name, *value, unit);
    else
        fmt::print("{} failed\n", name);
    std::fflush(stdout);
    if (value && !onTarget) fmt::print(stderr, "{} misses its target of {}\n", name, target);
}

// The scene's side.

/// Starts xdotool on the X server with the commands, split at spaces.
pid_t StartMouse(const std::string& commands) {
    std::vector<std::string> words;
    for (size_t start = 0; start < commands.size();) {
        const size_t end = std::min(commands.find(' ', start), commands.size());
        if (end > start) words.push_back(commands.substr(start, end - start));
        start = end + 1;
    }
    return Spawn("xdotool", std::move(words), STDOUT_FILENO, -1);
}

void Mouse(const std::string& commands) {
    waitpid(StartMouse(commands), nullptr, 0);
}

/// Clicks a button by its name, as a player would.
void Click(std::string_view name) {
    const TapPoint found = FindTapPoint(name);
    if (!found) throw std::runtime_error(fmt::format("cannot press {}: {}", name, found.problem));
    const glm::ivec2 point = found.point * float(kWindowWidth) / float(kScreenWidth);
    Mouse(fmt::format("mousemove {} {} click 1", point.x, kWindowHeight - point.y));
}

/// Brings its scene to its busiest, then counts the frames of a few seconds and asks the game to end.
class ScenePlayer : public Component {
public:
    GameMode mode = GameMode::target;
    std::optional<double> rate;

private:
    void Start() override { StartRoutine(Play()); }
    void Update() override { ++frames_; }
    void OnDestroy() override {
        if (clicker_) waitpid(clicker_, nullptr, 0);
    }

    Routine Play() {
        Mouse(fmt::format(
            "search --sync --name Corvenly windowmove --sync 0 0 windowsize --sync {} {} windowfocus --sync",
            kWindowWidth, kWindowHeight));
        co_await RealSeconds(1);
        if (mode == GameMode::target) {
            Routine battle = Battle();
            co_await battle;
        } else if (mode == GameMode::ball) {
            Routine field = FullField();
            co_await field;
        } else {
            Routine flight = Flight();
            co_await flight;
        }
        co_await RealSeconds(kWarmSeconds);
        frames_ = 0;
        const Clock::time_point start = Clock::now();
        co_await RealSeconds(kCountedSeconds);
        rate = double(frames_) / std::chrono::duration<double>(Clock::now() - start).count();
        Mouse("mouseup 1");  // the X server outlives this game
        std::raise(SIGTERM);
    }

    /// The busiest level, the gun aimed and held.
    Routine Battle() {
        const GameManager& game = GameManager::Instance();
        while (game.gameState == GameState::Menu) {
            Click("btn_Play");
            co_await RealSeconds(0.5f);
        }
        const auto gunReady = [&game] { return game.gunObj->activeSelf(); };
        co_await Until(gunReady);
        Mouse(fmt::format("mousemove {} {} mousedown 1", kWindowWidth / 2, kWindowHeight / 2));
        const auto aimed = [&game] { return game.script_nowWeapon->fullyAimed(); };
        co_await Until(aimed);
    }

    /// The level with the most pieces, once its start offer is closed, under a shot every second.
    Routine FullField() {
        SpwanLittleBoll_2D::Instance().initBallLevelData = FullestBallRow();
        Click("btn_Play");
        const auto offered = [] { return bool(FindTapPoint("closeStartADPanelButton")); };
        co_await Until(offered);
        co_await RealSeconds(0.5f);
        Click("closeStartADPanelButton");
        const int shots = int(kWarmSeconds + kCountedSeconds) + 1;
        clicker_ = StartMouse(fmt::format("mousemove {} {} click --repeat {} --delay 1000 1", kWindowWidth / 2,
                                          kWindowHeight * 2 / 3, shots));
    }

    /// In the air. From there on the plane flies alone, through whatever it meets.
    Routine Flight() {
        Click("btn_Play");
        const auto flying = [] { return SpwanSCENE::instance && SpwanSCENE::instance->isGameStart; };
        co_await Until(flying);
        Destroy(*SpwanSCENE::instance->flyPlane->GetInChildren<DestroyCheck>());
    }

    int frames_ = 0;
    pid_t clicker_ = 0;
};

}  // namespace

bool ReportRealWindow() {
    const auto missing = [](const char* program) {
        return std::system(fmt::format("command -v {} >/dev/null", program).c_str()) != 0;
    };
    for (const char* program : {"Xvfb", "xdotool"}) {
        if (!missing(program)) continue;
        fmt::print("window skipped: {} is not installed\n", program);
        std::fflush(stdout);
        return true;
    }
    std::optional<VirtualDisplay> server;
    try {
        server.emplace();
    } catch (const std::runtime_error& error) {
        fmt::print("window skipped: {}\n", error.what());
        return true;
    }
    if (server->name == ":") {
        fmt::print("window skipped: the X server did not start\n");
        return true;
    }
    const ScopedVariable display("DISPLAY", server->name.c_str()), video("SDL_VIDEODRIVER", "x11"),
        software("LIBGL_ALWAYS_SOFTWARE", "1");

    long peakKilobytes = 0;
    std::vector<double> launches;
    for (int launch = 0; launch < kLaunches; ++launch)
        if (const auto seconds = LaunchSeconds(peakKilobytes)) launches.push_back(*seconds);
    std::optional<double> launch;
    if (launches.size() == kLaunches) {
        std::ranges::sort(launches);
        launch = launches[kLaunches / 2];
    }
    Print("window_launch", launch, "s", launch < kLaunchTarget, fmt::format("{} s", kLaunchTarget));
    bool played = launch.has_value();
    for (const char* scene : kScenes) {
        const std::optional<double> rate = SceneRate(scene, peakKilobytes);
        Print(fmt::format("window_{}", scene), rate, "fps", rate >= kRateTarget - kRateSlack,
              fmt::format("{} fps", kRateTarget));
        played &= rate.has_value();
    }
    const double megabytes = double(peakKilobytes) / 1024;
    Print("window_memory", megabytes, "MB", megabytes < kMemoryTarget, fmt::format("{} MB", kMemoryTarget));
    return played;
}

int PlayInWindow(std::string_view scene) {
    const std::optional<GameMode> mode = ParseEnum<GameMode>(scene);
    if (!mode) {
        fmt::print(stderr, "bench: there is no scene '{}'\n", scene);
        return 2;
    }
    const DataFolder folder;
    Window window("Corvenly");
    // As the game itself starts, but on a fixed seed.
    GameSettings settings{.mode = *mode, .engine = {.dataDir = folder.path(), .sound = true}};
    if (mode == GameMode::target)
        settings.beforeScene = [] { SaveData::Instance().completeLevel = BusiestLevel() - 1; };
    Game game(settings);
    GameObject& seat = GameObject::Create("Bench");
    seat.SurviveLoads();
    ScenePlayer& player = seat.Add<ScenePlayer>();
    player.mode = *mode;
    window.Run(game.engine());
    if (!player.rate) return 1;
    fmt::print("fps {:.3f}\n", *player.rate);
    return Log::escapedErrors() == 0 ? 0 : 1;
}

}  // namespace corvenly::bench
