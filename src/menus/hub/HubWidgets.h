#pragma once

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Sprite.h"

namespace corvenly {

class Button;
class FlyWords;
class MenuHeader;
class ParticleSystem;
class RawImage;
class RectTransform;
class RewardWheel;
class Text;

/// What a hub works on. A scene sets the widgets that it has and leaves the others empty; two hubs of one scene share
/// them.
struct HubWidgets {
    static constexpr int kHomePages = 5;

    /// The objects that the tabs switch: shop, trophies, stages, weapons, settings. A page's component sits on its
    /// entry's parent. The ball and plane scenes put their stage page's own object at 0, and at 2 for a stage tab.
    std::vector<Ref<GameObject>> list_HomePanel = std::vector<Ref<GameObject>>(kHomePages);
    Ref<Button> btn_Shop, btn_Trophy, btn_Stage, btn_Weapon, btn_Setting;
    Ref<GameObject> select_Shop, select_Stage, select_Weapon;  ///< the tabs' highlights
    Ref<GameObject> redpoint1;                                 ///< the dot on the weapons tab
    Ref<GameObject> redpoint2;                                 ///< on the shop tab

    Ref<MenuHeader> header;
    std::vector<Sprite> list_County;  ///< the flags, by `SaveData::country`
    Ref<RectTransform> tr_UpPanel;    ///< the top bar; both bars rest at the anchored position (0, 0)
    Ref<RectTransform> tr_DownPanel;

    Ref<Button> btn_Rank, btn_PlayerInfo, btn_OnlineRevenue, btn_Airdrop;
    Ref<GameObject> tr_AirdropPos;  ///< the far end of the airdrop's drift
    Ref<GameObject> WeaponContent;  ///< for the weapon offers: child i is the `WeaponDisplay` of weapon i

    Template item_AddMoneyTween;   ///< a burst of coins
    Template item_AddBulletTween;  ///< a burst of shots
    Ref<GameObject> tr_AddMoneyPanel;
    Ref<Text> text_AddMoneyTween;
    Ref<FlyWords> moneyflywords, bulletflywords;
    Ref<GameObject> flyPos;  ///< where coins fly to; it pulses as they land

    Ref<RawImage> rawImage_Trophy;
    Ref<ParticleSystem> Guang;  ///< the light behind a trophy that flies in

    Ref<RewardWheel> wheel;
    Ref<ParticleSystem> rewardyanhuaLEFT, rewardyanhuaRIGHT;  ///< fireworks (yanhua) for a prize

    Ref<GameObject> JuHuaPanel;     ///< the loading spinner
    Ref<GameObject> missionNotice;  ///< the ball mode's banners
    Ref<GameObject> unlock_bg;      ///< dims the screen while a box flies to its slot

    // The ball mode's upgrade shop: its wallet and its rows for money, the cross piece and shots.
    Ref<GameObject> currentMoneyObj;
    Ref<Text> currentMoneyText;
    Template item_AddWalletTween;  ///< a burst of notes that fly into that wallet
    Ref<GameObject> addmoneyPanel, addShizixingPanel, addXiaoqiuNumPanel;
};

}  // namespace corvenly
