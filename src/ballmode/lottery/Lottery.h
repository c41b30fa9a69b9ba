#pragma once

namespace corvenly {

class GameManager;
class GameObject;

// The pop-up of the lottery machine. `objtrans` is the machine; its parent is what is shown and hidden.

/// Stops the cannon and, a second later, pops the lottery machine up and starts it. Only in a running battle.
void OBJ2BIG_methord(GameManager& game, GameObject& objtrans);
/// Shrinks a machine whose reels have started, and has it pay. Once the level is won it only goes away.
void OBJ2SMALL(GameManager& game, GameObject& objtrans);
/// Puts the machine away at once, unpaid, and drops a pop-up that is pending. The game state stays.
void CancelLottery(GameManager& game, GameObject& objtrans);

}  // namespace corvenly
