/*
 * Builds a button for each flag, marks the chosen one and writes name and flag to the save record
 * on OK. A flag's index in the hub's list ties the steps together: it is the button's name, its
 * place among the children and the stored country. The buttons must therefore exist before `Start`
 * looks up the stored one.
 */
#include "menus/ranking/PlayerInfoPanel.h"

#include "engine/ui/InputField.h"
#include "engine/ui/Ui.h"
#include "framework/core/TransformExtensions.h"
#include "framework/save/SaveData.h"
#include "framework/ui/UIEventListener.h"
#include "menus/hub/UIController.h"

namespace corvenly {

void PlayerInfoPanel::OnCreate() {
    FadingPanel::OnCreate();
    InitCountryBtnList();
}

void PlayerInfoPanel::InitCountryBtnList() {
    Log::Info("111");
    const std::vector<Sprite>& flags = UIController::Instance().list_County;
    for (size_t i = 0; i < flags.size(); ++i) {
        GameObject& button = Instantiate(btn_item_Country, countryContent.get());
        button.SetName(std::to_string(i));
        button.GetInChildren<Image>(true)->sprite = flags[i];
        UIEventListener::GET(button).OnClick.Add(this, &PlayerInfoPanel::ClickCountry);
    }
}

void PlayerInfoPanel::Start() {
    const SaveData& save = SaveData::Instance();
    UIEventListener::GET(btn_OK).OnClick.Add(this, &PlayerInfoPanel::ClickOK);
    nameInputField->SetText(save.playerName());
    // Goes through the click handler so that the mark and `temp` agree from the start. With
    // country 3 stored, child 3 is named "3", and OK without a new choice stores 3 again.
    ClickCountry(countryContent->child(save.country()));
}

void PlayerInfoPanel::ClickCountry(GameObject& flag) {
    tr_Selected->SetParent(&flag);
    TransformExtensions::InitTransformLocal(*tr_Selected);
    // Relies on the name that `InitCountryBtnList` gave the button; `std::stoi` throws if the text
    // does not begin with a number.
    temp = std::stoi(flag.name());
}

void PlayerInfoPanel::ClickOK() {
    SetPlayName(nameInputField->text());
    SaveData::Instance().SetCountry(temp);
    PopSelf();
}

void PlayerInfoPanel::SetPlayName(std::string name) {
    SaveData::Instance().SetPlayerName(std::move(name));
}

}  // namespace corvenly
