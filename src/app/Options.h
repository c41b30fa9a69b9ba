#pragma once

#include <functional>

#include "app/Game.h"

namespace corvenly {

enum class Program { Game, Playtest };

/// The whole of a program's `main`: reads the options and hands them to `run`, whose result is the exit code. A wrong
/// option or a failure to start gives one line on the terminal and a non-zero code.
int RunProgram(Program program, int argc, char** argv, const std::function<int(GameSettings)>& run);

}  // namespace corvenly
