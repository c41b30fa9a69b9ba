#pragma once

#include "engine/physics3d/Solver.h"

namespace corvenly {

/// Steps the 3D bodies and sends their notices. While there is no body, a step touches no transform.
class World3D final : public Roster<BodyProxy, ColliderProxy> {
public:
    void AddHinge(HingeJoint& joint) { Enrol(hinges_, joint); }
    void RemoveHinge(const HingeJoint& joint);
    void IgnoreLayers(int first, int second) { layers_.Ignore(first, second); }

    void PhysicsStep(float seconds) override;

private:
    void Purge();
    void PrepareBodies(float seconds);
    void PrepareColliders();
    void PrepareHinges();
    void FindTriggerOverlaps();

    std::vector<std::unique_ptr<HingeProxy>> hinges_;
    LayerTable layers_;
    TouchLog<Touch3D> touches_;
    Solver solver_{layers_};
    uint64_t step_ = 1;
};

}  // namespace corvenly
