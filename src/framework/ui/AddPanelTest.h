#pragma once

#include "framework/ui/UIManager.h"

namespace corvenly {

/// A developer's aid: pushes the weapon panel when it starts.
class AddPanelTest : public Component {
private:
    void Start() override { UIManager::Instance().PushPanel(UIPanelType::WeaponPanel); }
};

}  // namespace corvenly
