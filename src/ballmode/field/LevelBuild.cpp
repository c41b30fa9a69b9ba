/*
 * Builds a level from its row of data, and hands out bonus pieces. SpwanInitBoll sends in the
 * batches one after another and then shows the start offer. The funnel and the bonus routines end
 * in StartPlay instead.
 */
#include "ballmode/field/SpwanLittleBoll_2D.h"
#include "ballmode/hud/BattlePanelLittleBoll.h"
#include "engine/scene/Prelude.h"

namespace corvenly {
namespace {

using Field = SpwanLittleBoll_2D;

constexpr float kPieceGap = 0.03f;
constexpr float kStarBalls = 3;
constexpr int kBonusPieces = 4;
/// Stands for the piece's number in its batch, where a spawn takes that in place of a size.
constexpr int kNumbered = -1;
const Vec3 kLayoutPlace{347, -1179, 0};

struct Batch {
    // Fractions are cut off when the batch is spawned, so 2.7 sends in two pieces.
    float count;
    void (Field::*spawn)(int);
    int size;
};

/// A level's pieces in the order in which they arrive.
std::vector<Batch> BatchesOf(const BallLevelData& row) {
    return {{row.Stone1, &Field::SpwanStone, 0},
            {row.Goldstone1, &Field::SpwanGoldStone, 0},
            {row.Goldstone2, &Field::SpwanGoldStone, 1},
            {row.Goldstone3, &Field::SpwanGoldStone, 2},
            {row.Binggan, &Field::SpwanBinggan, kNumbered},
            {row.Ball2, &Field::SpwanBall, 1},
            {float(row.Yaojiangji), &Field::SpwanYAOJIANGJI, kNumbered},
            {kStarBalls, &Field::SpwanStarBall, kNumbered},
            {row.Ball1, &Field::SpwanBall, 0},
            {row.Stone2, &Field::SpwanStone, 1},
            {row.Ball3, &Field::SpwanBall, 2},
            {row.Stone3, &Field::SpwanStone, 2},
            {row.Ball4, &Field::SpwanBall, 3}};
}

}  // namespace

Routine Field::SpwanInitBoll() {
    isInit = true;
    const std::vector<Batch> batches = BatchesOf(initBallLevelData);
    for (const Batch& batch : batches) {
        // With a count of 3, Stone2 calls SpwanStone(1) three times, while a numbered batch gets
        // 0, 1 and 2.
        const auto spawn = [&](int number) { (this->*batch.spawn)(batch.size == kNumbered ? number : batch.size); };
        Routine arrivals = Repeat(int(batch.count), kPieceGap, spawn);
        // Waiting here keeps the batches in order, and keeps batch alive for the lambda that
        // refers to it.
        co_await arrivals;
    }
    co_await Seconds(2);
    isInSpwanXiaoqiu = false;
    if (auto* panel = BattlePanelLittleBoll::Find()) panel->ShowStartOffer();
}

void Field::SpwanInitZhalan() {
    // Types below 1 mean no fence. Type 3 takes entry 3 of zhalanItems, with no shift by one.
    if (initBallLevelData.ZhalanType < 1) return;
    const Template& layout = zhalanItems.at(size_t(initBallLevelData.ZhalanType));
    NowLevelZhalan = Instantiate(layout, zhalanParant->TransformPoint(kLayoutPlace), kNoRotation, zhalanParant.get());
}

void Field::SpwanInitLoudou() {
    // A funnel that already stands is kept, and play starts with or without one.
    if (initBallLevelData.Haveloudou == 1 && !loudou) loudou = Instantiate(allLoudou.at(0), zhalanParant.get());
    StartPlay();
}

Routine Field::SpwanADGOTZHAYAO() {
    return GrantFour(&Field::SpwanADZHAOYAO);
}

Routine Field::SpwanADGOTBINGGAN() {
    return GrantFour(&Field::SpwanADBinggan);
}

Routine Field::GrantFour(Spawner spawn) {
    // The spawner receives 0 to 3, from which it picks the side where each piece enters.
    Routine arrivals = Repeat(kBonusPieces, kPieceGap, std::bind_front(spawn, this));
    co_await arrivals;
    co_await Seconds(1);
    StartPlay();
}

}  // namespace corvenly
