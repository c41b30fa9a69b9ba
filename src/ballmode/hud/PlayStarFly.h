#pragma once

#include "engine/scene/GameObject.h"

namespace corvenly {

/// On a star ball: flies its star into a slot of the HUD.
class PlayStarFly : public Component {
public:
    Ref<GameObject> flyStar;  ///< a hidden child; the blast moves it under the field before the flight

    /// `index` counts the collected stars from 1. The star comes back to its ball on arrival, or when the level ends.
    void playStarFly(int index);
    /// Ends the flight and puts the star back on its ball, hidden.
    void Recall();

private:
    void Arrive(GameObject& slot);
};

}  // namespace corvenly
