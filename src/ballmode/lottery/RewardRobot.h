#pragma once

#include <array>
#include <span>

#include "engine/scene/GameObject.h"

namespace corvenly {

class Button;
class RewardGroup;

/// The lottery machine: three reels that spin one after the other. Three equal symbols pay that symbol's top prize,
/// two its normal one. `GameManager` pops it up and takes it away.
class RewardRobot : public Component {
public:
    static constexpr int kReels = 3;

    std::array<Ref<RewardGroup>, kReels> rewardGroup;  ///< children of this object
    std::array<int, kReels> rewardGroupRandom{};       ///< the steps of each reel in this run
    Ref<Button> closeButton;                           ///< works only while the reels have a result to pay

    /// "Start the lottery": draws the steps and spins.
    void StartYaojiang();
    /// Ends the run with every reel on its result. False when no run was under way.
    bool Halt();
    void GotReward();
    /// Both take a `ReelSymbol`'s number.
    void GotRewardMAX(int rewardID);
    void GotRewardNormal(int rewardID);

    static void bubbleSort(std::span<int> arr);

private:
    void OnEnable() override;

    Routine Yaojiang();
    void SetRunning(bool running);

    bool spinning_ = false;
};

}  // namespace corvenly
