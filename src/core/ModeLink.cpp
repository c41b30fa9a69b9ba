/*
 * Keeps the installed link in a service slot that owns it; asking before an install throws, and a
 * later install replaces the link.
 */
#include "core/ModeLink.h"

#include <stdexcept>

#include "engine/scene/Service.h"

namespace corvenly {

ModeLink& ModeLink::Instance() {
    const auto& link = Service<std::unique_ptr<ModeLink>>();
    if (!link) throw std::logic_error("no ModeLink is installed");
    return *link;
}

void ModeLink::Install(std::unique_ptr<ModeLink> link) {
    Service<std::unique_ptr<ModeLink>>() = std::move(link);
}

}  // namespace corvenly
