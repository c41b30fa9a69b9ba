/*
 * Turns a table row into motion. The level picks a string of letters, each letter switches on its
 * group, and the group's action sets directions as the row says.
 */
#include "targetmode/supports/MachineControl.h"

#include <algorithm>

namespace corvenly {

void MachineControl::RunRecipe(int difficulty) {
    // 'A' gives 0, `Group::A`, and 'C' gives 2, `Group::C`. A level of 5 reads entry 3.
    for (char letter : motions_.recipe[std::clamp(difficulty, 0, 3)]) Run(Group(letter - 'A'));
}

void MachineControl::ApplyMotion() {
    PoleDiscRotate();
    FunctionA();
    PoleSwingRotate();
}

void MachineControl::DropTwinSlots() {
    // The `max` keeps the unsigned subtraction from wrapping: one slot gives 2 - 2 = 0.
    diban.resize(std::max<size_t>(diban.size(), 2) - 2);
}

void MachineControl::Draw(Directions directions, const MoverList& movers) {
    switch (directions) {
        case kKept:
            return;
        case kShared:
            return SharedDirection(movers);
        case kOwn:
            return OwnDirections(movers);
        case kFirst:
            return OwnDirections({movers.at(0)});
        case kOpposite:
            return OppositeDirections(*movers.at(0), *movers.at(1));
    }
}

}  // namespace corvenly
