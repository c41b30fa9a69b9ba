#pragma once

#include "engine/scene/Component.h"

// Components that scenes may carry and that have no effect.
namespace corvenly {

class Iphonefitter : public Component {
public:
    void OpeniPhoneX() {}
};
class WordFly : public Component {};
class SetLocalPos : public Component {};
class NewBehaviourScript1 : public Component {};
class ScreenCaptureStub : public Component {};

}  // namespace corvenly
