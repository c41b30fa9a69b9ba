#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace corvenly {

/// A colour over the 3D picture outside a circle about the middle of the screen, such as the dark round a scope's
/// view, while its object runs; of several, the one enabled last holds. It is laid on as the picture is copied to the
/// screen, which in software costs far less than a see-through mesh over the screen. Radii are shares of half the
/// screen's width: the colour's alpha rises from `inner` at `from` to `outer` at `to`, and stays `outer` beyond.
class Surround : public Component {
public:
    Color color = kBlack;
    float from = 1, to = 2;
    float inner = 0.5f, outer = 0.8f;
    /// A fainter shade of the same colour inside the circle, as a lens darkens towards its rim: its alpha rises from 0
    /// at `rimFrom` to `rim` at `rimTo`, and is 0 again from there to `from`, which a scope's rings cover.
    float rimFrom = 1, rimTo = 1, rim = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace corvenly
