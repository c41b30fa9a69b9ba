#pragma once

#include "engine/scene/Component.h"

namespace corvenly {

class Rigidbody2D;

/// On a piece: names its shadow, which is an object of its own.
class FollowShadow : public Component {
public:
    Ref<GameObject> followShadow;
};

/// On a shadow: trails its piece, and hides itself when that is gone.
class FollowObj : public Component {
public:
    Ref<GameObject> followedObj;
    bool isStartFollow = false;

    void SetInit(GameObject& flobj);
    void Reset();

private:
    void LateUpdate() override;

    Ref<Rigidbody2D> body_;
};

}  // namespace corvenly
