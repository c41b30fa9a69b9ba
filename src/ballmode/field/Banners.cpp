/*
 * Leads into a level through two banners: the mission hands over to the level number, which hands
 * over to the building of the field. With their slides and stays these take 1.1 and 1.4 seconds.
 */
#include "ballmode/field/Banners.h"

#include "ballmode/field/Sounds.h"
#include "ballmode/field/SpwanLittleBoll_2D.h"
#include "core/state/GameManager.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

namespace corvenly {
namespace {

constexpr float kOffScreen = 1000;

}  // namespace

void SlidingBanner::Cancel() {
    KillTweens(object());
    object().SetLocalPosition({-kOffScreen, object().localPosition().y, 0});
}

void SlidingBanner::Cross(float slideSeconds, float staySeconds, std::function<void()> then) {
    // Parks the banner on the left and drops a crossing still under way, whose follow-up would
    // otherwise run as well.
    Cancel();
    TweenLocalMoveX(object(), 0, slideSeconds).OnComplete([=, this] {
        TweenLocalMoveX(object(), kOffScreen, slideSeconds).SetDelay(staySeconds).OnComplete(then);
    });
}

void MissionNOTICE::ShowMissionNotice() {
    arenasound::Play(AudioType::准备);
    Cross(0.3f, 0.5f, [this] { stageNotice->ShowMissionNotice(); });
}

void StageNotice::ShowMissionNotice() {
    stage->SetText(std::to_string(GameManager::Instance().nowLevel));
    Cross(0.2f, 1, [] {
        SpwanLittleBoll_2D& field = SpwanLittleBoll_2D::Instance();
        // A piece already in the cannon is kept, since loading again would replace it.
        if (field.zidanshangtang == 0) field.FirstSpwanXIAOQIU();
        field.SpwanInitZhalan();
        field.StartRoutine(field.SpwanInitBoll());
    });
}

}  // namespace corvenly
