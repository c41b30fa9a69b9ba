#pragma once

#include "engine/physics3d/Proxies.h"

namespace corvenly {

class Solver;

/// Moves a continuous body through one step, sending its notices on the way. Each sweep is made in the space of the
/// collider it tests, from where that stood a step ago to where it stands now, so a moving plate cannot slip past.
void Fly(BodyProxy& body, float seconds, const ColliderProxies& colliders, const LayerTable& layers,
         const Solver& solver);

}  // namespace corvenly
