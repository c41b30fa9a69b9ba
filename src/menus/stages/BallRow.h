#pragma once

namespace corvenly {

/// Hands the ball field the row of the ball table that a level plays: the one before the level's position or, from
/// 120 completed levels on, one drawn from the last fifty. False, with nothing changed, when there is no such row.
bool ChooseBallRow(int level);
/// The same for the item that the list has come to rest on, which then becomes the current level.
void ChooseBallLevel(int level);

}  // namespace corvenly
