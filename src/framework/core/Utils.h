#pragma once

#include <algorithm>
#include <vector>

namespace corvenly::Utils {

inline int BoolListTrueCount(const std::vector<bool>& list) {
    return int(std::count(list.begin(), list.end(), true));
}

/// True for an empty list.
inline bool BoolListAllTrue(const std::vector<bool>& list) {
    return BoolListTrueCount(list) == int(list.size());
}

}  // namespace corvenly::Utils
