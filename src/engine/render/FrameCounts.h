#pragma once

namespace corvenly {

/// What one frame sent to the graphics driver, over all cameras and passes.
struct FrameCounts {
    int drawCalls = 0;
    int triangles = 0;
};

}  // namespace corvenly
