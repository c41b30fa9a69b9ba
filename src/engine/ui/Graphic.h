#pragma once

#include "engine/ui/RectTransform.h"

namespace corvenly {

class Painter;

/// A widget that is drawn. Its fields are read when a frame is drawn, so changing them costs nothing.
class Graphic : public Widget {
public:
    Color color = kWhite;
    /// Whether its rectangle catches the pointer, even when transparent. True for pictures, false for texts.
    bool raycastTarget = true;
    /// A mirrored canvas moves a graphic but draws it the right way round; this one it draws flipped, as an arrow that
    /// means back or forward.
    bool flipsWhenMirrored = false;

    virtual void Paint(Painter& painter) const = 0;
    /// Whether it is drawn opaque over the whole of its rectangle, hiding all that is drawn before it there.
    virtual bool opaque() const { return false; }
};

}  // namespace corvenly
