#pragma once

namespace corvenly {

class SaveData;
struct GameTables;

/// Makes a record that was just read safe to play on: every index fits its table or list, every amount leaves room for
/// arithmetic, every owned weapon has a card, and a stored layout that no level could have is dropped, to be drawn
/// anew.
void BringIntoRange(SaveData& record, const GameTables& tables);

}  // namespace corvenly
