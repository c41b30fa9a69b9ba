#pragma once

#include <array>

#include "engine/tween/Tween.h"

namespace corvenly {

class Button;
class CountDownTimer;

/// The three places on the target mode's stage page where won boxes wait to be opened. Which slots hold a box, and when
/// their timers run out, are kept in the save record. It listens for wins, so it belongs on an object that is always
/// active.
class BoxSlots : public Component {
public:
    struct Slot {
        Ref<GameObject> placeholder;  ///< shown while the slot is free
        Ref<GameObject> lockedBox;    ///< shown while it is filled; holds the three below
        Ref<Button> openButton;
        Ref<CountDownTimer> timer;
        Ref<Button> timerButton;
        Ref<GameObject> unlockBoxFlyPos;
    };

    std::array<Slot, 3> slots;
    Ref<GameObject> unlockFlyBox;
    int bronzeBox_totalTime = 20, goldBox_totalTime = 30, diamondBox_totalTime = 180;  ///< seconds; see the timer

    /// The slots that are filled or being filled.
    int currentBoxIndex() const;

    /// Flies a box into the first free slot, or offers to open it when there is none.
    void MayGetRewardBox(bool isReward);
    /// For an open button. Now and then an ad comes first, which grants nothing.
    void OpenBox(Button& button, int alltime);
    /// Empties the slot of either of its buttons, and opens the box.
    void OpenBoxVerson2(Button& button);
    /// For a timer button: an ad, after which the box is still there.
    void CancelTimerByAD(Button& button);
    void btn_AdFreeClick();
    /// Ends the countdown of the slot that was used last.
    void ShowOpenboxBtn();
    void CancelTimerADCallBACK() { ShowOpenboxBtn(); }
    void ResumeTimer();

private:
    void OnCreate() override;
    /// Gives slots to the boxes that an earlier run won but left on their success panel, or left asked about.
    void Start() override;

    /// Fills the slots that the record holds filled.
    void Restore();
    /// Puts the slots into the record; `changed` has just been filled or emptied.
    void Store(const Slot& changed) const;
    Slot& SlotOf(const Button& button);
    void LandBox();
    static void SetFilled(const Slot& slot, bool filled);

    Vec3 unlockFlyBoxStartPos{};
    Slot* filling_ = nullptr;  ///< where the flying box is going
    Ref<Button> currentBtn;
};

}  // namespace corvenly
