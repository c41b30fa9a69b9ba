#include <random>

#include "app/Options.h"
#include "engine/platform/Window.h"

int main(int argc, char** argv) {
    using namespace corvenly;
    return RunProgram(Program::Game, argc, argv, [](GameSettings settings) {
        settings.engine.seed = std::random_device()();
        settings.engine.sound = true;
        settings.engine.wallClock = std::chrono::system_clock::now;

        Window window("Corvenly");
        window.SetIcon("icons/corvenly");
        Game game(settings);
        window.Run(game.engine());
        return 0;
    });
}
