#pragma once

#include "targetmode/supports/MachineControl.h"

// Supports whose group A slides, B turns discs and C swings. A "yuanpan" is a disc, a "mada" a motor and a "yaobai" a
// swinging part; R stands for an object's rotator and M for its mover.
namespace corvenly {

/// Two motors, "小马达1" and "小马达2", that slide and swing, each with a disc, "小圆盘1" and "小圆盘2".
class TwinMotorControl : public MachineControl {
public:
    Ref<PoleRotate> yuanPan1, yuanPan2, madaR1, madaR2;
    Ref<PoleMove> madaM1, madaM2;

    void SetLevelInfoType(ECreateType _eType) override;

protected:
    /// `singleKind` is the form with one motor.
    TwinMotorControl(ECreateType kind, ECreateType singleKind)
        : MachineControl(kind, {kShared, kOpposite, kOwn}), singleKind_(singleKind) {}

private:
    void OnCreate() override;

    ECreateType singleKind_;
};

class SwingPoleControl : public TwinMotorControl {
public:
    SwingPoleControl() : TwinMotorControl(ECreateType::只有摇摆支架, ECreateType::只有单个摇摆支架) {}
};

class DiscRoateSwingPoleControl : public TwinMotorControl {
public:
    DiscRoateSwingPoleControl() : TwinMotorControl(ECreateType::只有圆盘摇摆支架, ECreateType::只有单个圆盘摇摆支架) {}
};

/// An upper and a lower disc, "圆盘上" and "圆盘下", that slide and turn. No motion level runs the swinging parts.
class StackedDiscsControl : public MachineControl {
public:
    Ref<PoleRotate> yuanPanR1, yuanPanR2;
    Ref<PoleMove> yuanPanM1, yuanPanM2;

protected:
    StackedDiscsControl(ECreateType kind, Directions slide, Directions turn)
        : MachineControl(kind, {slide, turn, kKept, {"", "A", "AB", "AB"}}) {}

    void FindDiscs();
};

class SwingRotatePoleControl : public StackedDiscsControl {
public:
    SwingRotatePoleControl() : StackedDiscsControl(ECreateType::只有原地旋转支架, kShared, kOpposite) {}

    Ref<PoleRotate> yaobai;  ///< "左右摇摆": swings left and right

private:
    void OnCreate() override;
};

class SpinAroundPoleControl : public StackedDiscsControl {
public:
    SpinAroundPoleControl() : StackedDiscsControl(ECreateType::只有双杆原地旋转支架, kOwn, kOwn) {}

    Ref<PoleRotate> yaobai1, yaobai2;  ///< "左右摇摆上" and "左右摇摆下": the upper and the lower swing

private:
    void OnCreate() override;
};

/// One swing, "左右摇摆", that also slides, with a front and a rear disc, "圆盘前" and "圆盘后".
class SwingRotateAroundPoleControl : public MachineControl {
public:
    SwingRotateAroundPoleControl() : MachineControl(ECreateType::只有原地摆动支架, {kOwn, kShared, kOwn}) {}

    Ref<PoleRotate> rotateUp, rotateFront, rotateBehind;
    Ref<PoleMove> yuanPanM;

    void SetLevelInfoType(ECreateType _eType) override;

private:
    void OnCreate() override;
};

}  // namespace corvenly
