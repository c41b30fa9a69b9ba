/*
 * Tweens a collected star to its HUD slot, then lights the slot and returns the star to its ball,
 * hidden. Each star shown is entered in the HUD's `flyingStars`, whether or not it gets a flight.
 */
#include "ballmode/hud/PlayStarFly.h"

#include "ballmode/field/SpwanLittleBoll_2D.h"
#include "ballmode/hud/BattlePanelLittleBoll.h"
#include "framework/core/AudioManager.h"

namespace corvenly {

void PlayStarFly::playStarFly(int index) {
    constexpr float kFlightSeconds = 1;
    BattlePanelLittleBoll& hud = *BattlePanelLittleBoll::Find();
    flyStar->SetActive(true);
    hud.flyingStars.push_back(this);
    // With three slots, index 3 uses slot 2, while index 4 returns here and its star stays where
    // it is until `Recall`. The index must be at least 1.
    if (index > int(hud.neededgotstars.size())) return;

    GameObject& slot = *hud.neededgotstars.at(index - 1);
    TweenMove(*flyStar, slot.position(), kFlightSeconds).OnComplete([star = Ref(this), &slot] {
        if (star) star->Arrive(slot);
    });
}

void PlayStarFly::Arrive(GameObject& slot) {
    slot.SetActive(true);
    SpwanLittleBoll_2D& field = SpwanLittleBoll_2D::Instance();
    field.ShowMenuEffect(field.gotStar, slot.position());
    Recall();
    AudioManager::Instance().PlaySound(AudioType::星星);
}

// The tweens die first, so that a star called back early neither moves on nor lights its slot. The
// parent is set before the position, because zero is meant relative to the ball.
void PlayStarFly::Recall() {
    KillTweens(*flyStar);
    flyStar->SetActive(false);
    flyStar->SetParent(&object());
    flyStar->SetLocalPosition(Vec3(0));
}

}  // namespace corvenly
