#pragma once

#include <array>
#include <string>

#include "engine/tween/Tween.h"
#include "engine/ui/Sprite.h"

namespace corvenly {

class Button;
class Image;
class ParticleSystem;
class RectTransform;
class Slider;
class Text;
class WeaponDisplay;
class WeaponPicture;
struct CardData;
struct WeaponData;
struct WeaponLevelUpData;
struct WeaponSizeData;

/// One weapon's cell on the weapons page. The cell's own `Image` shows whether the weapon is owned.
class WeaponItem : public Component {
public:
    Ref<Text> text_Name, text_Level, text_Bullet, text_Power, text_TotalCards, currentCardsText;
    Ref<Slider> cardSlider;
    Ref<WeaponPicture> rawImage_Gun;
    Sprite sprite_Got, sprite_NotGot;
    Ref<Button> levelUpBtn;
    Ref<Image> levelUp_bg;  ///< the button's picture, with a child "Text"
    Ref<Button> btn_Buy;    ///< shown until the weapon is owned
    Ref<Text> text_Money;
    Ref<ParticleSystem> levelupEFF;
    Ref<RectTransform> lightrec;  ///< sweeps along the bar; anchored at the left end of its parent, the bar's inside

    int ID = -1;  ///< the weapon's index
    std::string weaponName;

    /// Binds the buttons; once for each cell.
    void Init();
    /// Draws a weapon from its saved card, or locked when it has none.
    void SetItemData(const WeaponData& row, WeaponDisplay& display);
    /// Draws the same weapon again, after its card has changed.
    void ReEnterWeaponPAanelRefreshdata();
    void SetItemWeaponSizeData(const WeaponSizeData& row);
    void SetLevelUpEffect(const WeaponLevelUpData& row);
    /// Shows whether the weapon is owned.
    void RefreshData();
    /// Starts the sweep anew, up to the bar's value.
    void MoveLight();
    /// Shows more cards than the saved card has, and the button in green.
    void ShowExtraCards(int count);

    void btn_LevelUp();
    void btn_BuyClick();
    void ShowLevelUpEFF();

private:
    void OnEnable() override;
    void OnDisable() override { tw.Kill(); }

    void SetItemDataByCardData(const CardData& card);
    void ShowLocked();
    void ShowNumbers(const CardData& card);
    void ShowLevelUpButton(const char* label, Color color, bool enabled);
    void Buy();

    int totalCards = 20;  ///< needed for a level-up
    int addedBullet = 0, addedPower = 0, costCards = 0;
    Tween tw;
};

/// A row of the weapons page.
class WeaponListItem : public Component {
public:
    std::array<Ref<WeaponItem>, 2> mItemList;  ///< left and right

    void Init();
};

}  // namespace corvenly
