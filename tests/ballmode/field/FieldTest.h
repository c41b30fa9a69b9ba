#pragma once

#include "ballmode/field/SpwanLittleBoll_2D.h"
#include "ballmode/pieces/ChecklittlebollHit.h"
#include "engine/audio/AudioSystem.h"
#include "engine/physics2d/Physics2D.h"
#include "support/GameTest.h"

namespace corvenly {

/// A real ball level, reached by taps, whose field a test lays out by hand. Places are world units.
class FieldTest : public GameTest {
protected:
    static SpwanLittleBoll_2D& field() { return SpwanLittleBoll_2D::Instance(); }

    /// Presses Play on a level of this row.
    void Play(const BallLevelData& row);
    /// Waits for the start offer, and declines it.
    void Decline();
    /// A level in play that holds only one stone, which hangs out of the way and keeps it from being won.
    void PlayEmpty(BallLevelData row = {});

    /// Puts a piece on the field and into its list. It floats, so that it stays where it is put.
    GameObject& Put(const Template& piece, Vec2 place);
    /// The live pieces that a template made.
    static std::vector<GameObject*> Live(const Template& piece);
    static int Count(const Template& piece) { return int(Live(piece).size()); }
    static int Played(std::string_view sound) { return Service<AudioSystem>().timesPlayed(sound); }
    /// The lists hold every piece on the field once, and nothing else.
    static void ExpectListsSound();
};

}  // namespace corvenly
