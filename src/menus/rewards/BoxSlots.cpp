/*
 * Keeps the reward boxes in their slots, from the flight into a free slot to the opening, and
 * mirrors them in the save record. A new box sets `filling_` and is stored at once; `LandBox` then
 * shows it in its slot and starts its timer. Opening empties the slot, stores that and shows the
 * reward panel. A slot's state is the visibility of its `lockedBox`, so visibility or `filling_`
 * must be updated before `Store` is called. With no slot free, the player is asked about the box
 * instead.
 */
#include "menus/rewards/BoxSlots.h"

#include "core/results/Unclaimed.h"
#include "core/state/GameManager.h"
#include "engine/scene/Random.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "framework/core/EventCenter.h"
#include "framework/save/SaveData.h"
#include "framework/ui/UIManager.h"
#include "menus/hub/UIController.h"
#include "menus/rewards/CountDownTimer.h"
#include "menus/rewards/RewardBoxPanel.h"

namespace corvenly {
namespace {

constexpr int kCancelTimerAd = 10;
// Set against a draw from 0 to 99: 0 to 70 open the box without an ad, 71 to 99 bring one, which
// is 29 in 100.
constexpr int kPercentWithoutAd = 71;
constexpr float kFlightSeconds = 0.7f, kFlyBoxStartScale = 0.5f;

// The object's own flag is the slot's state, also while the page around it is hidden. Hiding
// `lockedBox` for another reason would free the slot.
bool Filled(const BoxSlots::Slot& slot) {
    return slot.lockedBox->activeSelf();
}

// Wall time, so that an end stored in one run can be compared with the clock of a later one.
int64_t UnixNow() {
    return std::chrono::duration_cast<std::chrono::seconds>(Time::wallClock().time_since_epoch()).count();
}

}  // namespace

void BoxSlots::OnCreate() {
    EventCenter::AddListener(EventTypeEnum::Succsses2MainPanel, this, &BoxSlots::MayGetRewardBox);
    EventCenter::AddListener(EventTypeEnum::CancelTimerDown, this, &BoxSlots::OpenBoxVerson2);
    unlockFlyBoxStartPos = unlockFlyBox->localPosition();
    const std::array durations{bronzeBox_totalTime, goldBox_totalTime, diamondBox_totalTime};
    for (size_t i = 0; i < slots.size(); ++i) {
        const Slot& slot = slots[i];
        // The handlers hold a reference to the slot, so the elements of `slots` must stay where
        // they are. `durations` has three entries, which allows for three slots at most.
        slot.openButton->onClick.Add(*this, [this, &slot, time = durations[i]] { OpenBox(*slot.openButton, time); });
        slot.timerButton->onClick.Add(*this, [this, &slot] { CancelTimerByAD(*slot.timerButton); });
    }
    Restore();
}

void BoxSlots::Restore() {
    const std::vector<BoxSlotRecord>& stored = SaveData::Instance().List_BoxSlot;
    for (size_t i = 0; i < std::min(slots.size(), stored.size()); ++i) {
        if (!stored[i].Filled) continue;
        SetFilled(slots[i], true);
        // The clock ran on while the game was closed; one that ran out shows the open button alone.
        const int64_t left = int64_t(stored[i].TimerEnd) - UnixNow();
        // An end of 1000 read at 400 leaves 600 seconds; read at 1100 it gives -1. The upper limit
        // keeps a clock that was set back from stretching the wait beyond the longest duration.
        slots[i].timer->totaltime1 = left > 0 ? int(std::min<int64_t>(left, diamondBox_totalTime)) : -1;
    }
}

void BoxSlots::Store(const Slot& changed) const {
    std::vector<BoxSlotRecord>& stored = SaveData::Instance().List_BoxSlot;
    stored.resize(std::max(stored.size(), slots.size()));
    for (size_t i = 0; i < slots.size(); ++i) {
        // A box in flight counts as filled although its `lockedBox` is still hidden.
        const bool filled = Filled(slots[i]) || filling_ == &slots[i];
        // Other slots keep the ends they have, as their clocks run on. The flight of 0.7 seconds
        // is added as 1, since the timer starts on landing.
        if (&slots[i] == &changed && filled)
            stored[i].TimerEnd = int(UnixNow() + int64_t(std::ceil(kFlightSeconds)) + slots[i].timer->totaltime1);
        stored[i].Filled = filled;
    }
}

// The loop checks for a free slot before it calls `TakeBox`, so no box leaves the record without a
// place to go.
void BoxSlots::Start() {
    // Already there when the menu shows, rather than flying over its buttons.
    // Boxes take the free slots in turn; those left over are asked about once, however many they are.
    Unclaimed::AskAgainAtStart();
    while (currentBoxIndex() < int(slots.size()) && Unclaimed::TakeBox()) MayGetRewardBox(true);
    // Each pass lands the box of the pass before, so here only the last one can still be in
    // flight.
    if (filling_) LandBox();
    if (Unclaimed::AskAboutWaitingBoxes()) UIManager::Instance().PushPanel(UIPanelType::AskOpenBoxPanel);
}

// The flying box is added separately because its slot does not yet pass `Filled`: one box standing
// and one in flight give 2.
int BoxSlots::currentBoxIndex() const {
    return int(std::ranges::count_if(slots, Filled)) + (filling_ ? 1 : 0);
}

// Finds the slot by the scene hierarchy, so both buttons of a slot must lie under its `lockedBox`;
// a button from elsewhere throws.
BoxSlots::Slot& BoxSlots::SlotOf(const Button& button) {
    for (Slot& slot : slots)
        if (button.object().IsUnder(*slot.lockedBox)) return slot;
    throw std::invalid_argument(button.name() + " belongs to no box slot");
}

void BoxSlots::SetFilled(const Slot& slot, bool filled) {
    slot.placeholder->SetActive(!filled);
    slot.lockedBox->SetActive(filled);
}

// Filling

void BoxSlots::MayGetRewardBox(bool isReward) {
    if (!isReward) return;
    // The earlier box must land before the search, or its slot would still look free and be given
    // away twice.
    if (filling_) LandBox();
    const auto free = std::ranges::find_if_not(slots, Filled);
    if (free == slots.end()) {
        // The box is the player's until they refuse it: it waits in the record while they are asked.
        Unclaimed::AskAboutBox();
        return UIManager::Instance().PushPanel(UIPanelType::AskOpenBoxPanel);
    }

    // Set before `Store`, which knows by this pointer that the slot is taken.
    filling_ = &*free;
    // The box is the player's from now on, even should the game end during its flight.
    Store(*free);
    UIController::Instance().unlock_bg->SetActive(true);
    unlockFlyBox->SetActive(true);
    TweenMove(*unlockFlyBox, free->unlockBoxFlyPos->position(), kFlightSeconds).SetEase(Ease::InBack);
    TweenScale(*unlockFlyBox, 1, kFlightSeconds).SetEase(Ease::OutExpo).OnComplete([this] { LandBox(); });
}

void BoxSlots::LandBox() {
    // Needs a box in flight. Clearing `filling_` here also keeps the box from being counted twice
    // once its slot shows as filled.
    const Slot& slot = *std::exchange(filling_, nullptr);
    UIController::Instance().unlock_bg->SetActive(false);
    // An early landing has to stop the flight, whose completion would call this again with
    // `filling_` null. Stopped tweens also cannot overwrite the position and scale restored below.
    KillTweens(*unlockFlyBox);
    unlockFlyBox->SetActive(false);
    unlockFlyBox->SetLocalPosition(unlockFlyBoxStartPos);
    unlockFlyBox->SetLocalScale(kFlyBoxStartScale);

    SetFilled(slot, true);
    slot.lockedBox->SetLocalScale(1.2f);
    TweenScale(*slot.lockedBox, 1, 0.3f).SetEase(Ease::OutBack);
    currentBtn = slot.openButton;
    slot.timer->StartTimer(diamondBox_totalTime);
}

// Opening

void BoxSlots::OpenBox(Button& button, int alltime) {
    const Slot& slot = SlotOf(button);
    slot.timer->StartTimer(alltime);
    const bool withAd = Random::Range(0, 100) >= kPercentWithoutAd;
    OpenBoxVerson2(*slot.timerButton);
    // After the box's panel, so that the ad's toast when there is none to show comes in front of it.
    if (withAd) {
        currentBtn = button;
        btn_AdFreeClick();
    }
}

void BoxSlots::OpenBoxVerson2(Button& button) {
    const Slot& slot = SlotOf(button);
    // A slot can be emptied before a late request for it arrives; that request must not yield a
    // second box.
    if (!Filled(slot)) return;
    slot.timer->StopTimer(true);
    // Must precede `Store`, which reads the slot's visibility.
    SetFilled(slot, false);
    Store(slot);
    RewardBoxPanel::Open(RewardBoxPanel::RandomCardCount());
}

// The timers

void BoxSlots::CancelTimerByAD(Button& button) {
    // Remembered because the ad request carries no slot; `ShowOpenboxBtn` finds the slot through
    // it.
    currentBtn = button;
    btn_AdFreeClick();
}

void BoxSlots::btn_AdFreeClick() {
    GameManager::Instance().ShowRewardAD(kCancelTimerAd);
}

void BoxSlots::ShowOpenboxBtn() {
    if (!currentBtn) return;
    const Slot& slot = SlotOf(*currentBtn);
    slot.openButton->object().SetActive(true);
    slot.timer->StopTimer(true);
}

void BoxSlots::ResumeTimer() {
    for (const Slot& slot : slots) {
        Log::Info("{}", slot.timer->isNotCountDownComplete);
        // Empty slots are left out, so no timer resumes without a box.
        if (Filled(slot)) slot.timer->ResumeTimer();
    }
}

}  // namespace corvenly
