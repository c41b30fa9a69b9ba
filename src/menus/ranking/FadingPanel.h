#pragma once

#include "framework/ui/UIBase.h"

namespace corvenly {

/// A panel that fades in and out instead of growing. Its first child has the `CanvasGroup`.
class FadingPanel : public UIBase {
public:
    void OnEnter() override;
    void OnExit() override;

private:
    Tween fade_;
};

}  // namespace corvenly
