#pragma once

#include <string>
#include <typeinfo>

namespace corvenly {

/// A type's name as it is written in the game's code, without the namespace.
std::string TypeName(const std::type_info& type);

}  // namespace corvenly
