/*
 * Checks the window from outside and its parts by themselves. In the first test a component inside
 * the running game sends clicks and keys through xdotool to a virtual display, then raises the
 * signal that makes Run return, and the test reads what the component recorded. The others call
 * AppPresence and Letterbox directly, or expect the window's construction to fail.
 */
#include "engine/platform/Window.h"

#include <gmock/gmock.h>

#include <csignal>

#include "engine/platform/AppPresence.h"
#include "engine/platform/Input.h"
#include "engine/platform/Letterbox.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/InputField.h"
#include "support/EngineTest.h"
#include "support/Showcase.h"
#include "support/VirtualDisplay.h"

namespace corvenly {
namespace {

using testing::ElementsAre;

struct NoticeLog : Component {
    void OnAppPause(bool paused) override { notices.push_back(paused ? "pause" : "resume"); }
    void OnAppFocus(bool focused) override { notices.push_back(focused ? "focus" : "blur"); }
    void OnAppQuit() override { notices.push_back("quit"); }
    std::vector<std::string> notices;
};

/// Widens the window, clicks the showcase's field, types, and asks the game to end.
struct Visitor : NoticeLog {
    void Start() override { StartRoutine(Visit()); }
    void Update() override {
        if (Input::pointerPressed()) presses.push_back(Input::pointer());
        // The frame limit ends the run even if the typing never arrives; the test then fails on
        // the field's text instead of hanging.
        if (field().text() == "Hi 5" || Time::frame() > 600) std::raise(SIGTERM);
    }

    Routine Visit() {
        OnWindow("windowmove 0 0 windowsize --sync 1140 960 windowfocus --sync");
        // The commands block the game's loop while they run, so it needs some frames to take up
        // the new size before the clicks are aimed.
        co_await RealSeconds(0.2f);
        // The picture is 540 wide, between bars of 300.
        OnWindow("mousemove 100 500 click 1 mousemove 480 745 click 1");
        co_await Until([] { return field().focused(); });
        EXPECT_EQ(std::system("xdotool type 'Hi 5'"), 0);
    }
    static void OnWindow(const std::string& commands) {
        EXPECT_EQ(std::system(("xdotool search --name Showcase " + commands).c_str()), 0);
    }
    static InputField& field() { return *FindComponent<InputField>(); }

    std::vector<Vec2> presses;
};

using WindowTest = EngineTest;

TEST_F(WindowTest, ARealWindowTakesClicksAndTypingThroughItsLetterboxAndQuitsOnASignal) {
    const VirtualDisplay server;
    const ScopedVariable display("DISPLAY", server.name.c_str()), driver("SDL_VIDEODRIVER", "x11");
    AddScene(BuildShowcase);
    Visitor& visitor = GameObject::Create("Visitor").Add<Visitor>();
    // The watcher is not taken back here, so it shares ownership of the count instead of pointing
    // at a local.
    const auto firstFrameLines = std::make_shared<int>(0);
    Log::Watch([firstFrameLines](Log::Level, std::string_view line) {
        *firstFrameLines += line == "The first frame is on the screen";
    });
    Window("Showcase").Run(engine);

    ASSERT_EQ(visitor.presses.size(), 1u) << "the click on the bar is no press";
    // Two screen units to a window pixel, measured at the pixel's middle with y upwards: (480.5 -
    // 300) * 2 = 361 and (960 - 745.5) * 2 = 429.
    EXPECT_LT(glm::distance(visitor.presses[0], Vec2(361, 429)), 0.1f);
    EXPECT_EQ(Visitor::field().text(), "Hi 5");
    EXPECT_THAT(visitor.notices, testing::Contains("quit").Times(1));
    EXPECT_EQ(*firstFrameLines, 1) << "the benchmark times the launch by this line";
}

TEST_F(WindowTest, NoDisplayIsAnErrorEvenWithAnOffscreenDriverToHand) {
    const ScopedVariable x11("DISPLAY", nullptr), wayland("WAYLAND_DISPLAY", nullptr);
    for (const char* name : std::initializer_list<const char*>{nullptr, "offscreen", "dummy"}) {
        const ScopedVariable driver("SDL_VIDEODRIVER", name);
        EXPECT_THAT([] { Window("Nowhere"); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("no display")));
    }
}

TEST_F(WindowTest, MinimisingGivesPairedNoticesInAPhonesOrder) {
    NoticeLog& log = GameObject::Create("Log").Add<NoticeLog>();
    AppPresence presence;
    // Focus and minimising may be reported in either order, and minimising twice. Blur must still
    // precede pause, and focus must wait for resume even when it is reported first.
    for (bool focusComesFirst : {false, true}) {
        log.notices.clear();
        for (bool away : {true, false}) {
            if (focusComesFirst) presence.SetFocused(!away);
            presence.SetMinimised(away);
            presence.SetMinimised(away);
            presence.SetFocused(!away);
        }
        EXPECT_THAT(log.notices, ElementsAre("blur", "pause", "resume", "focus"));
    }
}

TEST(LetterboxTest, ThePictureIsCentredAndItsCornersAreTheScreens) {
    const struct {
        glm::ivec2 window, size;
        Vec2 topLeft;
    } cases[] = {
        {{540, 960}, {540, 960}, {0, 0}},
        {{2160, 1920}, {1080, 1920}, {0.25f, 0}},
        {{270, 960}, {270, 480}, {0, 0.25f}},
        {{0, 0}, {1, 1}, {0, 0}},
    };
    for (const auto& [window, size, topLeft] : cases) {
        // Bars are split evenly: a window 2160 wide leaves 1080 beside the picture, 540 a side, a
        // fraction of 0.25. An empty window still gets a picture of one pixel, which keeps the
        // divisions defined.
        const Letterbox box(window);
        EXPECT_EQ(box.size, size);
        EXPECT_EQ(box.ToScreen(topLeft), Vec2(0, kScreenHeight));
        EXPECT_EQ(box.ToWindowFraction({0, kScreenHeight}), topLeft);
        EXPECT_EQ(box.ToScreen(1.0f - topLeft), Vec2(kScreenWidth, 0));
    }
}

}  // namespace
}  // namespace corvenly
