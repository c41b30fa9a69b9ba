#include "RealWindow.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <thread>

#include "FillYardstick.h"
#include "Scenes.h"
#include "app/Game.h"
#include "ballmode/field/SpwanLittleBoll_2D.h"
#include "core/state/GameManager.h"
#include "engine/platform/Files.h"
#include "engine/platform/Window.h"
#include "engine/scene/Prelude.h"
#include "engine/ui/UiQueries.h"
#include "framework/save/SaveData.h"
#include "planemode/Plane.h"
#include "planemode/SpwanSCENE.h"
#include "support/Process.h"
#include "support/VirtualDisplay.h"
#include "targetmode/weapons/WeaponScript.h"

namespace corvenly::bench {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int kLaunches = 3;
constexpr float kWarmSeconds = 1;
/// Seconds of play past which the merge cannon goes on to the levels after the first.
constexpr float kOneLevel = 60;
/// A drawn frame is averaged over this many, as fast as they come.
constexpr int kDrawnFrames = 300;
/// Shots at the ball field while drawn frames are counted: more than the slowest frames need.
constexpr int kDrawnShots = 120;
constexpr double kLaunchTarget = 1, kRateTarget = 60;
/// Unlike the times, the memory hardly depends on the machine's load, so it is a bound.
constexpr double kMemoryBound = 150;
/// The window holds the rate by the clock, so a rate this close to it is the rate itself.
constexpr double kRateSlack = 0.5;
constexpr std::string_view kFirstFrameLine = "The first frame is on the screen";
const char* const kScenes[] = {"target", "ball", "plane"};
/// The window that the game opens on a desktop of 1440 pixels or more in height, and a full-HD one.
constexpr glm::ivec2 kOpening{720, 1280}, kFullHd{1080, 1920};
/// Processor time, in cores, that the opening page may take at the target rate: with the game's choice of rasteriser
/// threads, and with one.
constexpr double kMenuCores = 1, kMenuCoresOnOneThread = 0.5;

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

/// A sound card for the games played while this lives, as a player's machine has, though this one may have none: the
/// sound layer's own, which writes to nothing. What the game holds for its sounds is then counted with the rest.
class SoundCard {
    ScopedVariable driver_{"SDL_AUDIODRIVER", "disk"}, file_{"SDL_DISKAUDIOFILE", "/dev/null"};
};

/// Asks a program to end as a closed window does and waits for it, killing it at the deadline. True when it exited
/// with 0.
bool Stop(Process& program, Clock::time_point deadline, long& peakKilobytes) {
    program.Signal(SIGTERM);
    const bool clean = program.Wait(deadline) == 0;
    peakKilobytes = std::max(peakKilobytes, program.peakKilobytes());
    return clean;
}

/// The game's own program, from its start to the log line of its first frame on the screen; then two seconds of the
/// menu, for its memory.
std::optional<double> LaunchSeconds(long& peakKilobytes) {
    const DataFolder folder;
    const SoundCard sound;
    Process game("corvenly", {"--verbose", "--offline", "--data-dir", folder.path().string()});
    std::optional<double> seconds;
    while (const auto line = game.NextLine(Process::Stream::err, game.started() + 30s)) {
        if (!line->ends_with(kFirstFrameLine)) continue;
        seconds = std::chrono::duration<double>(Clock::now() - game.started()).count();
        break;
    }
    std::this_thread::sleep_for(2s);
    long peak = 0;
    const bool clean = Stop(game, Clock::now() + 10s, peak);
    peakKilobytes = std::max(peakKilobytes, peak);
    fmt::print(stderr, "window_launch peak memory {:.2f} MB\n", double(peak) / 1024);
    return clean ? seconds : std::nullopt;
}

/// The figures that a scene's player prints, each a name and a number on a line of its own.
using Figures = std::map<std::string, double, std::less<>>;

/// The bench itself in the part of the game, playing one scene, and the figures it prints; none when it failed or
/// took longer than `longest`.
std::optional<Figures> PlayedFigures(const std::string& scene, std::vector<std::string> options, long& peakKilobytes,
                                     Clock::duration longest = 300s) {
    options.insert(options.begin(), {std::string(kSceneOption), scene});
    const SoundCard sound;
    Process player("bench", std::move(options));
    Figures figures;
    while (const auto line = player.NextLine(Process::Stream::out, player.started() + longest)) {
        const size_t space = line->find(' ');
        if (space != std::string::npos) figures[line->substr(0, space)] = std::stod(line->substr(space + 1));
    }
    long peak = 0;
    const bool clean = Stop(player, Clock::now() + 10s, peak);
    peakKilobytes = std::max(peakKilobytes, peak);
    fmt::print(stderr, "window_{} peak memory {:.2f} MB\n", scene, double(peak) / 1024);
    for (const std::string& line : player.errors())
        if (!clean || line.starts_with("a drawn frame")) fmt::print(stderr, "{}\n", line);
    if (!clean) return std::nullopt;
    return figures;
}

/// The one figure of that name.
std::optional<double> PlayedFigure(const std::string& scene, std::vector<std::string> options, std::string_view key,
                                   long& peakKilobytes, Clock::duration longest = 300s) {
    const std::optional<Figures> figures = PlayedFigures(scene, std::move(options), peakKilobytes, longest);
    if (!figures) return std::nullopt;
    const auto found = figures->find(key);
    return found == figures->end() ? std::nullopt : std::optional(found->second);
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
std::unique_ptr<Process> StartMouse(const std::string& commands) {
    std::vector<std::string> words;
    for (size_t start = 0; start < commands.size();) {
        const size_t end = std::min(commands.find(' ', start), commands.size());
        if (end > start) words.push_back(commands.substr(start, end - start));
        start = end + 1;
    }
    return std::make_unique<Process>("xdotool", std::move(words), Process::Options{.fromPath = true});
}

void Mouse(const std::string& commands) {
    StartMouse(commands)->Wait();
}

double ProcessorSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

/// The time that the software rasteriser's threads have run, which a drawn frame waits for when they are the busiest.
double RasterSeconds() {
    double total = 0;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream comm(task.path() / "comm");
        std::string name;
        std::getline(comm, name);
        if (!name.starts_with("llvmpipe")) continue;
        std::ifstream stat(task.path() / "schedstat");
        double ns = 0;
        stat >> ns;
        total += ns * 1e-9;
    }
    return total;
}

/// Clicks a button by its name, as a player would.
void Click(std::string_view name, glm::ivec2 window) {
    const TapPoint found = FindTapPoint(name);
    if (!found) throw std::runtime_error(fmt::format("cannot press {}: {}", name, found.problem));
    const glm::ivec2 point = found.point * float(window.x) / float(kScreenWidth);
    Mouse(fmt::format("mousemove {} {} click 1", point.x, window.y - point.y));
}

/// Brings its scene to its busiest, then counts the frames of a few seconds and asks the game to end.
class ScenePlayer : public Component {
public:
    GameMode mode = GameMode::target;
    bool drawn = false;            ///< measures the drawn frame, unpaced, instead of the rate
    glm::ivec2 window{540, 960};   ///< in pixels
    std::optional<double> figure;  ///< frames a second, or seconds a drawn frame
    double fill = 0;               ///< with `drawn`, the drawing yardstick's seconds, measured after the frames
    double cores = 0;              ///< the processor time of all threads over the wall time while counting
    bool menu = false;             ///< stays on the opening page of the mode
    float seconds = 5;             ///< of play counted, unless `drawn`
    bool ad = false;               ///< the merge cannon's start offer is taken through the ad stand-in

private:
    void Start() override { StartRoutine(Play()); }
    void Update() override { ++frames_; }
    /// The shots still to come are dropped: over ten minutes the clicker falls seconds behind its delays, and waiting
    /// for it outlasted the time that the game is given to end.
    void OnDestroy() override {
        if (!clicker_) return;
        clicker_.reset();
        Mouse("mouseup 1");
    }

    Routine Play() {
        Mouse(fmt::format(
            "search --sync --name Corvenly windowmove --sync 0 0 windowsize --sync {} {} windowfocus --sync", window.x,
            window.y));
        co_await RealSeconds(1);
        if (menu) {
            // The opening page as it is, where only the fairground moves.
        } else if (mode == GameMode::target) {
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
        const double processorStart = ProcessorSeconds();
        const double rasterStart = RasterSeconds();
        if (drawn) {
            const auto counted = [this] { return frames_ >= kDrawnFrames; };
            co_await Until(counted);
        } else {
            co_await RealSeconds(seconds);
        }
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        figure = drawn ? seconds / frames_ : frames_ / seconds;
        cores = (ProcessorSeconds() - processorStart) / seconds;
        if (drawn) {
            fill = FillSeconds();
            fmt::print(stderr,
                       "a drawn frame takes {:.2f} ms, and {:.2f} ms of processor time in all threads, {:.2f} ms of "
                       "it in the rasteriser's\n",
                       seconds * 1000 / frames_, (ProcessorSeconds() - processorStart) * 1000 / frames_,
                       (RasterSeconds() - rasterStart) * 1000 / frames_);
        }
        Mouse("mouseup 1");  // the X server outlives this game
        std::raise(SIGTERM);
    }

    /// The busiest level, the gun aimed and held.
    Routine Battle() {
        const GameManager& game = GameManager::Instance();
        while (game.gameState == GameState::Menu) {
            Click("btn_Play", window);
            co_await RealSeconds(0.5f);
        }
        const auto gunReady = [&game] { return game.gunObj->activeSelf(); };
        co_await Until(gunReady);
        Mouse(fmt::format("mousemove {} {} mousedown 1", window.x / 2, window.y / 2));
        const auto aimed = [&game] { return game.script_nowWeapon->fullyAimed(); };
        co_await Until(aimed);
    }

    /// The level with the most pieces, once its start offer is closed, under a shot every second.
    Routine FullField() {
        SpwanLittleBoll_2D::Instance().initBallLevelData = FullestBallRow();
        Click("btn_Play", window);
        const auto offered = [] { return bool(FindTapPoint("closeStartADPanelButton")); };
        co_await Until(offered);
        co_await RealSeconds(0.5f);
        if (ad) {
            // The first bonus, paid by the ad stand-in, which the player closes once it lets them.
            Click("GetZHAYAOButton", window);
            const auto closable = [] { return bool(FindTapPoint("btn_CloseAd")); };
            co_await Until(closable);
            Click("btn_CloseAd", window);
            co_await RealSeconds(0.5f);
        }
        if (FindTapPoint("closeStartADPanelButton")) Click("closeStartADPanelButton", window);
        const int shots = drawn ? kDrawnShots : int(kWarmSeconds + seconds) + 1;
        clicker_ = StartMouse(
            fmt::format("mousemove {} {} click --repeat {} --delay 1000 1", window.x / 2, window.y * 2 / 3, shots));
        if (seconds > kOneLevel) StartRoutine(NextLevels());
    }

    /// Past a level's worth of time, play goes on as a player's would: the level's result collected or given up, an ad
    /// closed once it lets them, the offers declined and the next level started. The clicker shoots where the pointer
    /// is, so it goes back there.
    Routine NextLevels() {
        for (;;) {
            co_await RealSeconds(1);
            for (const char* button : {"btn_CloseAd", "btn_Get", "btn_No", "closeStartADPanelButton", "btn_Play"})
                if (FindTapPoint(button)) {
                    Click(button, window);
                    Mouse(fmt::format("mousemove {} {}", window.x / 2, window.y * 2 / 3));
                    break;
                }
        }
    }

    /// In the air. From there on the plane flies alone, through whatever it meets.
    Routine Flight() {
        Click("btn_Play", window);
        const auto flying = [] { return SpwanSCENE::instance && SpwanSCENE::instance->isGameStart; };
        co_await Until(flying);
        Destroy(*SpwanSCENE::instance->flyPlane->GetInChildren<DestroyCheck>());
    }

    int frames_ = 0;
    std::unique_ptr<Process> clicker_;
};

/// The opening page at 60 frames a second, in the window that the game opens on a desktop 1920 high and in a
/// 1080x1920 one, with the game's own choice of rasteriser threads and with one: "window_menu_720 60.00 fps 0.95
/// cores". Then the game's launch on a 2560x1440 desktop, for its memory. False when one could not be played.
bool ReportLargeWindows(long& peakKilobytes) {
    bool played = true;
    {
        const VirtualDisplay server(ScreenFor(kFullHd));
        const ScopedVariable display("DISPLAY", server.name.c_str());
        for (const bool oneThread : {false, true}) {
            const ScopedVariable threads("LP_NUM_THREADS", oneThread ? "1" : nullptr);
            for (const glm::ivec2 size : {kOpening, kFullHd}) {
                const std::string name = fmt::format("window_menu_{}{}", size.x, oneThread ? "_one_thread" : "");
                const std::optional<Figures> figures =
                    PlayedFigures(std::string(kMenuScene), {std::string(kSizeOption), SizeText(size)}, peakKilobytes);
                played &= figures && figures->contains("fps");
                if (!figures || !figures->contains("fps")) {
                    fmt::print("{} failed\n", name);
                    continue;
                }
                const double rate = figures->at("fps"), cores = figures->at("cores");
                const double mostCores = oneThread ? kMenuCoresOnOneThread : kMenuCores;
                fmt::print("{} {:.2f} fps {:.2f} cores\n", name, rate, cores);
                std::fflush(stdout);
                if (rate < kRateTarget - kRateSlack || cores > mostCores)
                    fmt::print(stderr, "{} misses its target of {} fps under {} cores\n", name, kRateTarget, mostCores);
            }
        }
    }
    const VirtualDisplay desktop("2560x1440x24");
    const ScopedVariable display("DISPLAY", desktop.name.c_str());
    long peak = 0;
    played &= LaunchSeconds(peak).has_value();
    peakKilobytes = std::max(peakKilobytes, peak);
    Print("window_memory_desktop", double(peak) / 1024, "MB", double(peak) / 1024 <= kMemoryBound,
          fmt::format("{} MB", kMemoryBound));
    return played;
}

}  // namespace

std::string SizeText(glm::ivec2 size) {
    return fmt::format("{}x{}", size.x, size.y);
}

std::optional<glm::ivec2> ParseSize(std::string_view text) {
    glm::ivec2 size;
    if (std::sscanf(std::string(text).c_str(), "%dx%d", &size.x, &size.y) != 2 || size.x <= 0 || size.y <= 0)
        return std::nullopt;
    return size;
}

std::string ScreenFor(glm::ivec2 window) {
    return fmt::format("{}x{}x24", std::max(window.x, 1280), std::max(window.y, 1080));
}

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
        const std::optional<double> rate = PlayedFigure(scene, {}, "fps", peakKilobytes);
        Print(fmt::format("window_{}", scene), rate, "fps", rate >= kRateTarget - kRateSlack,
              fmt::format("{} fps", kRateTarget));
        played &= rate.has_value();
    }
    played &= ReportLargeWindows(peakKilobytes);
    const double megabytes = double(peakKilobytes) / 1024;
    Print("window_memory", megabytes, "MB", megabytes <= kMemoryBound, fmt::format("{} MB", kMemoryBound));

    // For the record, what a machine without a graphics card would pay if the game took it for one: the path of a
    // card, with its multisampling, on the software rasteriser. Neither the rates nor the memory have a bound here.
    const ScopedVariable card("CORVENLY_DRAWING", "card");
    long cardKilobytes = 0;
    for (const char* scene : kScenes) {
        const std::optional<double> rate = PlayedFigure(scene, {}, "fps", cardKilobytes);
        Print(fmt::format("window_card_{}", scene), rate, "fps", true, "");
        played &= rate.has_value();
    }
    Print("window_card_memory", double(cardKilobytes) / 1024, "MB", true, "");
    return played && megabytes <= kMemoryBound;
}

namespace {

struct LongMemoryCase {
    std::string name;
    const char* scene;
    int seconds;
    bool ad;
};

const std::vector<LongMemoryCase>& LongMemoryTable() {
    static const std::vector<LongMemoryCase> table{
        {"window_memory_ball_minute", "ball", 60, true},
        {"window_memory_target_ten_minutes", "target", 600, false},
        {"window_memory_ball_ten_minutes", "ball", 600, false},
        {"window_memory_plane_ten_minutes", "plane", 600, false},
    };
    return table;
}

}  // namespace

const std::vector<std::string>& LongMemoryCases() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const LongMemoryCase& entry : LongMemoryTable()) all.push_back(entry.name);
        return all;
    }();
    return names;
}

bool ReportLongMemory(std::string_view name) {
    const auto found = std::ranges::find(LongMemoryTable(), name, &LongMemoryCase::name);
    if (found == LongMemoryTable().end()) return false;
    for (const char* program : {"Xvfb", "xdotool"})
        if (std::system(fmt::format("command -v {} >/dev/null", program).c_str()) != 0) {
            fmt::print("{} skipped: {} is not installed\n", name, program);
            return true;
        }
    const VirtualDisplay server(ScreenFor(kFullHd));
    if (server.name == ":") {
        fmt::print("{} skipped: the X server did not start\n", name);
        return true;
    }
    const ScopedVariable display("DISPLAY", server.name.c_str()), video("SDL_VIDEODRIVER", "x11"),
        software("LIBGL_ALWAYS_SOFTWARE", "1");
    std::vector<std::string> options{std::string(kSizeOption), SizeText(kFullHd), std::string(kSecondsOption),
                                     std::to_string(found->seconds)};
    if (found->ad) options.emplace_back(kAdOption);
    long peak = 0;
    // Beyond the counted time, a minute to reach the scene and to end.
    const std::optional<double> rate =
        PlayedFigure(found->scene, std::move(options), "fps", peak, std::chrono::seconds(found->seconds) + 60s);
    const double megabytes = double(peak) / 1024;
    Print(name, rate ? std::optional(megabytes) : std::nullopt, "MB", megabytes <= kMemoryBound,
          fmt::format("{} MB", kMemoryBound));
    return rate && megabytes <= kMemoryBound;
}

DrawnFrame DrawnFrameSeconds(std::string_view scene, glm::ivec2 window) {
    for (const char* program : {"Xvfb", "xdotool"})
        if (std::system(fmt::format("command -v {} >/dev/null", program).c_str()) != 0)
            throw Skipped(fmt::format("{} is not installed", program));
    const VirtualDisplay server(ScreenFor(window));
    if (server.name == ":") throw Skipped("the X server did not start");
    const ScopedVariable display("DISPLAY", server.name.c_str()), video("SDL_VIDEODRIVER", "x11"),
        software("LIBGL_ALWAYS_SOFTWARE", "1"), threads("LP_NUM_THREADS", "1");
    long peakKilobytes = 0;
    const std::optional<Figures> figures = PlayedFigures(
        std::string(scene), {std::string(kDrawnOption), std::string(kSizeOption), SizeText(window)}, peakKilobytes);
    if (!figures || !figures->contains("frame") || !figures->contains("fill"))
        throw std::runtime_error(fmt::format("the {} scene could not be played", scene));
    return {figures->at("frame"), figures->at("fill")};
}

int PlayInWindow(std::string_view scene, const SceneOptions& options) {
    const bool menu = scene == kMenuScene;
    const std::optional<GameMode> mode = menu ? GameMode::target : ParseEnum<GameMode>(scene);
    if (!mode) {
        fmt::print(stderr, "bench: there is no scene '{}'\n", scene);
        return 2;
    }
    std::optional<DataFolder> folder;
    if (options.dataDir.empty()) folder.emplace();
    Window window("Corvenly");
    window.SetPaced(!options.drawn);
    // As the game itself starts, but on a fixed seed.
    GameSettings settings{.mode = *mode,
                          .engine = {.dataDir = folder ? folder->path() : options.dataDir, .sound = true}};
    if (mode == GameMode::target && !menu)
        settings.beforeScene = [] { SaveData::Instance().completeLevel = BusiestLevel() - 1; };
    Game game(settings);
    GameObject& seat = GameObject::Create("Bench");
    seat.SurviveLoads();
    ScenePlayer& player = seat.Add<ScenePlayer>();
    player.mode = *mode;
    player.drawn = options.drawn;
    player.window = options.window;
    player.menu = menu;
    player.seconds = options.seconds;
    player.ad = options.ad;
    window.Run(game.engine());
    if (!player.figure) return 1;
    if (options.drawn)
        fmt::print("frame {:.6f}\nfill {:.6f}\n", *player.figure, player.fill);
    else
        fmt::print("fps {:.3f}\ncores {:.3f}\n", *player.figure, player.cores);
    return Log::escapedErrors() == 0 ? 0 : 1;
}

}  // namespace corvenly::bench
