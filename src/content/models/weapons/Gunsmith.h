#pragma once

#include "content/models/WeaponModels.h"
#include "content/models/targets/Toybox.h"

namespace corvenly::models {

/// The toy box's paints, and a few more.
namespace toy {
using namespace toybox;
inline constexpr Color kLime = Rgb(0x8FE032), kIce = Rgb(0xA8E9FF), kRose = Rgb(0xFF6BB2), kWalnut = Rgb(0xC9772F),
                       kCork = Rgb(0xEDBF7E);
}  // namespace toy

/// The parts that guns share. A point is (z, y): how far forward of the grip, and how far above it.
class Gunsmith {
public:
    static constexpr float kBore = 0.12f;  ///< the height of the barrel

    MeshBuilder& shapes() { return *bench_; }

    /// A side view given a width, with soft edges.
    MeshPart Slab(const Outline& side, float width, Color color);
    MeshPart Block(Vec2 from, Vec2 to, float width, Color color);
    /// A profile of (radius, z) points spun about the barrel's line, or about another height.
    MeshPart Spun(const std::vector<Vec2>& profile, Color color, float height = kBore, int sides = 10);
    MeshPart Pipe(float fromZ, float toZ, float radius, Color color, float height = kBore);
    /// A flat emblem on both flanks, `out` from the middle.
    void Badge(const Outline& emblem, Vec2 at, float out, Color color);
    void Eyes(Vec3 at, float radius);

    /// With its trigger and guard.
    void Grip(Color color, Color trim);
    void Stock(Color color, Color pad);
    /// An open frame in place of a stock.
    void WireStock(Color color, Color pad);
    void Magazine(float z, float length, Color color, Color foot);
    /// A round magazine lying across the gun.
    void Drum(Vec2 at, float radius, Color color, Color hub);
    /// The flared end of the barrel, which places the muzzle.
    void Nozzle(float z, float radius, Color color);
    void MuzzleAt(float z) { model_.muzzle = {0, kBore, z}; }
    /// A notch and a bead whose posts rise from the barrel's line to `top`.
    void Sights(float rearZ, float frontZ, float top, Color color);
    void Scope(float fromZ, float toZ, float radius, Color color, Color rim);

    // One of these gives the gun its moving part.

    /// What `build` makes slides back by `travel`.
    void Action(float travel, const std::function<void()>& build);
    void Pump(float fromZ, float toZ, Color color, Color rib);
    void Bolt(float z, Color knob);

    WeaponModel Finish();

private:
    MeshBuilder body_, action_;
    MeshBuilder* bench_ = &body_;
    WeaponModel model_;
};

/// Builds one gun.
using GunDesign = void (*)(Gunsmith&);

void PopPistol(Gunsmith& g);
void SheriffPistol(Gunsmith& g);
void SplashPistol(Gunsmith& g);
void CometPistol(Gunsmith& g);
void DragonPistol(Gunsmith& g);

void BrickSmg(Gunsmith& g);
void BeeSmg(Gunsmith& g);
void BananaSmg(Gunsmith& g);
void GumballSmg(Gunsmith& g);
void CarouselSmg(Gunsmith& g);

void PumpShotgun(Gunsmith& g);
void TwinShotgun(Gunsmith& g);
void TrumpetShotgun(Gunsmith& g);
void SharkShotgun(Gunsmith& g);
void FireworkShotgun(Gunsmith& g);

void BoothRifle(Gunsmith& g);
void PencilRifle(Gunsmith& g);
void CandyRifle(Gunsmith& g);
void CarrotRifle(Gunsmith& g);
void FrostRifle(Gunsmith& g);
void ThunderRifle(Gunsmith& g);
void RoyalRifle(Gunsmith& g);

}  // namespace corvenly::models
