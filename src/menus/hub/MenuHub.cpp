/*
 * Slides the menu's bars, finds the page components and opens the toast, rate and trophy prompts.
 * `ShowRate` and `ShowTrophy` start routines that wait for a flag in `GameManager` and then for
 * the menu state, so they can be called while a battle still runs.
 */
#include "menus/hub/MenuHub.h"

#include "core/state/GameManager.h"
#include "engine/platform/Input.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Ui.h"
#include "framework/save/SaveData.h"
#include "framework/ui/JuHuaPanel.h"
#include "framework/ui/TipsPanel.h"
#include "framework/ui/UIManager.h"
#include "menus/hub/UIController.h"
#include "menus/rewards/RewardWheel.h"
#include "menus/stages/StagePanel.h"
#include "menus/trophies/TrophyPanel.h"

namespace corvenly {
namespace {

constexpr float kBarTravel = 300;

bool InMenu() {
    return GameManager::Instance().gameState == GameState::Menu;
}

void SlideBar(const Ref<RectTransform>& bar, float y, float time) {
    if (!bar) return;
    KillTweens(bar->object());
    // Set before the slide begins: a bar stops taking taps as it starts to leave and takes them
    // again as it starts to return.
    bar->object().GetOrAdd<CanvasGroup>().blocksRaycasts = y == 0;
    if (time > 0)
        TweenAnchoredPosition(*bar, {0, y}, time);
    else
        bar->SetAnchoredPosition({0, y});
}

void SlideBars(float distance, float time) {
    const UIController& hub = UIController::Instance();
    SlideBar(hub.tr_UpPanel, distance, time);
    // The bars move in opposite directions, to 300 and -300 when hidden. For a distance of 0 this
    // gives -0, which still equals 0, so the lower bar takes taps again.
    SlideBar(hub.tr_DownPanel, -distance, time);
}

}  // namespace

UIBase* MenuHub::GetPanel(UIPanelType type) const {
    const size_t index = size_t(type);
    // `RankPanel` is 5, so with five home pages it falls outside the list and gives null.
    if (index >= list_HomePanel.size() || !list_HomePanel[index]) return nullptr;
    const GameObject* page = list_HomePanel[index]->parent();
    return page ? page->Get<UIBase>() : nullptr;
}

void MenuHub::Update() {
    if (!Input::KeyPressed(Key('X'))) return;
    if (const Ref<GameObject>& spinner = UIController::Instance().JuHuaPanel)
        spinner->Need<corvenly::JuHuaPanel>().CloseMySelf();
}

void MenuHub::HideDownPanel(float time) {
    if (const StagePanel* page = StagePanel::Existing()) Log::Info("{} {}", page->name(), page->image_BlackBg->name());
    SlideBars(kBarTravel, time);
}

void MenuHub::ShowDownPanel(float time) {
    if (const StagePanel* page = StagePanel::Existing()) SlideBar(page->image_BlackBg->rectTransform(), 0, time);
    SlideBars(0, time);
}

void MenuHub::ShowTips(const std::string& str) {
    // The text must be in place first, because the toast reads it in `OnEnter`, which the `false`
    // below asks for on each call.
    TipsPanel::tipsStr() = str;
    UIManager::Instance().PushTips(UIPanelType::TipsPanel, false);
}

void MenuHub::Reward() {
    wheel->Reward();
}

void MenuHub::AskForRatingAt(int completedLevels) {
    // Once in a run at most, and never again once the record has been paid for it.
    if (SaveData::Instance().completeLevel != completedLevels || SaveData::Instance().RateRewardPaid) return;
    // `exchange` marks the prompt as used and returns the old mark. It comes after the other
    // tests, so a call that fails them does not use up the one prompt.
    if (std::exchange(askedForRating_, true)) return;
    UIManager::Instance().PushPanel(UIPanelType::RatePanel);
}

Routine MenuHub::mShowRate() {
    co_await Until([] { return GameManager::Instance().HaveShowRate; });
    co_await Until(InMenu);
    // Checked after the waits, since the reward may have been paid in the meantime.
    if (!SaveData::Instance().RateRewardPaid) UIManager::Instance().PushPanel(UIPanelType::RatePanel);
}

Routine MenuHub::TrophyTween(int index) {
    co_await Until([] { return GameManager::Instance().GetTrophy; });
    co_await Until(InMenu);
    // Cleared before the early exit, so a scene without the page or tab does not leave the flag
    // set for a later call.
    GameManager::Instance().GetTrophy = false;
    auto* page = UIController::Instance().GetPanel<TrophyPanel>(UIPanelType::TrophyPanel);
    if (!page || !btn_Trophy) co_return;

    GameObject& trophy = rawImage_Trophy->object();
    KillTweens(trophy);
    Guang->object().SetActive(true);
    // The last flight left the picture at the tab, so it goes back to the centre.
    rawImage_Trophy->rectTransform().SetAnchoredPosition({0, 0});
    rawImage_Trophy->texture = page->LivePicture(index);
    trophy.SetLocalScale(0);
    // The picture grows for 0.7 s, rests for 0.2 s, then shrinks and flies to the tab together in
    // 0.5 s: 1.4 s in all. The light goes out when the growth ends.
    TweenScale(trophy, 1.5f, 0.7f).OnComplete([this, &trophy] {
        Guang->object().SetActive(false);
        TweenScale(trophy, 0, 0.5f).SetDelay(0.2f);
        TweenMove(trophy, btn_Trophy->object().position(), 0.5f).SetDelay(0.2f);
    });
}

}  // namespace corvenly
