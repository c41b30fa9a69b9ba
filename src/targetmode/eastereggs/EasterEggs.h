#pragma once

#include "targetmode/eastereggs/EasterEggsInfo.h"

namespace corvenly {

/// Floats up out of a recycling bin. Its first two children are its two looks.
class BalloonController : public EasterEggsInfo {
public:
    void Init() override;
    void OnHit() override;

private:
    void OnEnable() override;
    void Live() override;
};

/// Leaps out of a mailbox, and is gone when it has fallen again.
class EnvelopeController : public EasterEggsInfo {
public:
    Ref<PoleMove> polemoveY;  ///< on its own object

    void Init() override;
    void OnHit() override {}

private:
    void OnEnable() override;
    void Live() override;
};

/// Circles the place of a pumpkin bomb.
class BatController : public EasterEggsInfo {
public:
    Ref<GameObject> trans_Bat;     ///< its body
    Ref<GameObject> trans_target;  ///< the centre of its circle
    float durationTime = 1;        ///< seconds in which the circle widens

    void Init() override;
    void OnHit() override { PlayHit(); }
    /// Sets the circling movers a quarter turn apart, the first at `first` quarters. Gives their number.
    int NumberMovers(int first);

private:
    void OnCreate() override;
    void OnEnable() override;
    void Live() override;
    GameObject& body() const override { return *trans_Bat; }
    void Widen();

    std::vector<Ref<PoleMove>> flyAroundList;
    float _durtionTime = 0;  ///< what is left of `durationTime`
};

}  // namespace corvenly
