/*
 * Draws a step count for each reel, spins the reels in turn and pays by the symbols they stop on.
 * The counts in `rewardGroupRandom` are the result: they are drawn before the first reel moves,
 * and both `Halt` and `GotReward` read them instead of the symbols' positions. `spinning_` marks a
 * run whose result has not been collected. `Halt` must come before `GotReward`, because it ends
 * the run and sets the reels to their final places.
 */
#include "ballmode/lottery/RewardRobot.h"

#include <algorithm>

#include "ballmode/field/SpwanLittleBoll_2D.h"
#include "ballmode/lottery/RewardGroup.h"
#include "core/ModeLink.h"
#include "core/state/GameManager.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Prelude.h"
#include "engine/ui/Button.h"
#include "framework/core/AudioManager.h"

namespace corvenly {
namespace {

constexpr int kFewestSteps = 10, kStepsBound = 30;

using Field = SpwanLittleBoll_2D;

// `top` pays three equal symbols and `normal` pays two. The table below is indexed by
// `ReelSymbol`, so its rows must keep that order.
struct Prize {
    const char* name;
    void (*top)(Field&);
    void (*normal)(Field&);
};

/// By `ReelSymbol`.
constexpr Prize kPrizes[RewardGroup::kSymbols] = {
    {"XIGUAMAX", [](Field& f) { f.spwanYaojiangxiguaMax(); },
     [](Field& f) { f.spwanYaojiangxiguaNormal_methord(1, 7); }},
    {"xiaoqiuMAX", [](Field& f) { f.spwanYaojiangjixiaoqiuMax(); },
     [](Field& f) { f.spwanYaojiangjixiaoqiuNormal_method(4, 7); }},
    {"SHIZIXINGMAX", [](Field& f) { f.spwanYaojiangSHIZIXINGMax(); },
     [](Field& f) { f.spwanYaojiangSHIZIXINGNormal(); }},
    {"ZHAYAOMAX", [](Field& f) { f.spwanYaojiangZHAYAOMax(); }, [](Field& f) { f.spwanYaojiangZHAYAONormal(); }},
    {"STONEMAX", [](Field& f) { f.spwanYaojiangStoneNormal_METHORD(3, 13); },
     [](Field& f) { f.spwanYaojiangStoneNormal_METHORD(2, 7); }},
};

void Celebrate() {
    ModeLink::Instance().PlayPrizeFireworks();
    AudioManager::Instance().PlaySound(AudioType::发奖品);
}

}  // namespace

// Each showing starts from rest, with the close button off until `StartYaojiang` and every reel
// back at zero steps.
void RewardRobot::OnEnable() {
    SetRunning(false);
    for (const Ref<RewardGroup>& reel : rewardGroup) reel->RestAfter(0);
}

void RewardRobot::SetRunning(bool running) {
    spinning_ = running;
    closeButton->interactable = running;
}

void RewardRobot::StartYaojiang() {
    SetRunning(true);
    StartRoutine(Yaojiang());
}

Routine RewardRobot::Yaojiang() {
    for (int& steps : rewardGroupRandom) steps = Random::Range(kFewestSteps, kStepsBound);
    // Each reel is awaited before the next one starts. Only the last is told to close the machine,
    // so the draw cannot end while a reel still has to turn.
    for (int i = 0; i < kReels; ++i) co_await rewardGroup[i]->StartRotate(rewardGroupRandom[i], i == kReels - 1);
}

// The flag is cleared on the first call, which makes later calls return false until a new run.
bool RewardRobot::Halt() {
    if (!spinning_) return false;
    Log::Info("CHOUJIANGWANCHENG");  // "the draw is over"
    SetRunning(false);
    StopAllRoutines();
    // This covers reels in mid-step and reels that have not started, since every count is already
    // known.
    for (int i = 0; i < kReels; ++i) rewardGroup[i]->RestAfter(rewardGroupRandom[i]);
    return true;
}

void RewardRobot::GotReward() {
    std::array<int, kReels> shown;
    for (int i = 0; i < kReels; ++i) {
        // A reel starts with symbol 0 in the window and shows the next one after each step, so 23
        // steps leave symbol 3, the bomb.
        shown[i] = rewardGroupRandom[i] % RewardGroup::kSymbols;
        Log::Info("yushu{}{}", i + 1, shown[i]);
    }
    bubbleSort(shown);
    const int symbol = shown[1];  // of three sorted values, any pair includes the middle one
    // Reels showing 1, 4, 1 sort to 1, 1, 4: the middle value 1 counts twice and pays the normal
    // prize. For 0, 2, 4 the middle value counts once, and nothing is paid.
    const auto matches = std::ranges::count(shown, symbol);
    if (matches == 1) {
        AudioManager::Instance().PlaySound(AudioType::啥都没中奖);
    } else {
        Celebrate();
        matches == kReels ? GotRewardMAX(symbol) : GotRewardNormal(symbol);
    }
    // Set for a draw without a prize too.
    GameManager::Instance().openedYAOJIANGJI = true;
}

void RewardRobot::GotRewardMAX(int rewardID) {
    kPrizes[rewardID].top(Field::Instance());
    Log::Info("{}", kPrizes[rewardID].name);
}

void RewardRobot::GotRewardNormal(int rewardID) {
    kPrizes[rewardID].normal(Field::Instance());
    Log::Info("{}L", kPrizes[rewardID].name);
}

void RewardRobot::bubbleSort(std::span<int> arr) {
    // Each pass carries the largest remaining value to the end, so the range shrinks by one. Spans
    // of zero or one element skip the loop.
    for (size_t unsorted = arr.size(); unsorted > 1; --unsorted)
        for (size_t i = 1; i < unsorted; ++i)
            if (arr[i - 1] >= arr[i]) std::swap(arr[i - 1], arr[i]);
}

}  // namespace corvenly
