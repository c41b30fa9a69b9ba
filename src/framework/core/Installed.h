#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/scene/Service.h"

namespace corvenly {

/// The base of an interface that the application implements and installs for each run, before the scene is built.
/// `Interface::kName` names it in the error of a run that has none.
template <class Interface>
class Installed {
public:
    /// Throws when none was installed.
    static Interface& Instance() {
        const auto& link = Service<std::unique_ptr<Interface>>();
        if (!link) throw std::logic_error(std::string("no ") + Interface::kName + " is installed");
        return *link;
    }
    static void Install(std::unique_ptr<Interface> link) { Service<std::unique_ptr<Interface>>() = std::move(link); }
};

}  // namespace corvenly
