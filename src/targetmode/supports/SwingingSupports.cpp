/*
 * Looks up the moving parts of each support by name and sorts them into the three motion groups,
 * keeping a named reference beside each group entry. The level type, when set, may then drop the
 * twin slots.
 */
#include "targetmode/supports/SwingingSupports.h"

namespace corvenly {

// A motor is looked up twice under one name, once for its mover and once for its rotator, so it
// sits in groups A and C.
void TwinMotorControl::OnCreate() {
    groupA = {madaM1 = Part<PoleMove>("小马达1"), madaM2 = Part<PoleMove>("小马达2")};
    groupB = {yuanPan1 = Part<PoleRotate>("小圆盘1"), yuanPan2 = Part<PoleRotate>("小圆盘2")};
    groupC = {madaR1 = Part<PoleRotate>("小马达1"), madaR2 = Part<PoleRotate>("小马达2")};
}

void TwinMotorControl::SetLevelInfoType(ECreateType _eType) {
    levelInfo.etype = _eType;
    if (_eType == singleKind_) DropTwinSlots();
}

void StackedDiscsControl::FindDiscs() {
    groupA = {yuanPanM1 = Part<PoleMove>("圆盘上"), yuanPanM2 = Part<PoleMove>("圆盘下")};
    groupB = {yuanPanR1 = Part<PoleRotate>("圆盘上"), yuanPanR2 = Part<PoleRotate>("圆盘下")};
}

void SwingRotatePoleControl::OnCreate() {
    FindDiscs();
    groupC = {yaobai = Part<PoleRotate>("左右摇摆")};
}

void SpinAroundPoleControl::OnCreate() {
    FindDiscs();
    groupC = {yaobai1 = Part<PoleRotate>("左右摇摆上"), yaobai2 = Part<PoleRotate>("左右摇摆下")};
}

void SwingRotateAroundPoleControl::OnCreate() {
    groupA = {yuanPanM = Part<PoleMove>("左右摇摆")};
    groupB = {rotateFront = Part<PoleRotate>("圆盘前"), rotateBehind = Part<PoleRotate>("圆盘后")};
    groupC = {rotateUp = Part<PoleRotate>("左右摇摆")};
}

// Drops the twin slots whatever type is given.
void SwingRotateAroundPoleControl::SetLevelInfoType(ECreateType _eType) {
    levelInfo.etype = _eType;
    DropTwinSlots();
}

}  // namespace corvenly
