#pragma once

/// The steps of a won level that the result panels of all modes share.
namespace corvenly::LevelResult {

/// A target-mode win as it was stored the moment it was decided, for its result panel to show.
struct Won {
    int level = 0;
    int stars = 0;
    bool unshown = false;  ///< stored, and its panel not yet open
};

/// The run's last decided win.
Won& Decided();

/// 0 to 3, for 40, 60 and 80 % of the full score.
int StarsFor(float score, float fullScore);
/// The coins that a target-mode level pays, undoubled.
int CoinsFor(int level);
/// Keeps the better of the stored and the new stars of the current level.
void StoreStars(int stars);
/// Raises the completed level to the current one; true when it rose.
bool CompleteLevel();
/// Makes a trophy that was shot in this battle the player's, fully charged.
void KeepTrophy();
/// Has a trophy that was shot in this battle fly into its tab once the menu is back.
void ShowTrophy();
/// Both of the above.
void HandOverTrophy();
/// Grants a level's coins, or twice as many, and reports them.
void PayCoins(int level, bool doubled);

}  // namespace corvenly::LevelResult
