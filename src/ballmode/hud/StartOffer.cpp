/*
 * Shows the offer that precedes a ball level and turns the player's choice into a call on the
 * field. A bonus button goes through `AskFor`, which either requests an ad or calls the grant
 * directly; with an ad, the grant is reached through the `EventCenter` listeners added in `Start`.
 * Each grant and the close button end in `ShrinkAway`, whose finished tween calls `Hide`.
 */
#include "ballmode/hud/StartOffer.h"

#include "ballmode/field/SpwanLittleBoll_2D.h"
#include "core/state/GameManager.h"
#include "engine/ui/Ui.h"
#include "framework/core/AudioManager.h"
#include "framework/core/EventCenter.h"
#include "framework/ui/UIEventListener.h"

namespace corvenly {
namespace {

constexpr float kScaleSeconds = 0.2f, kShrunkScale = 0.2f;

SpwanLittleBoll_2D& field() {
    return SpwanLittleBoll_2D::Instance();
}

}  // namespace

void StartOffer::Start() {
    EventCenter::AddListener(EventTypeEnum::GETZHAYAO, this, &StartOffer::GETZHAOYAOAdCallBack);
    EventCenter::AddListener(EventTypeEnum::GETMoveZHALAN, this, &StartOffer::GETMoveZHANLANAdCallBack);
    EventCenter::AddListener(EventTypeEnum::GETBINGGAN, this, &StartOffer::GETBINGGANAdCallBack);
    UIEventListener::GET(GetZHAYAOButton).OnClick.Add(this, &StartOffer::btn_GETZHAOYAOClick);
    UIEventListener::GET(GetMoveZHALANButton).OnClick.Add(this, &StartOffer::btn_GETMoveZHALANClick);
    UIEventListener::GET(GetBINGGANButton).OnClick.Add(this, &StartOffer::btn_GETBINGGANClick);
    UIEventListener::GET(closeStartADPanelButton).OnClick.Add(this, &StartOffer::CloseStartADPanel);
}

void StartOffer::Show() {
    // One flag drives both notes, the ad sign and the button, so they cannot disagree. It is read
    // anew at each `Show`, since it belongs to the current level's data.
    const bool hasFunnel = field().initBallLevelData.Haveloudou == 1;
    funnelNote->SetActive(hasFunnel);
    noFunnelNote->SetActive(!hasFunnel);
    funnelVideo->SetActive(hasFunnel);
    GetMoveZHALANButton->interactable = hasFunnel;
    StartADRewardPanel->SetActive(true);
    AudioManager::Instance().PlaySound(AudioType::三选一界面弹出);
    // `ShrinkAway` turned this off the last time, and without it a second offer would take no
    // taps.
    ADRandomRewards->Need<CanvasGroup>().blocksRaycasts = true;
    ADRandomRewards->SetLocalScale(0);
    TweenScale(*ADRandomRewards, 1, kScaleSeconds).SetEase(Ease::OutBack);
}

void StartOffer::Hide() {
    // A shrink still running would otherwise call `Hide` again later, and could close an offer
    // that has been shown in the meantime.
    KillTweens(*ADRandomRewards);
    StartADRewardPanel->SetActive(false);
}

void StartOffer::ShrinkAway() {
    // Taps are refused before the tween starts, or a second tap within the 0.2 seconds of
    // shrinking could ask for another bonus.
    ADRandomRewards->Need<CanvasGroup>().blocksRaycasts = false;
    KillTweens(*ADRandomRewards);
    TweenScale(*ADRandomRewards, kShrunkScale, kScaleSeconds).SetEase(Ease::InBack).OnComplete([this] { Hide(); });
}

void StartOffer::btn_GETMoveZHALANClick() {
    // `Show` clears the flag for a level without a funnel, and the click handler tests it again
    // before any ad is requested.
    if (GetMoveZHALANButton->interactable) AskFor(14, &StartOffer::GETMoveZHANLANAdCallBack);
}

void StartOffer::AskFor(int adReason, void (StartOffer::*grant)()) {
    GameManager& game = GameManager::Instance();
    // Both branches end in the same grant function: at once here, or later through the event that
    // `Start` has tied to it.
    game.isPublish ? game.ShowRewardAD(adReason) : (this->*grant)();
}

void StartOffer::GETZHAOYAOAdCallBack() {
    // The routine is started on the field, not on this component, so hiding the offer does not cut
    // it off.
    field().StartRoutine(field().SpwanADGOTZHAYAO());
    ShrinkAway();
}

void StartOffer::GETMoveZHANLANAdCallBack() {
    field().SpwanInitLoudou();
    ShrinkAway();
}

void StartOffer::GETBINGGANAdCallBack() {
    field().StartRoutine(field().SpwanADGOTBINGGAN());
    ShrinkAway();
}

void StartOffer::CloseStartADPanel() {
    AudioManager::Instance().PlaySound(AudioType::按钮点击);
    ShrinkAway();
    // Of the four choices, only this one calls `StartPlay` here; the grants leave that to the
    // field.
    field().StartPlay();
}

}  // namespace corvenly
