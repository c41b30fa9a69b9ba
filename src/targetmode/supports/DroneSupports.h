#pragma once

#include "targetmode/supports/MachineControl.h"

// Supports that fly. Group A hovers, at every motion level; group B travels sideways.
namespace corvenly {

/// Base of the supports whose drones are the children of the root, each with its own movers.
class DroneFlockControl : public MachineControl {
public:
    MoverList moveRotateList;  ///< the movers along x and z
    MoverList moveVerticalList;

protected:
    explicit DroneFlockControl(ECreateType kind)
        : MachineControl(kind, {kShared, kShared, kShared, {"A", "A", "AB", "ABC"}}) {}

    void FindMovers();

private:
    void ActionA() override;
};

/// Drones with a target each. At motion level 3 the rotator on each slot's grandparent swings.
class QuadrotorPoleControl : public DroneFlockControl {
public:
    QuadrotorPoleControl() : DroneFlockControl(ECreateType::只有无人机支架) {}

private:
    void OnCreate() override;
    void RunRecipe(int difficulty) override;
    void ActionC() override;
    void LogicC(bool swing) override;
};

/// Drones whose targets turn about a central axis.
class QuadrotorMutilPolesControl : public DroneFlockControl {
public:
    QuadrotorMutilPolesControl() : DroneFlockControl(ECreateType::只有无人机水平旋转支架) {}

    Ref<PoleRotate> axisRotate;

private:
    void OnCreate() override;
};

/// One drone, the root's child 0, that circles with a turning cross. At motion level 0 it only bobs gently.
class QuadrotorMultiPoleControl : public MachineControl {
public:
    QuadrotorMultiPoleControl()
        : MachineControl(ECreateType::只有无人机十字支架, {kOwn, kShared, kOwn, {"", "AC", "AB", "ABC"}}) {}

    Ref<PoleRotate> poleR;  ///< the cross
    Ref<PoleMove> moveX, moveY, moveZ;

private:
    void OnCreate() override;
    void RunRecipe(int difficulty) override;
    void ActionA() override;
};

}  // namespace corvenly
