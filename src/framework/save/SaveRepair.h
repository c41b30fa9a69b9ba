#pragma once

#include <string>
#include <vector>

namespace corvenly {

class SaveData;
struct GameTables;

/// Makes a record that was just read safe to play on: every amount leaves room for arithmetic, every owned weapon has a
/// card, and a stored layout that no level could have is dropped, to be drawn anew. Progress beyond the tables (a
/// record of a build with longer ones) is kept, up to a margin; the places that use it check it against the tables.
/// What no play could have made (more entries than any table could give, a link of megabytes) is dropped, and each such
/// drop is noted in the list returned.
std::vector<std::string> BringIntoRange(SaveData& record, const GameTables& tables);

}  // namespace corvenly
