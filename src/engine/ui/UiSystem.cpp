#include "engine/ui/UiSystem.h"

#include "engine/render/DrawList2D.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Painter.h"

namespace corvenly {

UiSystem::UiSystem() {
    AddScreenPainter(PaintCanvases);
}

void UiSystem::Settle() {
    // A group that resizes itself or its children disturbs the groups around it; each pass settles one more level.
    constexpr int kMostPasses = 6;
    bool changed = true;
    for (int pass = 0; changed && pass < kMostPasses; ++pass) {
        changed = false;
        for (LayoutGroup* group : layoutGroups) changed |= group->ArrangeIfStale();
    }
}

}  // namespace corvenly
