/*
 * Picks a row of the ball table by level or by chance, depending on the progress in the save
 * record, and passes it to `ModeLink`.
 */
#include "menus/stages/BallRow.h"

#include "core/ModeLink.h"
#include "core/state/GameManager.h"
#include "engine/scene/Random.h"
#include "framework/data/DataManager.h"
#include "framework/save/SaveData.h"

namespace corvenly {
namespace {

constexpr int kDrawnFromLevel = 120, kDrawnRows = 50;

}  // namespace

bool ChooseBallRow(int level) {
    // The clamp below also means that a table of fewer than 120 rows is never drawn from at
    // random.
    const std::vector<BallLevelData>& rows = DataManager::Instance().list_BallLevelData;
    // Past the end of the table, the rows are drawn from its last ones.
    const int completed = std::min(SaveData::Instance().completeLevel, int(rows.size()));
    const int row = completed < kDrawnFromLevel ? level - 1 : completed - 1 - kDrawnRows + Random::Range(0, kDrawnRows);
    // Level 0 gives row -1, which the cast makes huge, so this test covers both ends.
    if (size_t(row) >= rows.size()) return false;
    ModeLink::Instance().ChooseBallRow(rows[size_t(row)]);
    return true;
}

void ChooseBallLevel(int level) {
    Log::Info("{}", SaveData::Instance().completeLevel);
    // Without a row the current level stays, so `nowLevel` does not move to a level that cannot be
    // played.
    if (!ChooseBallRow(level)) return;
    Log::Info("{}", level);
    GameManager::Instance().nowLevel = level;
}

}  // namespace corvenly
