#include "engine/render/gl/ListChanges.h"

#include <algorithm>
#include <limits>
#include <unordered_map>

namespace corvenly {
namespace {

/// Pixels that joining two boxes may add and still be done at once: drawing a few more costs less than another pass.
constexpr long long kJoinSlack = 64 * 64;
/// More boxes than this are joined into one at once.
constexpr size_t kMostLooseBoxes = 96;

PixelRect Joined(const PixelRect& a, const PixelRect& b) {
    const int x = std::min(a.x, b.x), y = std::min(a.y, b.y);
    return {x, y, std::max(a.x + a.width, b.x + b.width) - x, std::max(a.y + a.height, b.y + b.height) - y};
}

/// Pixels that the box round both covers beyond what the two cover, counting their overlap twice.
long long AddedByJoining(const PixelRect& a, const PixelRect& b) {
    return AreaOf(Joined(a, b)) - AreaOf(a) - AreaOf(b);
}

}  // namespace

std::vector<PixelRect> JoinedBoxes(std::vector<PixelRect> boxes, size_t most) {
    std::erase_if(boxes, [](const PixelRect& box) { return box.width <= 0 || box.height <= 0; });
    if (boxes.size() > kMostLooseBoxes) {
        PixelRect all = boxes.front();
        for (const PixelRect& box : boxes) all = Joined(all, box);
        return {all};
    }
    // Boxes that overlap much or nearly touch first, until none are left.
    for (bool joined = true; joined;) {
        joined = false;
        for (size_t i = 0; i < boxes.size() && !joined; ++i)
            for (size_t j = i + 1; j < boxes.size() && !joined; ++j)
                if (AddedByJoining(boxes[i], boxes[j]) <= kJoinSlack) {
                    boxes[i] = Joined(boxes[i], boxes[j]);
                    boxes.erase(boxes.begin() + std::ptrdiff_t(j));
                    joined = true;
                }
    }
    while (boxes.size() > std::max<size_t>(most, 1)) {
        size_t bestI = 0, bestJ = 1;
        long long least = std::numeric_limits<long long>::max();
        for (size_t i = 0; i < boxes.size(); ++i)
            for (size_t j = i + 1; j < boxes.size(); ++j) {
                const long long added = AddedByJoining(boxes[i], boxes[j]);
                if (added < least) least = added, bestI = i, bestJ = j;
            }
        boxes[bestI] = Joined(boxes[bestI], boxes[bestJ]);
        boxes.erase(boxes.begin() + std::ptrdiff_t(bestJ));
    }
    return boxes;
}

std::vector<PixelRect> ListChanges::Since(std::vector<Seen> now, glm::ivec2 size) {
    std::vector<PixelRect> changed;
    if (!noted_) {
        changed.push_back({0, 0, size.x, size.y});
    } else {
        // Triangles of the last list by what they were, each kind in order.
        std::unordered_map<size_t, std::vector<size_t>> before;
        for (size_t i = 0; i < last_.size(); ++i) before[last_[i].signature].push_back(i);
        // Each of now's is matched, in order, with the first like it after the last matched: what is matched is the
        // same in both lists and drawn in the same order, so that the pixels where only such triangles fall are as
        // they were.
        std::vector<bool> matched(last_.size());
        size_t next = 0;  // the first of the last list that may still be matched
        for (const Seen& seen : now) {
            const auto found = before.find(seen.signature);
            if (found != before.end()) {
                const auto at = std::ranges::lower_bound(found->second, next);
                if (at != found->second.end()) {
                    matched[*at] = true;
                    next = *at + 1;
                    continue;
                }
            }
            changed.push_back(seen.pixels);
        }
        for (size_t i = 0; i < last_.size(); ++i)
            if (!matched[i]) changed.push_back(last_[i].pixels);
    }
    noted_ = true;
    last_ = std::move(now);
    for (PixelRect& box : changed) {
        const int x = std::clamp(box.x, 0, size.x), y = std::clamp(box.y, 0, size.y);
        box = {x, y, std::clamp(box.x + box.width, x, size.x) - x, std::clamp(box.y + box.height, y, size.y) - y};
    }
    std::erase_if(changed, [](const PixelRect& box) { return box.width <= 0 || box.height <= 0; });
    return changed;
}

}  // namespace corvenly
