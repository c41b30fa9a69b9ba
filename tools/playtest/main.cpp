/*
 * Runs commands from standard input on a driver and turns their outcome into the exit code.
 */
#include <iostream>

#include "app/Options.h"
#include "driver/Commands.h"
#include "driver/Driver.h"
#include "engine/platform/Log.h"

int main(int argc, char** argv) {
    using namespace corvenly;
    return RunProgram(Program::Playtest, argc, argv, [](const GameSettings& settings) {
        bool allDone = false, saved = false;
        {
            // The driver is gone before the errors are counted, so those from its teardown count
            // too.
            Driver driver(settings);
            allDone = RunCommands(driver, std::cin, std::cout);
            saved = driver.Quit();
        }
        return allDone && saved && Log::escapedErrors() == 0 ? 0 : 1;
    });
}
