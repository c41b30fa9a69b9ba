#pragma once

#include "engine/scene/Component.h"
#include "sdk/DeepLinkPlugin.h"

namespace corvenly {

/// Reports the link that opened the game, unless it is the one reported last. The plugin finds it by its object's name,
/// so no other object may have that name.
class DeepLink : public Component, public DeepLinkReceiver {
public:
    /// Leaves the game's log switched off.
    void ReceiveURI(const std::string& uri) override;

private:
    void OnCreate() override;
    void Start() override;
    void Update() override;
};

}  // namespace corvenly
