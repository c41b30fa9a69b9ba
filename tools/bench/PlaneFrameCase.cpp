#include "Bench.h"
#include "driver/Driver.h"
#include "driver/bots/PlaneBot.h"
#include "planemode/Plane.h"
#include "planemode/SpwanSCENE.h"

namespace corvenly::bench {
namespace {

/// A frame without drawing after ten minutes of flight.
double PlaneFrame() {
    Driver driver({.mode = GameMode::plane});
    driver.Tap("btn_Play");
    if (!FlyThePlane(driver, 600)) throw DriverError("the plane crashed");
    // The pilot's thinking is no part of a frame, so from here on the plane flies alone, through whatever it meets.
    Destroy(*SpwanSCENE::instance->flyPlane->GetInChildren<DestroyCheck>());
    return Measure(30, [&] { driver.Frames(); });
}

const Case kCase("plane_frame", 1, PlaneFrame);

}  // namespace
}  // namespace corvenly::bench
