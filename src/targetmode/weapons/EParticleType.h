#pragma once

#include "framework/core/NamedEnum.h"

namespace corvenly {

// clang-format off
/// The hit and break effects. An effect's template is "Prefabs/Particle/" followed by the name.
NAMED_ENUM(EParticleType,
    Default,
    木箱,  // crate splinters
    水,  // water splash
    爆浆黄,  // yellow pulp
    铁板,  // iron sparks
    球靶,  // ball target burst
    路障,  // road cone burst
    头盔,  // helmet burst
    水泥,  // cement dust
    汽油桶,  // petrol drum blast
    蝙蝠死亡,  // bat death
    遮挡迷雾,  // blocking fog
    破碎效果,  // shatter burst
    狼死亡,  // wolf death
    十字星爆炸  // cross-star explosion
);
// clang-format on

}  // namespace corvenly
