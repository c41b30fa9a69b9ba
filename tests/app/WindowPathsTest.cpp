// A battle of each mode in a real window, drawn on each path, as the X server shows it.
#include <gmock/gmock.h>

#include <csignal>
#include <fstream>

#include "app/Game.h"
#include "core/state/GameManager.h"
#include "engine/platform/Screenshot.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Prelude.h"
#include "engine/ui/UiQueries.h"
#include "planemode/SpwanSCENE.h"
#include "support/PathComparison.h"
#include "support/TempFolder.h"
#include "support/VirtualDisplay.h"
#include "targetmode/weapons/WeaponScript.h"

namespace corvenly {
namespace {

/// Wider than the game, so that the picture stands between two black bars.
constexpr int kWindowWidth = 600, kWindowHeight = 960;
constexpr int kBar = (kWindowWidth - Screenshot::kWidth) / 2;

/// The top left of the X server's screen, row by row from the top, read from the file that it keeps of it.
std::vector<Pixel> ReadScreen(const std::filesystem::path& file, int width, int height) {
    std::ifstream in(file, std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), {});
    const auto word = [&](size_t index) {
        const unsigned char* at = bytes.data() + index * 4;
        return uint32_t(at[0]) << 24 | uint32_t(at[1]) << 16 | uint32_t(at[2]) << 8 | at[3];
    };
    // The header's words: its size, ..., bits per pixel (11), bytes per line (12), ..., colours (19).
    if (bytes.size() < 100 || word(11) != 32) throw std::runtime_error("the screen is not of 32-bit pixels");
    const size_t start = word(0) + size_t(word(19)) * 12, stride = word(12);
    if (bytes.size() < start + stride * size_t(height)) throw std::runtime_error("the screen is cut short");
    std::vector<Pixel> pixels;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const unsigned char* at = bytes.data() + start + size_t(y) * stride + size_t(x) * 4;  // blue, green, red
            pixels.push_back({at[2], at[1], at[0], 255});
        }
    return pixels;
}

/// Goes into a battle with the X server's mouse and holds time still in its busiest moment; then keeps what the
/// screen shows on the path first chosen and on software drawing, and asks the game to end.
struct Player : Component {
    GameMode mode = GameMode::target;
    Window* window = nullptr;
    std::filesystem::path screenFile;
    std::vector<Pixel> chosen, software;

    void Start() override { StartRoutine(Play()); }
    void Update() override {
        if (Time::frame() > 3000) std::raise(SIGTERM);
    }

    Routine Play() {
        Mouse(
            fmt::format("search --sync --name Corvenly windowmove --sync 0 0 windowsize --sync {} {} windowfocus "
                        "--sync",
                        kWindowWidth, kWindowHeight));
        co_await RealSeconds(0.5f);
        Click("btn_Play");
        if (mode == GameMode::target) {
            const GameManager& game = GameManager::Instance();
            const auto gunReady = [&game] { return game.gunObj && game.gunObj->activeSelf(); };
            co_await Until(gunReady);
            Mouse(fmt::format("mousemove {} {} mousedown 1", kWindowWidth / 2, kWindowHeight / 2));
            const auto aimed = [&game] { return game.script_nowWeapon->fullyAimed(); };
            co_await Until(aimed);
        } else if (mode == GameMode::ball) {
            const auto offered = [] { return bool(FindTapPoint("closeStartADPanelButton")); };
            co_await Until(offered);
            co_await RealSeconds(0.5f);
            Click("closeStartADPanelButton");
        } else {
            const auto flying = [] { return SpwanSCENE::instance && SpwanSCENE::instance->isGameStart; };
            co_await Until(flying);
        }
        co_await RealSeconds(1);
        Time::SetScale(0);
        // Past the frame that software drawing shows one behind.
        co_await RealSeconds(0.3f);
        chosen = ReadScreen(screenFile, kWindowWidth, kWindowHeight);
        window->SetDrawingPath(DrawingPath::software);
        co_await RealSeconds(0.3f);
        software = ReadScreen(screenFile, kWindowWidth, kWindowHeight);
        std::raise(SIGTERM);
    }

    static void Mouse(const std::string& commands) { EXPECT_EQ(std::system(("xdotool " + commands).c_str()), 0); }
    static void Click(std::string_view name) {
        const TapPoint found = FindTapPoint(name);
        ASSERT_TRUE(found) << name << ": " << found.problem;
        const glm::ivec2 point = found.point * float(Screenshot::kWidth) / float(kScreenWidth);
        Mouse(fmt::format("mousemove {} {} click 1", point.x + kBar, kWindowHeight - point.y));
    }
};

/// The picture between the bars, and the count of pixels of the bars that are not black.
std::pair<std::vector<Pixel>, int> Parts(const std::vector<Pixel>& screen) {
    std::pair<std::vector<Pixel>, int> parts;
    for (int y = 0; y < kWindowHeight; ++y)
        for (int x = 0; x < kWindowWidth; ++x) {
            const Pixel pixel = screen[size_t(y * kWindowWidth + x)];
            if (x >= kBar && x < kBar + Screenshot::kWidth)
                parts.first.push_back(pixel);
            else
                parts.second += pixel.r + pixel.g + pixel.b > 0;
        }
    return parts;
}

using WindowPaths = testing::TestWithParam<GameMode>;

// Chosen by the environment, the card's path draws and shows the frame in the window, between black bars, as software
// drawing shows the same frame but at edges and under a scope's dark.
TEST_P(WindowPaths, ShowTheSameFrameInItsPlace) {
    const TempFolder folder, screenFolder;
    const VirtualDisplay server("1280x1080x24", screenFolder.path());
    const ScopedVariable display("DISPLAY", server.name.c_str()), driver("SDL_VIDEODRIVER", "x11"),
        drawing("CORVENLY_DRAWING", "card");
    std::vector<std::string> named;  // the log's lines that name the drawing path
    Window window("Corvenly");
    Game game({.mode = GetParam(), .engine = {.dataDir = folder.path()}});
    GameObject& seat = GameObject::Create("Player");
    seat.SurviveLoads();
    Player& player = seat.Add<Player>();
    player.mode = GetParam();
    player.window = &window;
    player.screenFile = screenFolder.path() / "Xvfb_screen0";
    Log::Watch([&named](Log::Level, std::string_view line) {
        if (line.starts_with("Frames are drawn")) named.emplace_back(line);
    });
    window.Run(game.engine());
    EXPECT_THAT(named,
                testing::ElementsAre(testing::HasSubstr("as on a graphics card"), testing::HasSubstr("in software")));
    ASSERT_EQ(player.chosen.size(), size_t(kWindowWidth * kWindowHeight));
    ASSERT_EQ(player.software.size(), player.chosen.size());

    const auto [card, cardBars] = Parts(player.chosen);
    const auto [software, softwareBars] = Parts(player.software);
    EXPECT_EQ(cardBars, 0);
    EXPECT_EQ(softwareBars, 0);
    const PathComparison comparison =
        ComparePaths(card, software, Screenshot::kWidth, SurroundClearRadius(Screenshot::kWidth));
    EXPECT_TRUE(comparison.holds()) << comparison.Describe();
    EXPECT_GT(comparison.meanLevels, 0) << "the two paths smooth the edges each its own way";
    if (const char* shots = std::getenv("CORVENLY_SHOTS"))
        comparison.SavePng(std::filesystem::path(shots) / "paths" / fmt::format("window-{}.png", EnumName(GetParam())),
                           card, software);
    EXPECT_EQ(Log::escapedErrors(), 0);
}

INSTANTIATE_TEST_SUITE_P(Each, WindowPaths, testing::Values(GameMode::target, GameMode::ball, GameMode::plane),
                         [](const auto& info) { return EnumName(info.param); });

}  // namespace
}  // namespace corvenly
