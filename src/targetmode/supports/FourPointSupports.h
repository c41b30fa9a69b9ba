#pragma once

#include "targetmode/supports/DanglingSupports.h"

namespace corvenly {

class DiBanControl;

/// Has four hanging points in its template, with a board for each motion level. Level 1 starts the main mover (A), and
/// level 2 also turns the targets (B).
class FourPointSupport : public DanglingSupport {
public:
    /// Child 0 of each is the target's rig, with the slot as child 0 of its child 1; child 1 is a hidden board.
    ObjectList dotList;
    Ref<Rigidbody> pole;  ///< when set, the boards hang from it on hinges

    Routine WaitToStartMove(Ref<DiBanControl> plate);

protected:
    using DanglingSupport::DanglingSupport;

    /// Collects the slots; `mainMover` becomes group A.
    void Prepare(PoleRotateAndMoveControl& mainMover);

private:
    void ExtraIsSaved() override;
    void InitPos() override;
    void ActionA() override { OwnDirections(groupA); }
    /// The targets get new directions with every start and stop.
    void LogicB(bool turn) override;
    /// Turns the places marked in `tempAmountList` into boards.
    void ShowBoards();
};

class OneDanglingPoleControl : public FourPointSupport {
public:
    OneDanglingPoleControl() : FourPointSupport(ECreateType::只有直立支架) {}
    Ref<PoleMove> mainPoleM;

private:
    void OnCreate() override { Prepare(*mainPoleM); }
};

class DanglingRotatePoleControl : public FourPointSupport {
public:
    DanglingRotatePoleControl() : FourPointSupport(ECreateType::只有旋转吊挂支架) {}
    Ref<PoleRotate> mainPoleR;

private:
    void OnCreate() override { Prepare(*mainPoleR); }
};

}  // namespace corvenly
