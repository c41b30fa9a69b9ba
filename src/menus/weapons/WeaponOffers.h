#pragma once

#include <vector>

#include "framework/core/EventTypeEnum.h"
#include "framework/ui/UIBase.h"

namespace corvenly {

class Button;
class RawImage;
class Text;
class WeaponPicture;

/// Asks for a rewarded ad, or for a no.
class AdOfferPanel : public UIBase {
public:
    Ref<Button> btn_No, btn_AdFree;

    void btn_AdFreeClick();
    virtual void btn_NoClick() { PopSelf(); }

protected:
    explicit AdOfferPanel(int adReason) : adReason_(adReason) {}
    void Start() override;

private:
    int adReason_;
};

/// Offers one weapon for an ad. With no weapon left to offer it closes itself.
class WeaponOfferPanel : public AdOfferPanel {
public:
    static constexpr int kNoWeapon = -1;

    Ref<WeaponPicture> rawImage_Weapon;
    Ref<Text> text_Bullet, text_Power;
    int WeaponIndex = kNoWeapon;

    void OnEnter() override;
    void OnExit() override;
    /// Chooses the weapon and shows it.
    void SetData();

protected:
    WeaponOfferPanel(int adReason, EventTypeEnum adEvent) : AdOfferPanel(adReason), adEvent_(adEvent) {}

    /// One of the weapons `first` to `last` that the player lacks.
    static int DrawUnowned(int first, int last);
    virtual int ChooseWeapon() const = 0;
    /// The ad has been watched, and there is a weapon on offer.
    virtual void Grant() = 0;
    void OwnAndSelect() const;
    /// Puts the weapon in the player's hands if a battle is running.
    void SwapIntoBattle() const;

private:
    void Start() override;
    void AdCallBack();

    EventTypeEnum adEvent_;
};

/// The airdrop: weapon 1, to keep.
class RookiePanel : public WeaponOfferPanel {
public:
    RookiePanel() : WeaponOfferPanel(8, EventTypeEnum::AdRookieWeapon) {}

    void Ad8CallBack();

private:
    int ChooseWeapon() const override { return 1; }
    void Grant() override { Ad8CallBack(); }
};

/// Lends a weapon for the running battle. It slides in from below.
class TryWeaponPanel : public WeaponOfferPanel {
public:
    TryWeaponPanel() : WeaponOfferPanel(7, EventTypeEnum::AdTryWeapon) {}

    void OnEnter() override;
    void OnExit() override;
    void btn_AdClick() { btn_AdFreeClick(); }
    void Ad7CallBack();

private:
    int ChooseWeapon() const override { return DrawUnowned(1, 4); }
    void Grant() override { Ad7CallBack(); }
    Tween Slide();

    Tween slide_;
};

/// A weapon to keep, and to use at once. Refused outside a battle, it leads to the fail panel.
class SuperWeaponPanel : public WeaponOfferPanel {
public:
    SuperWeaponPanel() : WeaponOfferPanel(4, EventTypeEnum::AdFreeWeapon) {}

    void OnEnter() override;
    void OnExit() override;
    void btn_NoClick() override;
    void Ad4CallBack();

private:
    int ChooseWeapon() const override { return DrawUnowned(4, 6); }
    void Grant() override { Ad4CallBack(); }
};

/// Asks for the ad that a `SuperWeaponPanel` pays, if there is one, and stays open until the no.
class OpenBoxADAskPanel : public AdOfferPanel {
public:
    OpenBoxADAskPanel() : AdOfferPanel(4) {}
};

/// Gives a card of a weapon beyond the starters as it opens, and selects that weapon. It borrows the stage page's
/// preview camera.
class GetNewWeaponPanel : public UIBase {
public:
    Ref<Button> btn_YES;
    Ref<RawImage> rawImage;
    Ref<Text> bulletNumber, power;
    int random = 0;  ///< the weapon

    void OnEnter() override;
    void OnExit() override { object().SetActive(false); }
    void btn_YESClick();
    void GotNewWeapon2play();

private:
    void Start() override;
};

}  // namespace corvenly
