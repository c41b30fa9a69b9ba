#pragma once

#include <memory>
#include <vector>

#include "engine/scene/GameObject.h"
#include "framework/core/PList.h"

namespace corvenly {

class Button;
class Camera;
class RenderTexture;
class Text;

/// The stage page's picture of the selected weapon, with arrows that step through the owned ones.
class WeaponPreview {
public:
    Ref<Button> btn_Left, btn_Right;
    Ref<GameObject> modelContent;  ///< has one model for each weapon, in table order
    std::vector<Ref<GameObject>> list_WeaponModel;
    Ref<Text> text_WeaponCount, text_WeaponLevel, text_WeaponLevelText;
    Ref<Camera> renderGunCamera;
    std::shared_ptr<RenderTexture> qiangRawImage;      ///< the camera's picture (qiang, gun) on the page
    std::shared_ptr<RenderTexture> rewardGunRawImage;  ///< and while a won weapon is presented

    void btn_LeftClick();
    void btn_RightClick();
    void ShowWeaponModelByIndex(int index);
    /// Flashes the texts and shows the selected weapon.
    void SetCurrentWeaponTex();
    void SelectWeapon(int index);
    /// A weapon has become owned.
    void AddWeapon(PList<int>& sender, const PListEventArgs<int>& item);

private:
    void FlashTexts(float countDelay);
    void SelectOwned(int position);
    void ShowWeaponCount();
};

}  // namespace corvenly
