#include "content/Content.h"

namespace corvenly {

void RegisterContent() {}

}  // namespace corvenly
