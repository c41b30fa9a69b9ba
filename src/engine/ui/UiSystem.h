#pragma once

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

    std::vector<Canvas*> canvases;  ///< in the order they were enabled
    std::vector<LayoutGroup*> layoutGroups;
    PointerRouter pointer;

private:
    void BeginFrame() override { pointer.Route(); }
    void Settle() override;
};

}  // namespace corvenly
