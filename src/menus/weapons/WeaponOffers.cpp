/*
 * Shows panels that offer a weapon for a rewarded ad, or hand one out as they open. On entry an
 * offer picks a weapon into WeaponIndex and fills its picture and numbers from that weapon's row.
 * The ad button only asks for the ad; the weapon is given later, when the ad's event reaches
 * AdCallBack and, through it, Grant. WeaponIndex carries the choice between those two moments.
 * GetNewWeaponPanel stands apart: it needs no ad, and it redirects the stage page's camera until
 * its button is clicked.
 */
#include "menus/weapons/WeaponOffers.h"

#include "core/ModeLink.h"
#include "core/state/GameManager.h"
#include "core/state/WeaponCards.h"
#include "engine/render/Camera.h"
#include "engine/scene/Random.h"
#include "engine/ui/Ui.h"
#include "framework/core/EventCenter.h"
#include "framework/data/DataManager.h"
#include "framework/save/SaveData.h"
#include "framework/ui/UIEventListener.h"
#include "framework/ui/UIManager.h"
#include "menus/hub/UIController.h"
#include "menus/stages/StagePanel.h"
#include "menus/weapons/WeaponPicture.h"

namespace corvenly {
namespace {

constexpr float kSlideFrom = -700, kSlideSeconds = 0.2f;
constexpr int kFirstWonWeapon = 4;

// CantMoveScreen is a plain flag, not a count, so a panel that sets it on entry has to clear it on
// exit.
void HoldAim(bool held) {
    GameManager::Instance().CantMoveScreen = held;
}

bool InBattle() {
    return GameManager::Instance().gameState == GameState::Battle;
}

}  // namespace

void AdOfferPanel::Start() {
    // The buttons can still be hit while the panel shrinks away.
    UIEventListener::GET(btn_AdFree).OnClick.Add(this, [this] {
        if (onTop()) btn_AdFreeClick();
    });
    UIEventListener::GET(btn_No).OnClick.Add(this, [this] {
        if (onTop()) btn_NoClick();
    });
}

void AdOfferPanel::btn_AdFreeClick() {
    GameManager::Instance().ShowRewardAD(adReason_);
}

// What the three weapon offers share

void WeaponOfferPanel::Start() {
    AdOfferPanel::Start();
    EventCenter::AddListener(adEvent_, this, &WeaponOfferPanel::AdCallBack);
}

void WeaponOfferPanel::OnEnter() {
    ToBig();
    SetData();
}

void WeaponOfferPanel::OnExit() {
    rawImage_Weapon->Release();
    ToSmall();
}

void WeaponOfferPanel::SetData() {
    WeaponIndex = ChooseWeapon();
    if (WeaponIndex == kNoWeapon) {
        // A panel is on the stack only after its entry.
        object().SetLocalScale(0);
        CallLater(0, [this] { PopSelf(); });
        return;
    }
    const WeaponData& row = WeaponCards::Row(WeaponIndex);
    rawImage_Weapon->Show(UIController::Instance().WeaponContent->child(WeaponIndex).Need<WeaponDisplay>());
    // Twirl reaches the turntable through the display that Show has just stored, so it cannot come
    // first.
    rawImage_Weapon->Twirl();
    text_Bullet->SetText(std::to_string(row.Bullet));
    text_Power->SetText(std::to_string(row.Power));
}

int WeaponOfferPanel::DrawUnowned(int first, int last) {
    std::vector<int> lacking;
    for (int index = first; index <= last; ++index)
        if (!WeaponCards::Owned(index)) lacking.push_back(index);
    // The upper bound of Range is excluded. If 2 and 4 of the weapons 1 to 4 are owned, lacking
    // holds {1, 3} and the draw is index 0 or 1.
    return lacking.empty() ? kNoWeapon : lacking[size_t(Random::Range(0, int(lacking.size())))];
}

void WeaponOfferPanel::AdCallBack() {
    if (WeaponIndex != kNoWeapon) Grant();
}

void WeaponOfferPanel::OwnAndSelect() const {
    GameManager::Instance().GrantWeapon(WeaponIndex);
    // The airdrop also drifts over the ball mode's menu, which shows no weapon.
    SaveData::Instance().nowSelectWeapon = WeaponIndex;
    if (StagePanel* page = StagePanel::Existing()) page->SelectWeapon(WeaponIndex);
}

void WeaponOfferPanel::SwapIntoBattle() const {
    if (InBattle()) ModeLink::Instance().ChangeWeapon(WeaponIndex);
}

// The offers

void RookiePanel::Ad8CallBack() {
    OwnAndSelect();
    if (const Ref<Button>& airdrop = UIController::Instance().btn_Airdrop) airdrop->object().SetActive(false);
    PopSelf();
}

void TryWeaponPanel::OnEnter() {
    object().SetLocalScale(1);
    RectOf(content()).SetAnchoredPosition({0, kSlideFrom});
    Slide();
    HoldAim(true);
    // Comes after the scale is set to 1, because with nothing to offer SetData sets it to 0 and
    // that has to last until the panel pops.
    SetData();
}

void TryWeaponPanel::OnExit() {
    rawImage_Weapon->Release();
    Slide().OnComplete([this] { object().SetLocalScale(0); });
    HoldAim(false);
}

Tween TryWeaponPanel::Slide() {
    // Entry and exit share one tween, so a quick close and reopen never leaves two of them driving
    // the same position.
    slide_.Kill();
    return slide_ = TweenAnchoredY(RectOf(content()), 0, kSlideSeconds);
}

void TryWeaponPanel::Ad7CallBack() {
    SwapIntoBattle();
    PopSelf();
}

void SuperWeaponPanel::OnEnter() {
    HoldAim(true);
    btn_AdFree->object().SetActive(InBattle());
    WeaponOfferPanel::OnEnter();
}

void SuperWeaponPanel::OnExit() {
    HoldAim(false);
    WeaponOfferPanel::OnExit();
}

void SuperWeaponPanel::btn_NoClick() {
    // The offer leaves the stack before the fail panel is pushed, so the fail panel does not land
    // on top of it.
    PopSelf();
    if (!InBattle()) UIManager::Instance().PushPanel(UIPanelType::FailPanel);
}

void SuperWeaponPanel::Ad4CallBack() {
    OwnAndSelect();
    SwapIntoBattle();
    PopSelf();
    // Draws again among the weapons still lacking, because the same ad event can come once more
    // without this panel being reopened. When 4 to 6 are all owned this gives kNoWeapon, which
    // AdCallBack ignores.
    WeaponIndex = ChooseWeapon();
}

void GetNewWeaponPanel::Start() {
    UIEventListener::GET(btn_YES).OnClick.Add(this, &GetNewWeaponPanel::btn_YESClick);
}

void GetNewWeaponPanel::OnEnter() {
    const DataManager& tables = DataManager::Instance();
    // Weapons 0 to 3 are never drawn, and the table needs more than four rows. With seven rows the
    // result is 4, 5 or 6.
    random = Random::Range(kFirstWonWeapon, int(tables.list_WeaponData.size()));
    const CardData& card = WeaponCards::AddOne(random);
    power->SetText(std::to_string(card.CurrentCardPower));
    bulletNumber->SetText(std::to_string(card.CurrentBulletNumber));

    StagePanel& stagePage = StagePanel::Find();
    stagePage.SelectWeapon(random);
    // From here the camera films into the reward texture, which this panel's picture shows;
    // btn_YESClick points it back to qiangRawImage.
    stagePage.renderGunCamera->targetTexture = stagePage.rewardGunRawImage;
    rawImage->texture = stagePage.rewardGunRawImage;
    const WeaponSizeData& size = DataManager::GetItemDataByIndex(tables.list_WeaponSsizeData, random);
    rawImage->rectTransform().SetSize({size.Xsize * 2, size.Ysize * 2});
}

void GetNewWeaponPanel::btn_YESClick() {
    StagePanel& stagePage = StagePanel::Find();
    // The camera gets its usual texture back before the stage page is told to set its current
    // weapon's picture again.
    stagePage.renderGunCamera->targetTexture = stagePage.qiangRawImage;
    GotNewWeapon2play();
    PopSelf();
}

void GetNewWeaponPanel::GotNewWeapon2play() {
    StagePanel::Find().SetCurrentWeaponTex();
}

}  // namespace corvenly
