#pragma once

#include "engine/scene/Component.h"

namespace corvenly {

/// Marks a tree whose particles a screen painter draws; cameras leave them out.
class ScreenSpace : public Component {};

}  // namespace corvenly
