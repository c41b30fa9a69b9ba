#pragma once

#include <stdexcept>

namespace corvenly {

/// The game cannot start. The message is one line, fit to show to the player.
class StartError : public std::runtime_error {
    using runtime_error::runtime_error;
};

}  // namespace corvenly
