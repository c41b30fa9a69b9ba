/*
 * Hands out the build's `CORVENLY_SAVE_KEY`, whose 32-byte length is checked at compile time.
 */
#include "framework/save/IOHelper.h"

namespace corvenly {

std::string_view IOHelper::SaveKey() {
    static constexpr std::string_view kKey = CORVENLY_SAVE_KEY;
    static_assert(kKey.size() == 32, "CORVENLY_SAVE_KEY must have 32 bytes");
    return kKey;
}

}  // namespace corvenly
