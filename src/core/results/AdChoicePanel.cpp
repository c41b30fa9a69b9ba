/*
 * Offers the choice and leads a Yes to the subclass's grant. With isPublish set it goes through a
 * rewarded ad, whose event calls Ad2CallBack; otherwise the grant is called directly.
 */
#include "core/results/AdChoicePanel.h"

#include "core/ModeLink.h"
#include "core/state/GameManager.h"
#include "engine/ui/Button.h"
#include "framework/core/AudioManager.h"
#include "framework/core/EventCenter.h"
#include "framework/ui/UIEventListener.h"

namespace corvenly {

void AdChoicePanel::Start() {
    UIEventListener::GET(btn_Yes).OnClick.Add(this, &AdChoicePanel::btn_YesClick);
    UIEventListener::GET(btn_No).OnClick.Add(this, &AdChoicePanel::btn_NoClick);
    UIEventListener::GET(btn_Free).OnClick.Add(this, &AdChoicePanel::btn_FreeClick);
    EventCenter::AddListener(adWatched_, this, &AdChoicePanel::Ad2CallBack);
}

void AdChoicePanel::OnEnter() {
    UIBase::OnEnter();
    SetData();
}

void AdChoicePanel::SetData() {
    btn_No->object().SetActive(true);
    btn_Yes->object().SetActive(true);
    btn_Free->object().SetActive(false);
    AudioManager::Instance().PlaySound(AudioType::失败);
}

void AdChoicePanel::btn_YesClick() {
    GameManager& game = GameManager::Instance();
    game.isPublish ? game.ShowRewardAD(adReason_) : Ad2CallBack();
}

void AdChoicePanel::btn_FreeClick() {
    GameManager& game = GameManager::Instance();
    ModeLink& modes = ModeLink::Instance();
    // Both modes are told, without asking which of them is running.
    modes.RefillWeapon();
    modes.DestroyFences();
    game.gameState = GameState::Battle;
    PopSelf();
}

Routine AdChoicePanel::AddBullet(int addCount) {
    constexpr float kGapSeconds = 0.01f;
    GameManager& game = GameManager::Instance();
    for (int i = 0; i < addCount; ++i) {
        // The count is read anew for each shot, so shots fired during the pauses are not
        // overwritten. Ten shots take at least 0.1 seconds; a count of 0 or less adds none.
        game.SetBulletNumber(game.BulletNumber() + 1);
        co_await Seconds(kGapSeconds);
    }
}

}  // namespace corvenly
