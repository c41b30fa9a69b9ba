#pragma once

#include "menus/stages/StagePage.h"

namespace corvenly {

/// The ball mode's stage page. It sits on home page 0 itself, and so rests while that is hidden.
class StagePanelLittleBoll final : public StagePage {
public:
    using StagePage::MyLoadScene;

    void btn_PlayClick() override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void Start() override;
    void MyLoadScene(ListView& list, ListItem& item) override;
};

}  // namespace corvenly
