#pragma once

#include "engine/scene/GameObject.h"

namespace corvenly {

/// The loading spinner (juhua, "chrysanthemum"). Hides itself if nobody closes it.
class JuHuaPanel : public Component {
public:
    Ref<GameObject> JuHua;  ///< the picture that turns
    Vec3 vector{0, 0, -2};  ///< degrees in each frame

    void CloseMySelf();

private:
    void OnEnable() override;
    void Update() override;
    Routine waitToClosePanel();
};

}  // namespace corvenly
