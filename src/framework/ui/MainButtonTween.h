#pragma once

#include <vector>

#include "engine/scene/GameObject.h"

namespace corvenly {

/// The tab bar, whose chosen tab grows. The third tab starts chosen.
class MainButtonTween : public Component {
public:
    std::vector<Ref<GameObject>> items;  ///< the tabs, each with a `LayoutElementTween`
    float time = 1.3f;                   ///< how much the chosen tab grows
    float speed = 0;                     ///< of the tabs' easing; the template must set it

    /// The click handler of every tab.
    void OnMouseEnter(GameObject& go);

private:
    void Start() override;
    Routine ChooseFirstTab();
    void Resize(GameObject& tab, float factor) const;

    Vec2 oldSize{};
};

}  // namespace corvenly
