#pragma once

#include "engine/scene/Template.h"
#include "framework/core/Singleton.h"

namespace corvenly {

/// Lets easter eggs out of the pool, at a world position.
class EasterEggsManager : public Singleton<EasterEggsManager> {
public:
    bool isLoadScene = false;  ///< an environment is loading: every egg hides

    void CreateBalloon(Vec3 _pos);
    void CreateEnvelope(Vec3 _pos);
    void CreateBat(Vec3 _pos);

private:
    friend class Singleton<EasterEggsManager>;
    EasterEggsManager();

    Template _bat, _envelope, _balloon;
};

}  // namespace corvenly
