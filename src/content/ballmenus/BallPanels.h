#pragma once

namespace corvenly {

/// Registers the ball mode's success and fail panels, the upgrade wallet's offer and the rate prompt.
void RegisterBallPanels();

}  // namespace corvenly
