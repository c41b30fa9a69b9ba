#pragma once

/// The steps of a won level that the result panels of all modes share.
namespace corvenly::LevelResult {

/// 0 to 3, for 40, 60 and 80 % of the full score.
int StarsFor(float score, float fullScore);
/// The coins that a target-mode level pays, undoubled.
int CoinsFor(int level);
/// Keeps the better of the stored and the new stars of the current level.
void StoreStars(int stars);
/// Raises the completed level to the current one; true when it rose.
bool CompleteLevel();
/// Makes a trophy that was shot in this battle the player's, and has it fly into its tab once the menu is back.
void HandOverTrophy();
/// Grants a level's coins, or twice as many, and reports them.
void PayCoins(int level, bool doubled);

}  // namespace corvenly::LevelResult
