#pragma once

#include "ballmode/blasts/Counter.h"

namespace corvenly {

/// A bomb that switches on four beams when its fuse ends, and a moment later removes what they have touched. The stones
/// simply vanish, unpaid.
class BeamBomb : public Counter {
public:
    /// Children of the bomb, each with a collider and a `ZYMiddleheck`.
    Ref<GameObject> leftCheckLength, rightCheckLength, upCheckLength, downCheckLength;
    PieceList needRemovedStoneDic;    ///< the stones that the beams have taken
    PieceList needRemovedXiaoqiuDic;  ///< the balls

    void Reset() override;
    void Exploed() override;
    /// What the beams have taken is already split, so it still goes.
    void Defuse() override;
    /// Switches the beams (daoguan) on.
    void StartDaoguan() { SwitchBeams(true); }

protected:
    void FuseEnded() override;
    Routine Wait2Exploed(float seconds);
    /// The taken pieces that are still on the field; the bomb forgets them.
    static PieceList HandOver(PieceList& taken);

private:
    void SwitchBeams(bool on);
    void RemoveTaken();
};

/// The mine.
class Shuilei : public BeamBomb {};

/// The nuke.
class Hedan : public BeamBomb {};

/// The dynamite. It pays for what its beams take, hits fences, opens a slot machine and shakes up the whole field.
class ZHAYAOMiddle : public BeamBomb {
public:
    void Reset() override;
    void Exploed() override;

private:
    void FuseEnded() override;

    int zhadangeshu = 0;  ///< times it has gone off
};

/// On a beam. A trigger takes every stone that it meets, but splits no gold; a solid beam takes one piece, stone or
/// ball, and then lets go.
class ZYMiddleheck : public Component {
    void OnTrigger2D(Collider2D& other) override;
    void OnContact2D(const Contact2D& contact) override;
    void TakeStone(GameObject& stone, bool splitsGold);
    BeamBomb& zhayao() const;
};

}  // namespace corvenly
