#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace corvenly {

class Animator;

/// On the root of a running animal: what a hit does to it.
class DieBoolController : public Component {
public:
    Ref<Animator> ator;
    int mscore = 0;  ///< paid for every hit

    /// A bullet has met the animal at the world point `gb`.
    void DieBoolSize(Vec3 gb);
    /// Gives it back to the pool then, unless it is back already: a request ends with the run it was made in.
    void TakeBackAfter(float seconds) { StartRoutine(TakeBack(seconds)); }

private:
    Routine TakeBack(float seconds);
};

}  // namespace corvenly
