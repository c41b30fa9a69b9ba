#pragma once

#include <string>

namespace corvenly {

/// The simulated ranking: invented players whose stars grow evenly from the last place, row 0, to the first.
struct Ranking {
    int places = 0;
    int levels = 0;

    /// The ranking of the player's record.
    static Ranking Current();
    /// The stars that the player holds over all levels.
    static int PlayerStars();
    /// "NO.12"
    static std::string PlaceText(int place);

    /// Every star of every level gives place 0.
    int PlaceFor(int stars) const;
    int StarsOfRow(int row) const;

private:
    float starsPerPlace() const;
};

}  // namespace corvenly
