#pragma once

#include "ballmode/blasts/Explosive.h"
#include "ballmode/pieces/PieceKinds.h"

namespace corvenly {

/// A bomb with its fuse. This base is the cross bomb, which breaks everything around it; see `BeamBombs.h` for the
/// rest. Radii are world units, from centre to centre.
class Counter : public Explosive {
public:
    float onesecond = 1;    ///< until the next tick
    float effectRidus = 0;  ///< pieces this near are pushed, and a slot machine opens
    int exploedForce = 500;
    float exploedShake = 0;  ///< of the camera, in world units
    int exploedliliang = 1;  ///< hit points taken from a fence

    /// Lights the fuse: a short one when the player has no shots left.
    void SetInit() override;
    /// Stops the fuse and shows its full length.
    void Reset() override;
    void Exploed() override;
    /// The bomb leaves the field without going off.
    virtual void Defuse() { Reset(); }

    void Setzhadanshijian(int zhadanshijian) { alltime = zhadanshijian; }
    void SetExploedridus() { exploedRidus = 1; }
    /// Three seconds on, if no bomb is left, ends the level: won with a star, lost without.
    Routine waitfoe3ifGotZHAYAO();

protected:
    /// What the fuse does at 0.
    virtual void FuseEnded();

    // The steps that explosions are made of.
    void Bang();
    void OpenSlotMachine(bool withPuff);
    void PushBalls();
    void Push(GameObject& piece) const;
    float DistanceTo(const GameObject& other) const;

private:
    void Update() override;
};

}  // namespace corvenly
