/*
 * Builds a new player's record and gives access to the run's one record, which SaveFile holds.
 * SaveFile's constructor calls GetDefaultSaveData, so that works on a local record and not through
 * Instance().
 */
#include "framework/save/SaveData.h"

#include "engine/scene/Random.h"
#include "engine/scene/Service.h"
#include "framework/save/SaveFile.h"

namespace corvenly {
namespace {

constexpr int kStartMoney = 3000;

/// Six digits: 1, then 5 to 9, then any four.
int DrawRank() {
    int rank = 10 + Random::Range(5, 10);
    // Appends four digits: 17 with 4, 0, 2 and 9 drawn becomes 174029.
    for (int digit = 0; digit < 4; ++digit) rank = rank * 10 + Random::Range(0, 10);
    return rank;
}

}  // namespace

SaveData& SaveData::Instance() {
    return Service<SaveFile>().record();
}

SaveData SaveData::GetDefaultSaveData() {
    using namespace std::chrono;
    SaveData record;
    // Set directly, without the setters, so no PropertyChanged is raised.
    record.nowRank_ = DrawRank();
    record.totalRank = record.nowRank_ + 5;
    record.playerName_ = "Player" + std::to_string(record.nowRank_);
    record.money_ = kStartMoney;
    record.gotDailyFreeGift.local = local_days(year(2020) / January / 1);
    record.isScore = true;
    record.BgmVolume = record.EffectVolume = record.SensitivityVolume = 1;
    record.language = SystemLanguage::English;
    return record;
}

}  // namespace corvenly
