#pragma once

namespace corvenly {

/// A second base for a component whose tree a screen painter draws: cameras leave out the particles below it.
class ScreenSpace {};

}  // namespace corvenly
