#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace corvenly {

/// Fills the text widget beside it from the language table.
class mTextAdd : public Component {
public:
    explicit mTextAdd(std::string key = {}) : m_key(std::move(key)) {}

    std::string m_key;  ///< text id

    /// Reads the text again, as after a change of language.
    void SetValue();

private:
    void Start() override { SetValue(); }
};

}  // namespace corvenly
