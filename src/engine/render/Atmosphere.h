#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace corvenly {

/// Light, sky and fog. The defaults are a clear summer noon, lit for a viewer who looks along -z.
struct AtmosphereLook {
    Vec3 towardsSun{0.45f, 0.8f, 0.5f};  ///< any length
    Color sunColor{0.47f, 0.43f, 0.36f};
    Color skyFill{0.68f, 0.72f, 0.80f};     ///< light on faces that look up
    Color groundFill{0.66f, 0.60f, 0.60f};  ///< light on faces that look down

    Color skyTop = Rgb(0x2F8FF0);
    Color skyHorizon = Rgb(0xCDEEFF);
    Color skyBottom = Rgb(0xCDEEFF);
    float skyHeight = 0.55f;  ///< the sine of the elevation at which the sky has reached `skyTop`

    Color fogColor = Rgb(0xCDEEFF);  ///< its alpha is the fog's greatest strength; 0 for none
    float fogStart = 40;             ///< distance from the camera
    float fogEnd = 260;

    /// Shadows fall on the level plane at this height, wherever it is not hidden. A floor drawn within 0.02 of it
    /// receives them.
    float groundHeight = 0;
    Color shadowColor = Rgb(0x1B2560, 0.34f);  ///< alpha 0 for no shadows
    float shadowDistance = 70;                 ///< casters further from the camera have none

    bool operator==(const AtmosphereLook&) const = default;
};

/// Gives the scene its look while it is running; of several, the one enabled last holds. A scene without one has the
/// default look and no shadows.
class Atmosphere : public Component, public AtmosphereLook {
public:
    explicit Atmosphere(const AtmosphereLook& look = {}) : AtmosphereLook(look) {}

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace corvenly
