/*
 * Settles a won level: rates the score, raises the stored progress, hands over a trophy and pays
 * the coins. The current level and the trophy flag come from GameManager, so both must still
 * belong to the finished battle.
 */
#include "core/results/LevelResult.h"

#include "core/ModeLink.h"
#include "core/hud/HudPanel.h"
#include "core/state/GameManager.h"
#include "engine/scene/Service.h"
#include "engine/ui/Image.h"
#include "framework/save/SaveData.h"
#include "framework/services/LogServerManager.h"
#include "framework/ui/UIManager.h"

namespace corvenly::LevelResult {

int StarsFor(float score, float fullScore) {
    constexpr std::array kShares{0.4f, 0.6f, 0.8f};
    const float ratio = score / fullScore;
    // Counts the shares reached: 50 of 80 is 0.625, which makes two stars.
    return int(std::ranges::count_if(kShares, [ratio](float share) { return ratio >= share; }));
}

int CoinsFor(int level) {
    return level * 2 + 100;
}

void StoreStars(int stars) {
    // The level is the index itself; one outside the list throws.
    int& stored = SaveData::Instance().list_LevelStarCount.at(size_t(GameManager::Instance().nowLevel));
    stored = std::max(stored, stars);
}

bool CompleteLevel() {
    int& completed = SaveData::Instance().completeLevel;
    const int level = GameManager::Instance().nowLevel;
    // Replaying level 3 with 7 completed changes nothing and returns false.
    if (completed >= level) return false;
    completed = level;
    return true;
}

Won& Decided() {
    return Service<Won>();
}

void KeepTrophy() {
    if (!GameManager::Instance().GetTrophy) return;
    ModeLink& modes = ModeLink::Instance();
    // Trophies count from 1 in the level but from 0 here, so 12 goes in as 11.
    modes.GrantTrophy(modes.levelTrophy() - 1);
}

void ShowTrophy() {
    if (!GameManager::Instance().GetTrophy) return;
    ModeLink& modes = ModeLink::Instance();
    modes.ShowTrophy(modes.levelTrophy() - 1);
    if (auto* hud = UIManager::Instance().GetUI<HudPanel>(UIPanelType::BattlePanel))
        hud->rawImage_Trophy->object().SetActive(false);
}

void HandOverTrophy() {
    ShowTrophy();
    KeepTrophy();
}

void PayCoins(int level, bool doubled) {
    constexpr int kBurstCoins = 5;
    const int times = doubled ? 2 : 1;
    // Level 10 pays 120, or 240 with ten flying coins when doubled.
    const int coins = CoinsFor(level) * times;
    ModeLink::Instance().AddMoney(coins, kBurstCoins * times);
    // "Settlement, double" and "settlement, single".
    LogServerManager::Instance().LogMoneyChange(coins, doubled ? "结算双倍" : "结算单倍");
}

}  // namespace corvenly::LevelResult
