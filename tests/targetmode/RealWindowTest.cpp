#include <gtest/gtest.h>

#include "app/Game.h"
#include "core/state/GameManager.h"
#include "engine/platform/Window.h"
#include "engine/scene/Prelude.h"
#include "engine/ui/UiQueries.h"
#include "support/TempFolder.h"
#include "support/VirtualDisplay.h"
#include "targetmode/weapons/WeaponScript.h"

namespace corvenly {
namespace {

/// Presses Play with the X server's mouse, drags, fires one shot and asks the game to end. Or, when the window is
/// taken away while the gun is raised, releases there and brings the window back.
struct Player : Component {
    bool unmapWhileAiming = false;

    void Start() override { StartRoutine(Play()); }
    void Update() override {
        if (Time::frame() > 1500) std::raise(SIGTERM);
    }

    Routine Play() {
        const GameManager& game = GameManager::Instance();
        Mouse("search --name Corvenly windowmove 0 0 windowsize --sync 540 960 windowfocus --sync");
        while (game.gameState == GameState::Menu) {
            co_await RealSeconds(0.5f);
            const Vec2 play = FindTapPoint("btn_Play").point / 2.0f;
            if (game.gameState == GameState::Menu)
                Mouse(fmt::format("mousemove {} {} click 1", int(play.x), 960 - int(play.y)));
        }
        while (!game.gunObj->activeSelf()) co_await NextFrame();
        const int shots = game.BulletNumber();
        Mouse("mousemove 270 480 mousedown 1");
        while (!game.script_nowWeapon->fullyAimed()) co_await NextFrame();
        Mouse("mousemove 295 480");
        co_await RealSeconds(0.3f);
        turn = game.gunObj->localEulerAngles().y;
        if (unmapWhileAiming) {
            // In one go: the game runs no frames while its window is away.
            Mouse("search --name Corvenly windowunmap --sync sleep 0.3 mouseup 1 windowmap --sync windowfocus --sync");
            co_await RealSeconds(1);
            aimedAfter = game.script_nowWeapon->fullyAimed();
            canLeave = bool(FindTapPoint("btn_Back"));
        } else {
            Mouse("mouseup 1");
            while (!game.CantMoveScreen) co_await NextFrame();
        }
        shotsSpent = shots - game.BulletNumber();
        std::raise(SIGTERM);
    }
    static void Mouse(const std::string& commands) { EXPECT_EQ(std::system(("xdotool " + commands).c_str()), 0); }

    float turn = 0;
    int shotsSpent = 0;
    bool aimedAfter = true;
    bool canLeave = false;
};

/// Plays in a real window under an X server of its own, until the player asks the game to end.
struct RealWindowPlay {
    explicit RealWindowPlay(bool unmapWhileAiming) {
        const VirtualDisplay server;
        const ScopedVariable display("DISPLAY", server.name.c_str()), driver("SDL_VIDEODRIVER", "x11");
        const TempFolder folder;
        Window window("Corvenly");
        Game game({.engine = {.dataDir = folder.path()}});
        GameObject& seat = GameObject::Create("Player");
        seat.SurviveLoads();
        Player& player = seat.Add<Player>();
        player.unmapWhileAiming = unmapWhileAiming;
        window.Run(game.engine());
        turn = player.turn;
        shotsSpent = player.shotsSpent;
        aimedAfter = player.aimedAfter;
        canLeave = player.canLeave;
    }

    float turn = 0;
    int shotsSpent = 0;
    bool aimedAfter = true;
    bool canLeave = false;
};

TEST(RealWindow, PlayIsPressedAndAShotIsFiredWithTheMouse) {
    const RealWindowPlay play(false);
    EXPECT_NEAR(play.turn, 5, 0.1f);
    EXPECT_EQ(play.shotsSpent, 1);
    EXPECT_EQ(Log::escapedErrors(), 0);
}

TEST(RealWindow, APressThatTheWindowsGoingAwayEndsFiresNothing) {
    const RealWindowPlay play(true);
    EXPECT_EQ(play.shotsSpent, 0);
    EXPECT_FALSE(play.aimedAfter) << "the gun is still raised";
    EXPECT_TRUE(play.canLeave) << "the way back is still hidden";
    EXPECT_EQ(Log::escapedErrors(), 0);
}

}  // namespace
}  // namespace corvenly
