#include "content/models/TargetModels.h"
#include "content/models/targets/Toybox.h"

namespace corvenly::models {

MeshPtr Target(int kind) {
    using namespace toybox;
    static constexpr std::array<void (*)(MeshBuilder&), kTargetKinds> kBuilders{
        BowlingPin,   TargetDisc, FogBox,     PetrolDrum,  RoadCone,   RecyclingBin, Mailbox,      Pear,
        PumpkinBomb,  WineBottle, BeerBottle, RoundBottle, Apple,      Pineapple,    Melon,        BaseballCap,
        BulletSupply, ColaCan,    BigCola,    Dinosaur,    TeddyBear,  PinkBear,     PrizeMachine, ToyCar,
        RubberBall,   Scarecrow,  Basketball, FlyDoll,     SpiderDoll, Watermelon,   Football,     WineJar,
        AlarmClock,   FrogDoll,   Toaster,    FrisbeeBox};
    return MeshOnce("target " + std::to_string(kind), kBuilders.at(kind));
}

}  // namespace corvenly::models
