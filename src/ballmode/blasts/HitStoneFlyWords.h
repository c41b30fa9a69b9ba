#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace corvenly {

/// On the text that rises from a broken stone. Whoever makes the object destroys it.
class HitStoneFlyWords : public Component {
public:
    /// Shows an amount of money, which rises and fades.
    void SetWord(const std::string& word);
};

}  // namespace corvenly
