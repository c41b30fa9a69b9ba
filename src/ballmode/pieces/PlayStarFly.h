#pragma once

#include "engine/scene/Component.h"

namespace corvenly {

/// On a star ball: flies its star to a star slot of the battle panel.
class PlayStarFly : public Component {
public:
    Ref<GameObject> flyStar;

    /// Takes the star out of the ball. `index` counts the slots from 1; without such a slot the star only shows.
    void playStarFly(int index);
    /// Ends the flight and hides the star in its ball again.
    void PutBack();
};

}  // namespace corvenly
