#pragma once

#include <string>

#include "engine/tween/Tween.h"

namespace corvenly {

/// A "+" amount that floats up and fades. Its text is the first one on or below its object.
class FlyWords : public Component {
public:
    void SetWord(const std::string& word);

private:
    Routine waitToFly2();

    Ref<GameObject> textflyWord;
};

}  // namespace corvenly
