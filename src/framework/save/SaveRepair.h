#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/save/SaveRecords.h"

namespace corvenly {

class SaveData;
struct GameTables;

/// The most that play can leave waiting in each of the rewards of `PendingRewards`, as the game's rules pay them:
/// `BoxCards` holds as many cards as the largest box gives. The game provides it as a service before the record is
/// read; without one, the waiting rewards are held to the bounds of any record alone.
struct WaitingRewardBounds {
    PendingRewards most;
};

/// Makes a record that was just read safe to play on: every amount leaves room for arithmetic, every owned weapon has a
/// card, and a stored layout that no level could have is dropped, to be drawn anew. Progress beyond the tables (a
/// record of a build with longer ones) is kept, up to a margin; the places that use it check it against the tables.
/// What no play could have made (more entries than any table could give, a link of megabytes) is dropped, and each such
/// drop is noted in the list returned. A waiting reward beyond `waiting` is cut to it, and noted. `cut` names the
/// numbers that the reader cut to fit their member, as the file has them, so that a note gives the file's own value.
std::vector<std::string> BringIntoRange(SaveData& record, const GameTables& tables,
                                        const WaitingRewardBounds* waiting = nullptr,
                                        const std::map<std::string, std::string>& cut = {});

}  // namespace corvenly
