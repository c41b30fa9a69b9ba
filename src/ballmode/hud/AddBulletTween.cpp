/*
 * Scatters icons one by one, flies them to the shot counter and adds a shot for each that lands.
 * `OnEnable` starts `CreateItem`, which hands over to `waitToFly` and so to `End`; `Update` calls
 * `End` early once the battle is over.
 */
#include "ballmode/hud/AddBulletTween.h"

#include "ballmode/hud/BattlePanelLittleBoll.h"
#include "core/state/GameManager.h"
#include "engine/ui/Image.h"
#include "framework/core/AudioManager.h"
#include "framework/ui/BurstPiece.h"

namespace corvenly {
namespace {

constexpr float kHoverSeconds = 0.1f, kFlightGapSeconds = 0.06f, kFlightSeconds = 0.5f, kRestSeconds = 1;
constexpr float kPulseScale = 1.3f, kPulseSeconds = 0.15f;

}  // namespace

void AddBulletTween::OnEnable() {
    battlePanelLittleBoll = BattlePanelLittleBoll::Find();
    StartRoutine(CreateItem());
}

void AddBulletTween::Update() {
    if (!battlePanelLittleBoll || !battlePanelLittleBoll->isInBattle) End();
}

Routine AddBulletTween::CreateItem() {
    for (int i = 0; i < itemCount; ++i) {
        list_Item.push_back(ScatterBurstPiece(item_Money, object()));
        co_await Seconds(kBurstPieceGapSeconds);
    }
    co_await waitToFly();
}

Routine AddBulletTween::waitToFly() {
    co_await Seconds(kHoverSeconds);
    for (const Ref<GameObject>& icon : list_Item) {
        if (icon)
            TweenMove(*icon, battlePanelLittleBoll->bulletImage->object().position(), kFlightSeconds)
                .SetEase(Ease::InQuart)
                .OnComplete([this] { OnArrival(); });
        co_await Seconds(kFlightGapSeconds);
    }
    // Outlasts the last icon: 0.06 + 1 seconds pass after its take-off, while flight and pulse
    // need 0.5 + 0.15 + 0.15 = 0.8.
    co_await Seconds(kRestSeconds);
    End();
}

void AddBulletTween::OnArrival() {
    AudioManager::Instance().PlaySound(AudioType::获得球);
    GameObject& counter = battlePanelLittleBoll->bulletImage->object();
    // The shot is added when the counter has finished growing, so `pays` is asked at that moment
    // and not at the landing.
    TweenScale(counter, kPulseScale, kPulseSeconds).OnComplete([&counter, burst = Ref(this)] {
        TweenScale(counter, 1, kPulseSeconds);
        GameManager& game = GameManager::Instance();
        if (burst && burst->pays()) game.SetBulletNumber(game.BulletNumber() + 1);
    });
}

bool AddBulletTween::pays() const {
    return GameManager::Instance().gameState != GameState::Success;
}

void AddBulletTween::End() {
    // Emptying the list first lets the next activation start without old icons.
    for (const Ref<GameObject>& icon : std::exchange(list_Item, {})) {
        if (!icon) continue;
        KillTweens(*icon);
        icon->SetActive(false);
    }
    object().SetActive(false);
}

}  // namespace corvenly
