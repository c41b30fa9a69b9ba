#pragma once

namespace corvenly {

class Driver;

/// Steers the running flight round the obstacles for `seconds`, or until it crashes, and then lets go. True when the
/// plane is still whole.
bool FlyThePlane(Driver& driver, float seconds);

}  // namespace corvenly
