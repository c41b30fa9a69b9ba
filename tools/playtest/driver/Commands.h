#pragma once

#include <iosfwd>

namespace corvenly {

class Driver;

/// Carries out one command for each line of `in` and answers each with one line of JSON. False when any failed.
bool RunCommands(Driver& driver, std::istream& in, std::ostream& out);

}  // namespace corvenly
