#pragma once

#include "framework/ui/UIBase.h"

namespace corvenly {

class Button;

/// Every slot is full: open the new box at once, for an ad? The ads service opens it.
class AskOpenBoxPanel : public UIBase {
public:
    Ref<Button> btn_YES, btn_NO;

    void btn_YESClick();
    /// Gives the box up.
    void btn_NOClick();

private:
    void Start() override;
};

/// A box for nothing.
class FreeBoxPanel : public UIBase {
public:
    Ref<Button> btn_YES;

    void btn_YESClick();

private:
    void Start() override;
};

}  // namespace corvenly
