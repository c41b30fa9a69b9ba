#pragma once

#include <string>

#include "menus/ranking/FadingPanel.h"

namespace corvenly {

class Button;
class InputField;

/// Edits the player's name and flag. Nothing is stored before OK.
class PlayerInfoPanel : public FadingPanel {
public:
    Ref<Button> btn_OK;
    Ref<GameObject> countryContent;  ///< its children are the flag buttons, each named by its index
    Ref<InputField> nameInputField;
    Template btn_item_Country;    ///< a flag button; its first `Image` shows the flag
    Ref<GameObject> tr_Selected;  ///< marks the chosen flag

    void ClickCountry(GameObject& flag);
    void ClickOK();
    void SetPlayName(std::string name);

private:
    void OnCreate() override;
    void Start() override;
    void InitCountryBtnList();

    int temp = 0;  ///< the chosen flag
};

}  // namespace corvenly
