#pragma once

#include "engine/scene/Component.h"
#include "framework/data/TargetKinds.h"

// What a bullet reads and spends on the things it hits.
namespace corvenly {

/// On a slot's child 0, the holder, which has a child for each target kind. The shown child has the collider, tagged
/// "Target" on the layer "Target".
class TargetInfo : public Component {
public:
    ETargetType type = ETargetType::Default;
    int targetHP = 0;
};

/// On a shield board, which has a child named after each board kind. The shown child has the collider, tagged
/// "DamBoard" on the layer "Target".
class DamBoardInfo : public Component {
public:
    EDamBoardType type = EDamBoardType::Default;
    int boardHP = 0;
};

/// On the plate under a target: tag and layer "BaseBoard".
class BoardInfo : public Component {
public:
    int boardHP = 5;
};

/// On a part tagged "iron" or "stone".
class PedestalInfo : public Component {
public:
    int HP = 0;
};

// Marks without behaviour.
class PoleTempControl : public Component {};
class DamBoradControl : public Component {};

}  // namespace corvenly
