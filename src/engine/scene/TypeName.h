#pragma once

#include <string>
#include <typeinfo>

namespace corvenly {

/// A type's name as written in code, without our namespace.
std::string TypeName(const std::type_info& type);

}  // namespace corvenly
