/*
 * Turns or stretches decorations a little in each frame, from their own settings or from the place
 * of another object.
 */
#include "targetmode/devtools/SceneProps.h"

#include "engine/scene/Prelude.h"

namespace corvenly {

void Rotate::Start() {
    angle = object().eulerAngles();
}

void Rotate::Update() {
    // The angle is accumulated here and not read back, so a turn made by other code is
    // overwritten.
    angle.y += Time::delta() * 100;
    object().SetEulerAngles(angle);
}

void RotatingScript::Update() {
    object().Rotate({xRotation, yRotation, zRotation}, SpeedRotation);
}

void BowStringControl::Update() {
    if (!isPlay) return;
    for (const auto& info : bowstringList) {
        GameObject& string = info->object();
        // The scaling below works along z alone, so z must point at the centre first. With the far
        // end 2 away and the centre 3 away, z scale grows by 3/2.
        string.LookAt(obj_center->position());
        const float length = glm::distance(string.position(), info->down->position());
        const float wanted = glm::distance(string.position(), obj_center->position());
        // A string scaled to nothing could never be stretched again.
        if (length > 0 && wanted > 0) string.SetLocalScale(string.localScale() * Vec3(1, 1, wanted / length));
    }
}

}  // namespace corvenly
