#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Service.h"
#include "engine/ui/PointerRouter.h"

namespace corvenly {

class Canvas;
class LayoutGroup;

/// The widgets' part in the frame: pointer notices first, layout after the late hooks, and drawing.
class UiSystem final : public System {
public:
    UiSystem();

    /// Asked whenever the canvases are shown or hit: true mirrors them, for a language read from right to left. The
    /// answer may change at any time, and the next walk lays every screen out again.
    std::function<bool()> readsRightToLeft;

    bool rightToLeft() const { return readsRightToLeft && readsRightToLeft(); }

    std::vector<Canvas*> canvases;  ///< in the order they were enabled
    std::vector<LayoutGroup*> layoutGroups;
    PointerRouter pointer;

private:
    void BeginFrame() override { pointer.Route(); }
    void Settle() override;
};

}  // namespace corvenly
