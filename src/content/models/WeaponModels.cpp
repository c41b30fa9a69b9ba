/*
 * Builds each weapon's model on the first call for its index and keeps it for later calls.
 */
#include "content/models/WeaponModels.h"

#include <array>

#include "content/models/weapons/Gunsmith.h"

namespace corvenly::models {
namespace {

constexpr std::array<GunDesign, kWeaponKinds> kDesigns{
    BoothRifle,   BrickSmg,    PumpShotgun,     PopPistol,  SheriffPistol, BeeSmg,     TwinShotgun,  PencilRifle,
    SplashPistol, BananaSmg,   TrumpetShotgun,  CandyRifle, CometPistol,   GumballSmg, SharkShotgun, CarrotRifle,
    DragonPistol, CarouselSmg, FireworkShotgun, FrostRifle, ThunderRifle,  RoyalRifle};

}  // namespace

const WeaponModel& Weapon(int index) {
    static std::array<WeaponModel, kWeaponKinds> built;
    // `at` throws on a bad index before `kDesigns` is read unchecked. The array never grows, so
    // returned references stay valid; an empty `whole` marks a model not yet built.
    WeaponModel& model = built.at(index);
    if (!model.whole) {
        Gunsmith smith;
        kDesigns[index](smith);
        model = smith.Finish();
    }
    return model;
}

}  // namespace corvenly::models
