#pragma once

namespace corvenly {

class GameManager;

// The ways from a battle back to the menu.

/// Brings the stage page and its camera back behind the success panel, with the next level centred.
void SuccessLoadScene(GameManager& game);
/// Leaves a battle of any mode for the menu. The target mode always ends on its stage page, with the bars, the camera
/// and the music back and the level whole; the other modes show or hide home page 0.
void BackToMain_LittleBoll(GameManager& game, bool Success, bool showStagePanle);
/// The same, after bringing the bars back and entering the hub.
void BackToMain(GameManager& game, bool Success, bool showStagePanle);

}  // namespace corvenly
