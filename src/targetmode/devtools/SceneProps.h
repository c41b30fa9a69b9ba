#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

// Small moving decorations. No shipped scene carries them.
namespace corvenly {

/// Turns 100 degrees a second about the world's up.
class Rotate : public Component {
    void Start() override;
    void Update() override;

    Vec3 angle{};
};

/// Turns about an axis of its own, by the frame and not by the second.
class RotatingScript : public Component {
public:
    float xRotation = 0;
    float yRotation = 0;
    float zRotation = 0;
    float SpeedRotation = 5;  ///< degrees a frame

private:
    void Update() override;
};

/// One half of a bow string, lying along its object's +z.
class BowstringInfo : public Component {
public:
    Ref<GameObject> down;  ///< its far end, a child
};

/// Stretches each string until its far end meets `obj_center`.
class BowStringControl : public Component {
public:
    Ref<GameObject> obj_center;
    std::vector<Ref<BowstringInfo>> bowstringList;
    bool isPlay = true;

private:
    void Update() override;
};

}  // namespace corvenly
