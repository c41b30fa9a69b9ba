#pragma once

#include "framework/ui/UIBase.h"

namespace corvenly {

class Button;

/// Asks the player to rate the game, and thanks them from the upgrade wallet, once in the record's life. From the yes
/// on, the thanks wait in the record until the Get pays them, or the next start does.
class RatePanel final : public UIBase {
public:
    static constexpr int kReward = 2000;

    Ref<Button> btn_Yes, btn_No, btn_Get;
    Ref<GameObject> RateObj;    ///< the question
    Ref<GameObject> RewardObj;  ///< the thanks, with `btn_Get`

    void OnEnter() override;
    void SetData();
    void btn_YesClick();
    void btn_NoClick() { PopSelf(); }
    void btn_GetClick();

private:
    void Start() override;
};

}  // namespace corvenly
