/*
 * Picks the builder for a target kind and hands it to MeshOnce under a key made from that kind.
 * The table only points at functions declared in Toybox.h, so the shapes themselves are not
 * described here.
 */
#include "content/models/TargetModels.h"
#include "content/models/targets/Toybox.h"

namespace corvenly::models {

MeshPtr Target(int kind) {
    using namespace toybox;
    // The lookup goes by position, not by the enum value stored in the row: 0 gives BowlingPin and
    // 4 gives RoadCone. A new kind needs its row at the matching place.
    static constexpr auto kBuilders = std::to_array<Builder<ETargetType>>({
        {ETargetType::保龄球瓶, BowlingPin},
        {ETargetType::靶子, TargetDisc},
        {ETargetType::迷雾箱子, FogBox},
        {ETargetType::汽油桶, PetrolDrum},
        {ETargetType::路障, RoadCone},
        {ETargetType::回收箱, RecyclingBin},
        {ETargetType::信箱, Mailbox},
        {ETargetType::梨, Pear},
        {ETargetType::南瓜炸弹, PumpkinBomb},
        {ETargetType::酒瓶1, WineBottle},
        {ETargetType::酒瓶2, BeerBottle},
        {ETargetType::酒瓶3, RoundBottle},
        {ETargetType::苹果, Apple},
        {ETargetType::菠萝, Pineapple},
        {ETargetType::哈密瓜, Melon},
        {ETargetType::棒球帽, BaseballCap},
        {ETargetType::子弹补给, BulletSupply},
        {ETargetType::可乐, ColaCan},
        {ETargetType::大可乐, BigCola},
        {ETargetType::小恐龙, Dinosaur},
        {ETargetType::小熊公仔, TeddyBear},
        {ETargetType::小粉熊, PinkBear},
        {ETargetType::摇奖机, PrizeMachine},
        {ETargetType::玩具车, ToyCar},
        {ETargetType::皮球, RubberBall},
        {ETargetType::稻草人, Scarecrow},
        {ETargetType::篮球, Basketball},
        {ETargetType::苍蝇公仔, FlyDoll},
        {ETargetType::蜘蛛公仔, SpiderDoll},
        {ETargetType::西瓜, Watermelon},
        {ETargetType::足球, Football},
        {ETargetType::酒坛, WineJar},
        {ETargetType::闹钟, AlarmClock},
        {ETargetType::青蛙公仔, FrogDoll},
        {ETargetType::面包机, Toaster},
        {ETargetType::飞盘箱子, FrisbeeBox},
    });
    static_assert(OneRowForEachKind(kBuilders, kTargetKinds));
    // The prefix keeps keys apart between families, as in "target 3" and "shield 3". An
    // out-of-range kind throws in at before MeshOnce is called.
    return MeshOnce("target " + std::to_string(kind), kBuilders.at(size_t(kind)).build);
}

}  // namespace corvenly::models
