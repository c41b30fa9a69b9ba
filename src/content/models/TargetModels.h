#pragma once

#include "engine/render/Mesh.h"
#include "framework/data/TargetKinds.h"

namespace corvenly {
class MeshBuilder;
}  // namespace corvenly

/// What there is to shoot at. Each mesh is built on first use, stands on its origin and has its front towards +z; size
/// a collider from its `bounds()`. A kind out of range throws.
namespace corvenly::models {

inline constexpr int kTrophyKinds = 12;

/// A row of a table of builders: the kind that the mesh shows, and the builder.
template <class Kind>
struct Builder {
    Kind kind;
    void (*build)(MeshBuilder&);
};

/// By the value of `ETargetType`. At most 0.72 tall and wide.
MeshPtr Target(int kind);
/// By the value of `EDamBoardType`. Each is about 0.1 thick and hides a target behind it: most are 0.8 x 0.8, the wide
/// plate (0) is 1.1 x 0.7, the upright one (5) 0.6 x 1. The rotating board (1) turns about its middle, 0.45 up.
MeshPtr Shield(int kind);
/// By the trophy's number less one. About 0.7 tall, and good to look at from all sides.
MeshPtr Trophy(int index);

}  // namespace corvenly::models
