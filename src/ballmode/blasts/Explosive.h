#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace corvenly {

class Text;

/// What a bomb and a merge blast have in common: a fuse to show, a radius and an effect.
class Explosive : public Component {
public:
    int zhadanjishi = 20;       ///< the fuse's length in seconds
    int alltime = 10;           ///< seconds left on it
    bool isStartJishi = false;  ///< the fuse is counting (jishi)
    Ref<Text> timetext;         ///< empty on a piece without a number
    float exploedRidus = 50;    ///< how far the blast reaches, in world units
    Template baozhasankai;      ///< the explosion's effect

    /// Lights the fuse.
    virtual void SetInit();
    virtual void Reset() = 0;
    /// Counts the explosion.
    virtual void Waitfoe3ifGotZHAYAO();
    virtual void Exploed() = 0;

    /// Takes the piece off the list of live bombs and shows its effect (texiao).
    void Playtexiao();
    /// Shows the "OpenButton" beside the piece.
    void StartTimer();

protected:
    void ShowFuse(int seconds);
};

}  // namespace corvenly
