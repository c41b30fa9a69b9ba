#pragma once

#include <array>
#include <string_view>

#include "targetmode/supports/PoleControl.h"

namespace corvenly {

/// A support whose motions are a table: which groups each motion level runs, and how each group's directions are drawn.
/// A subclass names its row and fills `groupA`, `groupB` and `groupC` when it is created.
class MachineControl : public PoleControl {
public:
    /// For motion levels 0 to 3, the letters of the groups to run, in order.
    using Recipe = std::array<std::string_view, 4>;
    static constexpr Recipe kStandard{"", "A", "AB", "ABC"};

    enum Directions {
        kKept,      ///< as the template has them
        kShared,    ///< one draw for the group
        kOwn,       ///< a draw for each mover
        kFirst,     ///< a draw for the first mover alone
        kOpposite,  ///< a draw for the first mover, and the other way for the second
    };
    struct Motions {
        Directions a, b, c;
        Recipe recipe = kStandard;
    };

protected:
    MachineControl(ECreateType kind, const Motions& motions) : PoleControl(kind), motions_(motions) {}

    void RunRecipe(int difficulty) override;
    void ActionA() override { Draw(motions_.a, groupA); }
    void ActionB() override { Draw(motions_.b, groupB); }
    void ActionC() override { Draw(motions_.c, groupC); }

    void ApplyMotion() override;
    // The handlers of most machines, where B turns discs and C swings what carries them.
    void PoleDiscRotate() { FunctionB(); }
    void PoleSwingRotate() { FunctionC(); }

    /// For the single form of a twin machine, whose last two slots belong to the twin that it leaves out.
    void DropTwinSlots();

private:
    static void Draw(Directions directions, const MoverList& movers);

    Motions motions_;
};

}  // namespace corvenly
