#pragma once

#include <gtest/gtest.h>

#include "driver/Driver.h"

namespace corvenly {

/// Whether the long runs play in full (CORVENLY_SOAK is set) or in their short form.
bool Soaking();

/// Taps its way to the stage page from whatever is on the screen, as a player in a hurry to play would: shuts ads and
/// pop-ups, turns down offers, takes what a result panel pays and walks out of a running battle, or lets a flight end.
/// Fails, naming the screen, when it cannot get there.
testing::AssertionResult ReachStagePage(Driver& driver);

/// From the stage page: plays the next level to its result panel and taps back to the stage page.
testing::AssertionResult PlayABattle(Driver& driver);

/// The resident memory of this process, in bytes.
int64_t ResidentBytes();

}  // namespace corvenly
