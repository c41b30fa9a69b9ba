#pragma once

#include "ballmode/pieces/PieceKinds.h"
#include "engine/scene/Component.h"

namespace corvenly {

/// On stones, gold stones, star balls and biscuits: the class that decides what a blast splits it into.
class StoneTYPE : public Component {
public:
    explicit StoneTYPE(ScaleEnum type) : stoneType(type) {}

    ScaleEnum stoneType;
};

}  // namespace corvenly
