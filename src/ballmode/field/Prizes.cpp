/*
 * Pays out prizes as timed streams of pieces. A total is split at random into counts, one for each
 * size, and SpawnBySize sends in one size after another. The plain methods start the routines of
 * similar name on the field, so a caller need not run them itself.
 */
#include "ballmode/field/SpwanLittleBoll_2D.h"
#include "engine/scene/Prelude.h"

namespace corvenly {
namespace {

using Field = SpwanLittleBoll_2D;

constexpr float kPrizeGap = 0.1f;
constexpr int kMiddleBall = 1;
constexpr int kHugeBall = 3;

}  // namespace

std::vector<int> Field::GotARandomList(int itemCount, int sum) {
    std::vector<int> counts;
    int left = sum;
    for (int i = 0; i < itemCount; ++i) {
        // A split into one or two hands out all that it may.
        const bool takesTheRest = itemCount <= 2 && i == itemCount - 1;
        // Range leaves out its upper bound, so for a sum of 1 or more at least 1 is held back. Two
        // items from 10 may give 4 and then 6 - 1 = 5; three may give 4, 5 and 0.
        counts.push_back(takesTheRest ? left - 1 : Random::Range(0, left));
        left -= counts.back();
    }
    return counts;
}

// Takes the counts by value, because the routine goes on after its caller's list is gone.
Routine Field::SpawnBySize(std::vector<int> counts, Spawner spawn) {
    for (size_t size = 0; size < counts.size(); ++size) {
        Routine arrivals = Repeat(counts[size], kPrizeGap, [=, this](int) { (this->*spawn)(int(size)); });
        co_await arrivals;
    }
}

Routine Field::spwanYaojiangjixiaoqiuNormal(int itemCount, int sum) {
    return SpawnBySize(GotARandomList(itemCount, sum), &Field::SpwanBall);
}

Routine Field::spwanYaojiangxiguaNormal(int itemCount, int sum) {
    // Uses the first count alone, so itemCount must be at least 1. With exactly 1 the number is
    // fixed: a sum of 6 gives 5.
    return Repeat(GotARandomList(itemCount, sum).at(0), kPrizeGap, [this](int number) {
        SpwanBall(kHugeBall);
        Log::Info("SPWANXIGUACOUNT{}", number);
    });
}

Routine Field::spwanYaojiangStoneNormal(int itemCount, int sum) {
    std::vector<int> counts = GotARandomList(itemCount, sum);
    // Also fills a list of one up to two, with a count of 0.
    counts.resize(2);  // no big stones
    return SpawnBySize(std::move(counts), &Field::SpwanRewardStone);
}

Routine Field::SpwanYAOJIANGJIZHAYAO_IEN(const Template& zhayao, const Template& itsShadow, int count) {
    // bind_front copies both templates, so the routine does not depend on the caller's references
    // while it waits.
    return Repeat(count, kPrizeGap, std::bind_front(&Field::SpwanYAOJIANGJIZHAYAO, this, zhayao, itsShadow));
}

void Field::spwanYaojiangjixiaoqiuNormal_method(int itemCount, int sum) {
    StartRoutine(spwanYaojiangjixiaoqiuNormal(itemCount, sum));
}

void Field::spwanYaojiangxiguaNormal_methord(int itemCount, int sum) {
    StartRoutine(spwanYaojiangxiguaNormal(itemCount, sum));
}

void Field::spwanYaojiangStoneNormal_METHORD(int itemCount, int sum) {
    StartRoutine(spwanYaojiangStoneNormal(itemCount, sum));
}

void Field::SpwanYAOJIANGJIZHAYAO_IEN_methord(const Template& zhayao, const Template& itsShadow, int count) {
    StartRoutine(SpwanYAOJIANGJIZHAYAO_IEN(zhayao, itsShadow, count));
}

Routine Field::spwanYaojiangStoneNarmal() {
    return Repeat(int(initBallLevelData.Ball2), kPrizeGap, [this](int) { SpwanBall(kMiddleBall); });
}

}  // namespace corvenly
