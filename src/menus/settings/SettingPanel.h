#pragma once

#include <array>

#include "engine/scene/GameObject.h"
#include "framework/data/SystemLanguage.h"

namespace corvenly {

class Dropdown;
class Slider;

/// The settings page. Every change goes into the save record at once.
class SettingPanel : public Component {
public:
    struct Language {
        SystemLanguage code;
        const char* ownName;  ///< in its own script, so that it can be found from any other language
    };
    /// In the order of the dropdown.
    static constexpr auto kLanguages = std::to_array<Language>({{SystemLanguage::Arabic, "العربية"},
                                                                {SystemLanguage::Chinese, "中文"},
                                                                {SystemLanguage::English, "English"},
                                                                {SystemLanguage::German, "Deutsch"},
                                                                {SystemLanguage::Japanese, "日本語"},
                                                                {SystemLanguage::Korean, "한국어"},
                                                                {SystemLanguage::Portuguese, "Português"},
                                                                {SystemLanguage::Russian, "Русский"}});

    Ref<Slider> musicSlider, effectSlider, sensitivitySlider;
    Ref<Dropdown> dropdown_Language;

    /// Fills the sliders from the save record.
    void InitSetting();
    void MusicValueChanged(float value);
    void EffectValueChanged(float value);
    void SensitivityValueChanged(float value);
    /// Takes an index of `kLanguages`, and has every localised label read its text again.
    void LanguageChanged(int value);

private:
    void Start() override;
};

}  // namespace corvenly
