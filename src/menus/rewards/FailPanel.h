#pragma once

#include "framework/ui/UIBase.h"

namespace corvenly {

class Button;

/// The magazine is empty and the score too low: go on with a new magazine, or give up.
class FailPanel : public UIBase {
public:
    Ref<Button> btn_Yes;   ///< revive after an ad
    Ref<Button> btn_No;    ///< give up
    Ref<Button> btn_Free;  ///< revive at once

    void btn_YesClick();
    void btn_NoClick();
    void btn_FreeClick() { Revive(); }
    void Ad2CallBack() { Revive(); }
    void SetData();

private:
    void Start() override;
    void Revive();
};

}  // namespace corvenly
