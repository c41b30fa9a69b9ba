#pragma once

#include "engine/physics3d/Rigidbody.h"
#include "targetmode/supports/PoleControl.h"

// The five supports from which targets and shield boards hang: what they share, and the three that make their own
// hanging points. The two with four fixed ones are in FourPointSupports.h.
namespace corvenly {

/// What the five share: a row of places, each with a target or, on the first three lines, perhaps a board.
class DanglingSupport : public PoleControl {
protected:
    using PoleControl::PoleControl;

    bool mayHaveBoards() const { return line <= 3; }
    bool carriesTrophy() const;
    /// Draws what `diban` and `board` show and records one code for each place.
    void InitPos() override;
    static Rigidbody& Hinge(GameObject& point, Rigidbody& anchor);

    enum Place { kBoard = -1, kTarget = 1 };
    std::vector<Place> tempAmountList;  ///< what hangs at each place
};

/// Makes as many hanging points as the line's plan has slots, between the first and the last child of `pole`.
class BuiltDanglingSupport : public DanglingSupport {
public:
    Ref<GameObject> pole;
    Ref<PoleMove> poleMove;      ///< on "圆形柱子", the round bar
    float maxOffset = 0;         ///< half the distance between two hanging points
    std::vector<int> boradList;  ///< the slot numbers chosen for boards

    /// Builds the slots without filling or storing them.
    virtual void MainFunction();

protected:
    /// `rig` names the template of a hanging target. Boards are drawn among the slots and `spareCandidates` blanks.
    BuiltDanglingSupport(ECreateType kind, std::string_view rig, int spareCandidates)
        : DanglingSupport(kind), rig_(rig), spareCandidates_(spareCandidates) {}

    void OnCreate() override;
    virtual void SetUpRig(PoleRotate& rotator);
    void MainFunction2();
    void CreateGameObjects();

    // Steps of the motion levels.
    void SlideTargets();
    void SwingTargets();
    /// Every mover on or below `pole`.
    MoverList poleMovers() const;

    void ApplyMotion() override;
    // The handlers.
    void TargetMove() { FunctionB(); }
    void TargetSwing() { FunctionC(); }

    MoverList rigRotators;

private:
    void OnEnable() override { isStart = false; }
    void ExtraMain() override { MainFunction2(); }
    void ExtraIsSaved() override;
    void ExtraNotSaved() override { ExtraNotSaved2(); }
    /// Chooses the boards of a new layout and fills the places.
    void ExtraNotSaved2();

    int slotCount() const;
    void SetDanglingPolePostion();
    void CreateBoardt();
    void BoardLogic();
    void HangBoard(GameObject& point);
    void HangTarget(GameObject& point);

    std::string_view rig_;
    int spareCandidates_;
};

/// Level 1 slides the targets (B), 2 also the bar (A), 3 also swings the targets (C).
class DanglingPoleControl : public BuiltDanglingSupport {
public:
    DanglingPoleControl() : BuiltDanglingSupport(ECreateType::只有悬挂支架, "悬挂靶子", 1) {}

private:
    void SetTargetAction(int difficulty) override;
    void RunRecipe(int difficulty) override;
    void ActionA() override { OwnDirections(groupA); }
    void ActionB() override { SlideTargets(); }
    void ActionC() override { SwingTargets(); }
};

/// Level 1 swings the support (C), 2 also slides the bar (A), 3 also the targets (B).
class SwingDanglingPoleControl : public BuiltDanglingSupport {
public:
    SwingDanglingPoleControl() : BuiltDanglingSupport(ECreateType::只有前后摇摆支架, "悬挂靶子", 1) {}

    Ref<PoleRotate> poleRotate;  ///< on "前后摇摆", the swing

private:
    void OnCreate() override;
    void SetUpRig(PoleRotate& rotator) override;
    void RunRecipe(int difficulty) override;
    void ActionA() override { OwnDirections(groupA); }
    void ActionB() override { SlideTargets(); }
    void ActionC() override { poleRotate->reverseDirection = RandomDirection(); }
};

/// Level 1 drives the carriage (A), 2 also slides the bar (B), 3 also swings the targets (C).
class DanglingMovePoleControl : public BuiltDanglingSupport {
public:
    DanglingMovePoleControl() : BuiltDanglingSupport(ECreateType::只有移动支架, "悬挂靶子2", 0) {}

    MoverList luntaiList;  ///< the wheels
    Ref<PoleMove> carMove;
    WheelTimer wheelTimer;

    void MainFunction() override;

private:
    void OnCreate() override;
    void ActionA() override;
    void ActionB() override { OwnDirections(groupB); }
    void ActionC() override { SwingTargets(); }
    void ApplyMotion() override;
};

}  // namespace corvenly
