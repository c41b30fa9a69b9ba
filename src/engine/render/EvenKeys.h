#pragma once

#include <algorithm>
#include <vector>

#include "engine/scene/Math.h"

namespace corvenly {

/// The value at `fraction` of a line through keys spread evenly over 0..1. Throws when there are none.
template <class Value>
Value SampleEvenKeys(const std::vector<Value>& keys, float fraction) {
    const float at = Clamp01(fraction) * float(std::max<size_t>(keys.size(), 1) - 1);
    const size_t index = size_t(at);
    return Lerp(keys.at(index), keys.at(std::min(index + 1, keys.size() - 1)), at - float(index));
}

}  // namespace corvenly
