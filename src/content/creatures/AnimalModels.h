#pragma once

#include <span>

#include "engine/render/MeshBuilder.h"

namespace corvenly {

/// A stuffed toy on four legs that faces +z.
struct AnimalModel {
    const char* name;
    /// All but the legs, about the middle of a trunk that is 1 long and 0.64 thick.
    void (*body)(MeshBuilder&);
    Color leg;
    Color hoof;
    float legLength;
    float legRadius;
    float scale;
    float speed;  ///< units a second
    int score;
};

std::span<const AnimalModel> AnimalModels();

}  // namespace corvenly
