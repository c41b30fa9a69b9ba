#include "menus/ranking/Ranking.h"

#include <fmt/core.h>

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
    const std::vector<int>& stars = SaveData::Instance().list_LevelStarCount;
    return std::accumulate(stars.begin(), stars.end(), 0);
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
