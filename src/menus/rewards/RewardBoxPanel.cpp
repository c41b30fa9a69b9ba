/*
 * Plays the opening of a box as a chain of routines: the box flies in over three legs, opens, and
 * then gives out its cards one at a time. Entering the panel starts the chain, and Fill must
 * supply the number of cards and the look of the box before the first wait ends. A card is added
 * to the player's weapon cards as its flight starts and joins the tray once it lands. Taps are
 * ignored while isShowingReward is set, and OnExit puts the parts back for the next box.
 */
#include "menus/rewards/RewardBoxPanel.h"

#include "core/results/Unclaimed.h"
#include "core/state/GameManager.h"
#include "core/state/WeaponCards.h"
#include "engine/scene/Random.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Ui.h"
#include "framework/core/AudioManager.h"
#include "framework/data/DataManager.h"
#include "framework/ui/UIEventListener.h"
#include "framework/ui/UIManager.h"
#include "menus/rewards/CardAnimation.h"
#include "menus/weapons/WeaponPanel.h"
#include "menus/weapons/WeaponPicture.h"

namespace corvenly {
namespace {

constexpr int kFewestCards = 3;
constexpr float kEntrySeconds = 0.2f, kRattleSeconds = 0.3f;

/// Squashes an object and lets it spring back.
void Bounce(GameObject& object, Vec3 from) {
    // A tween still running would fight the new one over the scale.
    KillTweens(object);
    object.SetLocalScale(from);
    TweenScale(object, 1, 0.35f).SetEase(Ease::OutBack);
}

}  // namespace

void RewardBoxPanel::Open(int cards, bool freeBox) {
    UIManager& ui = UIManager::Instance();
    ui.PushPanel(UIPanelType::RewardBoxPanel);
    ui.GetUI<RewardBoxPanel>(UIPanelType::RewardBoxPanel)->Fill(cards, freeBox);
}

void RewardBoxPanel::Fill(int cards, bool freeBox) {
    randomCardNuber = cards;
    isShowFreeBox = freeBox;
    Unclaimed::AddBoxCards(cards);
}

int RewardBoxPanel::RandomCardCount() {
    return Random::Range(kFewestCards, kMostCards + 1);
}

void RewardBoxPanel::Start() {
    UIEventListener::GET(bg_Btn).OnClick.Add(this, &RewardBoxPanel::CloseSelf);
}

void RewardBoxPanel::OnEnter() {
    isShowingReward = true;
    StartRoutine(StartReward());
}

void RewardBoxPanel::CloseSelf() {
    if (!isShowingReward) PopSelf();
}

void RewardBoxPanel::OnExit() {
    imageinfo->Reset();
    card->Reset();
    trayCards_.clear();
    for (const Ref<WeaponPicture>& place : tray) place->object().SetActive(false);
    for (const Ref<GameObject>& part : {OpenBoxEffect, openedLook, closeHint}) part->SetActive(false);
    box->object().SetActive(false);
    object().SetActive(false);
}

// The box

Routine RewardBoxPanel::StartReward() {
    co_await Seconds(kEntrySeconds);
    box->sprite = isShowFreeBox ? freeBoxClosed : CountTimeBoxClosed;
    box->object().SetActive(true);
    AudioManager::Instance().PlaySound(AudioType::开箱);
    co_await FlyBox(BoxPos1, Boxscale1, 0.6f, Ease::OutQuad);
    co_await FlyBox(BoxPos2, Boxscale2, 0.4f, Ease::InOutSine);
    co_await FlyBox(BoxPos3, Boxscale3, 0.3f, Ease::InQuart);
    Bounce(box->object(), {1.25f, 0.75f, 1});
    // Comes after Bounce, which kills the box's running tweens and would end the shake too.
    TweenShake(box->object(), kRattleSeconds, 22, 30);
    co_await Seconds(kRattleSeconds);
    OpenBox();
}

Routine RewardBoxPanel::FlyBox(Ref<GameObject> to, float scale, float seconds, Ease ease) {
    GameObject& flying = box->object();
    // Scale, tilt and position take the same time, so waiting for the move alone is enough before
    // the next leg starts.
    TweenScale(flying, scale, seconds).SetEase(ease);
    TweenRotate(flying, to->eulerAngles(), seconds).SetEase(ease);
    const Tween move = TweenMove(flying, to->position(), seconds).SetEase(ease);
    auto arrived = [move] { return !move.alive(); };
    co_await Until(arrived);
}

void RewardBoxPanel::OpenBox() {
    box->sprite = isShowFreeBox ? freeBoxOpened : CountTimeBoxOpened;
    openedLook->SetActive(true);
    StartRoutine(RandomBox());
}

// The cards

Routine RewardBoxPanel::RandomBox() {
    for (int drawn = 0; drawn < randomCardNuber; ++drawn) {
        OpenBoxEffect->SetActive(true);
        AudioManager::Instance().PlaySound(AudioType::抽卡);
        Log::Error("{}i____________________________", drawn);
        Bounce(box->object(), {0.9f, 1.14f, 1});
        // Counts what is still to come: a box of 5 shows 4 at its first card and 0 at its last,
        // which hides the counter.
        ShowCardsLeft(randomCardNuber - drawn - 1);
        imageinfo->Reset();
        co_await ShowCard();
        OpenBoxEffect->SetActive(false);
    }
    WeaponPanel::Find().ChangedWeaponCard = cardName2Number;
    GameManager::Instance().OpenBoxUpdateCardData(cardName2Number, {});
    isShowingReward = false;
    closeHint->SetActive(true);
}

Routine RewardBoxPanel::ShowCard() {
    // Cards kept by Fill come first; the random key is used only when none is left, though
    // value_or has it worked out either way.
    const int key = Unclaimed::DrawBoxCard().value_or(Random::Range(0, int(GameManager::cardName.size())));
    const std::string& cardName = GameManager::Instance().cardxuhao2Name.at(key);
    // Asked before the card is added, so that the answer is about what the player had until now.
    newMark->SetActive(!WeaponCards::Owned(key));
    WeaponCards::AddOne(key);
    ++cardName2Number[cardName];

    SetCurrentCardInfo(cardName);
    imageinfo->Show(imageinfoENDPos->position());
    Log::Error("{}+++++++++++++++++++", isCardNotFirstTween);
    // The card starts its flight when it becomes active, so from the second one on it must be put
    // back and hidden first. Its picture is changed before it shows again.
    if (std::exchange(isCardNotFirstTween, true)) {
        Log::Error("restarted+++++++++++++++++++");
        card->Reset();
    }
    card->object().Need<WeaponPicture>().Show(WeaponPanel::Find().display(key));
    card->object().SetActive(true);
    co_await Seconds(CardAnimation::kSeconds);
    LayOnTray(key);
}

void RewardBoxPanel::SetCurrentCardInfo(const std::string& cardName) {
    const std::vector<WeaponData>& rows = DataManager::Instance().list_WeaponData;
    const auto row = std::ranges::find(rows, cardName, &WeaponData::Name);
    const CardData* saved = row == rows.end() ? nullptr : WeaponCards::Saved(row->Id);
    // Without a table row or a saved card, the block keeps its former text.
    if (!saved) return;
    currentcardName->SetText(cardName);
    bulletNumber->SetText(std::to_string(row->Bullet));
    power->SetText(std::to_string(row->Power));
    cardLevelUpNumber->SetText(std::to_string(row->TotalCards));
    currentCardNumber->SetText(std::to_string(saved->CurrentCardNumber));
    // 3 saved cards of 10 fill 0.3 of the bar; whole-number division would give 0.
    cardSlider->SetValue(float(saved->CurrentCardNumber) / float(row->TotalCards));
}

void RewardBoxPanel::ShowCardsLeft(int count) {
    text_CardsLeft->SetText(std::to_string(count));
    text_CardsLeft->object().parent()->SetActive(count > 0);
}

void RewardBoxPanel::LayOnTray(int weaponIndex) {
    trayCards_.push_back(weaponIndex);
    // With 4 places, a fifth card pushes the oldest out and the others move up by one. The tray
    // needs at least one place, or the last index below would fall outside it.
    if (trayCards_.size() > tray.size()) trayCards_.erase(trayCards_.begin());
    for (size_t i = 0; i < trayCards_.size(); ++i) {
        tray[i]->Show(WeaponPanel::Find().display(trayCards_[i]));
        tray[i]->object().SetActive(true);
    }
    Bounce(tray[trayCards_.size() - 1]->object(), Vec3(0.2f));
}

}  // namespace corvenly
