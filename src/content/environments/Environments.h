#pragma once

namespace corvenly {

inline constexpr int kEnvironmentCount = 6;

/// Registers the places where the range stands as the scenes 1 to 6: meadow, beach, desert, snow, farm and dusk. Each
/// has its light, a floor for bullets to hit and the animals' run.
void RegisterEnvironments();

}  // namespace corvenly
