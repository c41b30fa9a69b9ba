#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>

namespace corvenly {
namespace {

/// Looks for leaks once the tests are done, before the exit handlers run. At the exit, the display driver stops its
/// threads in handlers of its own, and the leak checker, stopping every thread to read it, now and then caught one of
/// them tearing down its thread-local storage and faulted. Here they are all idle; what is still held is as reachable
/// as it would be at the exit, so nothing that leaks goes unreported, and the check at the exit is not made again.
class LeakCheckBeforeExit : public testing::Environment {
    void TearDown() override { __lsan_do_leak_check(); }
};

const testing::Environment* const kLeakCheck = testing::AddGlobalTestEnvironment(new LeakCheckBeforeExit);

}  // namespace
}  // namespace corvenly
#endif
