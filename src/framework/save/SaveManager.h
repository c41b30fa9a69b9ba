#pragma once

#include "engine/scene/Component.h"

namespace corvenly {

/// Keeps the save file: makes it on the first run and writes it on every focus change, on quit, and at the end of
/// every frame in which something earned or paid for changed, so that a kill loses none of it.
class SaveManager : public Component {
public:
    /// Makes the save folder, claims it for this run and reads the record, writing a new one when there is none. A
    /// file with damaged members keeps what reads and is copied aside; a file that cannot be used at all is renamed
    /// aside; both are reported. Throws `StartError` when another copy of the game has the folder, or when the file
    /// cannot be opened or read. The application calls this once the engine exists and before it builds the scene; a
    /// second call does nothing.
    static void Open();

    /// Writes the record. A failure is reported, leaves the old file whole and gives false.
    static bool Save();
    /// For a battle in which each broken stone adds upgrade cash: this frame's and the next one's changes to the
    /// upgrade wallet write nothing by themselves. The battle's cash reaches the file with the next write.
    static void SpareBattleCash();

private:
    void OnCreate() override;
    void LateUpdate() override;
    void OnAppFocus(bool focused) override;
    void OnAppQuit() override;
};

}  // namespace corvenly
