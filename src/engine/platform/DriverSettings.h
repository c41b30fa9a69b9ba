#pragma once

#include <cstdlib>

namespace corvenly {

/// Call before the first GL context of the process. Built with the address sanitizer, it turns off the display
/// driver's cache of compiled shaders. That cache writes from a thread of its own, which the driver stops in an exit
/// handler of its own; a process that ends while the thread is busy now and then leaves the leak checker a torn record
/// of the main thread's dynamic thread-local storage, and the checker's tracer then faults on it at exit. The cache
/// only saves compile time, and nothing of the game lives in it. An explicit setting in the environment stands.
inline void PrepareDisplayDriver() {
#if defined(__SANITIZE_ADDRESS__)
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
#endif
}

}  // namespace corvenly
