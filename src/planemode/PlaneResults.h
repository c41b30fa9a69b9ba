#pragma once

#include "framework/ui/UIBase.h"

namespace corvenly {

class Button;

/// Follows a crash. Its one wired button leads back to the stage page.
class FailPanelFlyPlane : public UIBase {
public:
    Ref<Button> btn_Yes, btn_No, btn_Free;

    void OnEnter() override;
    void OnExit() override { object().SetActive(false); }
    void btn_NoClick();

private:
    void Start() override;
};

}  // namespace corvenly
