/*
 * Holds the installed link in a `Service` slot: `Install` replaces what is there, and `Instance`
 * throws while it is empty.
 */
#include "framework/core/GameLink.h"

#include <stdexcept>

#include "engine/scene/Service.h"

namespace corvenly {

GameLink& GameLink::Instance() {
    const auto& link = Service<std::unique_ptr<GameLink>>();
    if (!link) throw std::logic_error("no GameLink is installed");
    return *link;
}

void GameLink::Install(std::unique_ptr<GameLink> link) {
    Service<std::unique_ptr<GameLink>>() = std::move(link);
}

}  // namespace corvenly
