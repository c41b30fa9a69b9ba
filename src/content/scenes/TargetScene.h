#pragma once

#include "content/scenes/MainScene.h"

namespace corvenly {

class StagePanel;
class UIController;

/// A home page: `root` stays active and carries the page's component, the tabs switch `entry`.
struct HomePage {
    kit::Node root;   ///< named after the page's `UIPanelType`
    kit::Node entry;  ///< screen-sized: start with `kit::Page(entry.object(), title)`
};

/// The target mode's menus while they are being built.
struct TargetMenus {
    const MainSceneBase& base;
    UIController& hub;
    HomePage shop, trophies, stages, weapons, settings;
    StagePanel& stagePanel;
    kit::Node boxShelf;  ///< on the stage page, below Play: 1000 x 210, for the three box slots
    /// For models that a camera films into a picture: far from the level, and off the canvas. The trophies stand at
    /// local y = 0 and the stage page's weapons at y = 50.
    GameObject& studio;
};

/// Adds the target mode's camera, level anchors and menus to the main scene.
void BuildTargetScene(const MainSceneBase& base);

}  // namespace corvenly
