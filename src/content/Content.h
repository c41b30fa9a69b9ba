#pragma once

namespace corvenly {

/// Registers every template and scene with the running engine. Builds nothing yet.
void RegisterContent();

}  // namespace corvenly
