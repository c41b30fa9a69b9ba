#pragma once

namespace corvenly {

/// Registers the hit and break effects under "Prefabs/Particle/". Each plays when it appears, looks right at any
/// rotation, and hides itself when it is over so that the pool can use it again.
void RegisterEffects();

}  // namespace corvenly
