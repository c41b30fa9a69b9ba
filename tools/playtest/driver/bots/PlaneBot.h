#pragma once

namespace corvenly {

class Driver;

/// Steers the running flight round the obstacles for `seconds`, or until it crashes, and then lets go. True when the
/// plane is still whole.
bool FlyThePlane(Driver& driver, float seconds);
/// Flies for `seconds`, then steers into the corner of river and cliff, which are two contacts, and holds on until the
/// crash panel is on top; then lets go. True when the panel came.
bool CrashThePlane(Driver& driver, float seconds);

}  // namespace corvenly
