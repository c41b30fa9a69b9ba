#include "menus/ranking/Ranking.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "framework/data/DataManager.h"
#include "framework/save/SaveData.h"

namespace corvenly {
namespace {

constexpr int kStarsPerLevel = 3;

/// A half goes to the even neighbour.
int Nearest(float value) {
    return int(std::lrint(value));
}

}  // namespace

Ranking Ranking::Current() {
    return {SaveData::Instance().totalRank, int(PackagedTables().list_LevelData.size())};
}

int Ranking::PlayerStars() {
    // Stars of levels that this build's table does not have are kept, but do not count on its ranking.
    const std::vector<int>& stars = SaveData::Instance().list_LevelStarCount;
    const auto counted = std::min(stars.size(), PackagedTables().list_LevelData.size());
    return std::accumulate(stars.begin(), stars.begin() + std::ptrdiff_t(counted), 0);
}

std::string Ranking::PlaceText(int place) {
    return fmt::format("NO.{}", place);
}

float Ranking::starsPerPlace() const {
    return float(levels * kStarsPerLevel) / float(places);
}

int Ranking::PlaceFor(int stars) const {
    return places - Nearest(float(stars) / starsPerPlace());
}

int Ranking::StarsOfRow(int row) const {
    return Nearest(float(row) * starsPerPlace());
}

}  // namespace corvenly
