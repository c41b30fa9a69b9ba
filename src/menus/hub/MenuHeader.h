#pragma once

#include <string>

#include "engine/scene/GameObject.h"

namespace corvenly {

class Image;
class Text;

/// The top bar's coins, name, rank and flag, which follow the save record. A scene may leave any of them out.
class MenuHeader : public Component {
public:
    static constexpr float kMoneyRestScale = 0.5f;

    Ref<Text> text_Money, text_PlayerName, text_Rank;
    Ref<Image> image_Country;

    void InitDisplay();
    /// Shows the property of the save record that has changed.
    void Display(const std::string& property);

private:
    void Start() override;
};

}  // namespace corvenly
