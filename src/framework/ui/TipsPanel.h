#pragma once

#include <string>

#include "framework/ui/UIBase.h"

namespace corvenly {

class Text;

/// The toast: it rises, fades and hides itself, all in unscaled time. Its first picture and first text are what fades.
class TipsPanel : public UIBase {
public:
    Ref<Text> tipsText;

    /// The text of the next toast: `TipsPanel::tipsStr() = text`.
    static std::string& tipsStr();

    void OnEnter() override;
    void OnExit() override;

private:
    void OnCreate() override;
    void FadeOut();
    void SetOpacity(float opacity);

    Tween tw;  ///< the rise
    Tween fade_, drift_;
};

}  // namespace corvenly
