/*
 * Picks the heaviest levels by searching the packaged tables, so the choice follows their data.
 */
#include "Scenes.h"

#include <algorithm>

#include "framework/data/GameTables.h"

namespace corvenly::bench {
namespace {

float PieceCount(const BallLevelData& row) {
    return row.Ball1 + row.Ball2 + row.Ball3 + row.Ball4 + row.Stone1 + row.Stone2 + row.Stone3 + row.Goldstone1 +
           row.Goldstone2 + row.Goldstone3 + row.Binggan + float(row.Yaojiangji);
}

}  // namespace

int BusiestLevel() {
    // Pairs compare the line count first, and the budget only breaks ties: (5, 10) beats (4, 90).
    const auto load = [](const LevelData& row) { return std::pair(row.LineMax, row.Difficult); };
    // The table must not be empty, since the result is dereferenced unchecked.
    return std::ranges::max_element(PackagedTables().list_LevelData, {}, load)->Id;
}

const BallLevelData& FullestBallRow() {
    return *std::ranges::max_element(PackagedTables().list_BallLevelData, {}, PieceCount);
}

}  // namespace corvenly::bench
