#pragma once

#include "framework/ui/UIBase.h"

namespace corvenly {

class Button;

/// Asks whether ads may be personalised. No ad loads until it is answered.
class MaxAskPanel : public UIBase {
public:
    Ref<Button> btn_YES;
    Ref<Button> btn_NO;

    void OnEnter() override;
    void btn_YESClick() { Answer(true); }
    void btn_NOClick() { Answer(false); }

private:
    void Answer(bool consent);
};

}  // namespace corvenly
