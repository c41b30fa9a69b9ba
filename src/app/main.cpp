#include <random>

#include "app/Options.h"
#include "engine/platform/Window.h"
#include "engine/scene/Service.h"
#include "framework/save/SaveFile.h"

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
        // The terminal was told when the saves began to fail; the code tells a script that the last one did too.
        const SaveFile* save = FindService<SaveFile>();
        return save && save->unsaved() ? 1 : 0;
    });
}
