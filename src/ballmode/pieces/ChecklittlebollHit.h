#pragma once

#include "ballmode/pieces/PieceKinds.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace corvenly {

/// On every piece of the ball arena: its kind, and what happens when it touches another (merging, the funnel).
class ChecklittlebollHit : public Component {
public:
    ChecklittlebollHit(BollEnum kind, ScaleEnum tier) : myType(kind), scaleType(tier) {}

    double exitTime = 0;  ///< scaled time of the last `SetExitTIME`
    BollEnum myType;
    BollEnum recordType{};  ///< the kind at that time
    ScaleEnum scaleType;
    bool isInitedBoll = true;  ///< placed by the level or a prize, rather than fired or merged
    int spwanOrder = 0;
    bool isExploeding = false;        ///< a dynamite whose fuse has run out; it merges no more
    bool isFashechulai = false;       ///< loaded or fired (fashe), and has touched nothing since
    bool isIneXPLOED = false;         ///< off the field, or taken by a bomb
    bool isHited = false;             ///< its merge is being decided
    Ref<GameObject> loudouchulaiPOS;  ///< on the funnel (loudou): where balls come out

    /// Puts the piece into play, with its physics on, and stamps the time.
    void SetExitTIME();
    /// Lifts a ball out of the funnel and has a new one of the size `xiaoqiuleixing` enter from the side.
    void LouDouSpwanBall(GameObject& jinruloudoudeqiu, BollEnum xiaoqiuleixing);

private:
    void OnEnable() override { isIneXPLOED = false; }
    void OnDisable() override { isIneXPLOED = true; }
    void OnContact2D(const Contact2D& contact) override;
    void OnContactStay2D(const Contact2D& contact) override;
    bool canMerge() const { return running() && !isHited && !isExploeding; }
    Routine PassFunnel();
};

}  // namespace corvenly
