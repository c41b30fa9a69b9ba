#pragma once

#include "menus/stages/StagePage.h"

namespace corvenly {

/// The target mode's stage page, home page 2. The centred level stands in the scene behind it.
class StagePanel final : public StagePage {
public:
    using StagePage::MyLoadScene;

    Ref<Image> image_BlackBg;  ///< shades the ground behind the buttons; rests at the anchored position (0, 0)

    /// The page of the running scene; null in another mode.
    static StagePanel* Existing();
    /// The same, but throws in another mode.
    static StagePanel& Find();

    /// Also loads the level's environment and builds its targets.
    void Init() override;
    /// Starts a battle, unless the level is still being chosen or loaded.
    void btn_PlayClick() override;
    /// Builds the current level again if a battle has been fought in it.
    void RestoreLevel();

private:
    void OnCreate() override;
    void Start() override;
    void MyLoadScene(ListView& list, ListItem& item) override;
    void BuildLevel(int index) override;

    bool levelSpent_ = false;
};

}  // namespace corvenly
