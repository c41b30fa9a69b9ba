#pragma once

#include "ballmode/pieces/PieceKinds.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace corvenly {

class Text;

/// A bomb with its fuse. This base is the cross bomb, which breaks everything around it; see `BeamBombs.h` for the
/// rest. Radii are world units, from centre to centre.
class Counter : public Component {
public:
    int zhadanjishi = 20;       ///< the fuse's length in seconds
    int alltime = 10;           ///< seconds left on it
    float onesecond = 1;        ///< until the next tick
    bool isStartJishi = false;  ///< the fuse is counting (jishi)
    Ref<Text> timetext;
    float exploedRidus = 50;  ///< fences and stones this near are hit
    float effectRidus = 0;    ///< pieces this near are pushed, and a slot machine opens
    int exploedForce = 500;
    float exploedShake = 0;  ///< of the camera, in world units
    int exploedliliang = 1;  ///< hit points taken from a fence
    Template baozhasankai;   ///< the explosion's effect

    /// Lights the fuse: a short one when the player has no shots left.
    virtual void SetInit();
    /// Stops the fuse and shows its full length.
    virtual void Reset();
    /// Counts the explosion.
    virtual void Waitfoe3ifGotZHAYAO();
    virtual void Exploed();
    /// The bomb leaves the field without going off.
    virtual void Defuse() { Reset(); }

    /// Counts the explosion, takes the bomb off the live list and shows its effect (texiao).
    void Playtexiao();
    void Setzhadanshijian(int zhadanshijian) { alltime = zhadanshijian; }
    void SetExploedridus() { exploedRidus = 1; }
    void StartTimer();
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
    void ShowFuse();
};

}  // namespace corvenly
