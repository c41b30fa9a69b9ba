#pragma once

#include "engine/scene/Template.h"

namespace corvenly {

/// The set of meshes of that name, else the registered templates whose paths begin so. Throws when there are none.
std::vector<Template> FindExhibits(const std::string& subject);

}  // namespace corvenly
