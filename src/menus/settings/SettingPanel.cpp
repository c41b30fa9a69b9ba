/*
 * Ties three sliders and a language dropdown to the save record. `Start` first shows the stored
 * values and then listens, after which each handler passes its control's new value on. A change of
 * language also refreshes the labels under the "DontDestroy" object.
 */
#include "menus/settings/SettingPanel.h"

#include <algorithm>

#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "framework/core/AudioManager.h"
#include "framework/save/SaveData.h"
#include "framework/ui/mTextAdd.h"

namespace corvenly {
namespace {

/// English for a language that is not on offer.
int IndexOf(SystemLanguage code) {
    const auto& languages = SettingPanel::kLanguages;
    const auto found = std::ranges::find(languages, code, &SettingPanel::Language::code);
    // The recursion ends after one step because English is in the table: a code that is not listed
    // gives 2, the position of English.
    return found == languages.end() ? IndexOf(SystemLanguage::English) : int(found - languages.begin());
}

}  // namespace

void SettingPanel::Start() {
    // The sliders are filled before their listeners are added, so showing the stored values does
    // not count as a change by the player.
    InitSetting();
    musicSlider->onValueChanged.Add(*this, [this](float value) { MusicValueChanged(value); });
    effectSlider->onValueChanged.Add(*this, [this](float value) { EffectValueChanged(value); });
    sensitivitySlider->onValueChanged.Add(*this, [this](float value) { SensitivityValueChanged(value); });
    dropdown_Language->onValueChanged.Add(*this, [this](int value) { LanguageChanged(value); });
    dropdown_Language->SetValue(IndexOf(SaveData::Instance().language));
}

void SettingPanel::InitSetting() {
    const SaveData& save = SaveData::Instance();
    musicSlider->SetValue(save.BgmVolume);
    effectSlider->SetValue(save.EffectVolume);
    sensitivitySlider->SetValue(save.SensitivityVolume);
}

void SettingPanel::MusicValueChanged(float value) {
    // The tune that is playing follows too, since the player sets it by ear.
    AudioManager::Instance().ChangeBgmVolume(value);
}

void SettingPanel::EffectValueChanged(float value) {
    SaveData::Instance().EffectVolume = value;
}

void SettingPanel::SensitivityValueChanged(float value) {
    SaveData::Instance().SensitivityVolume = value;
}

void SettingPanel::LanguageChanged(int value) {
    // The cast turns a negative index into a huge one, so a single comparison rejects both ends.
    // The language then stays as it was, though the labels are still refreshed.
    if (size_t(value) < kLanguages.size()) SaveData::Instance().language = kLanguages[size_t(value)].code;
    const std::vector<mTextAdd*> labels = FindObject("DontDestroy")->GetAllInChildren<mTextAdd>(true);
    Log::Info("{}", labels.size());
    // Must follow the assignment above, or the labels would be refreshed for the previous
    // language.
    for (mTextAdd* label : labels) label->SetValue();
}

}  // namespace corvenly
