#pragma once

#include "menus/stages/StagePage.h"

namespace corvenly {

/// The plane mode's stage page, of which only Play is wired. It sits on home page 0 itself.
class StagePanelFlyPlane final : public StagePage {
public:
    using StagePage::MyLoadScene;

    void btn_PlayClick() override;

private:
    void OnCreate() override {}
    void Start() override;
    void MyLoadScene(ListView& list, ListItem& item) override;
};

}  // namespace corvenly
