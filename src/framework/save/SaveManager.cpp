/*
 * Passes the engine's callbacks on to the `SaveFile` service, which does the work. `Open` merely
 * fetches that service, so `OnCreate` can repeat the call that the application made earlier.
 */
#include "framework/save/SaveManager.h"

#include "engine/scene/Prelude.h"
#include "framework/save/SaveFile.h"

namespace corvenly {

void SaveManager::Open() {
    Service<SaveFile>();
}

bool SaveManager::Save() {
    Log::Info("Save");
    return Service<SaveFile>().Write();
}

void SaveManager::SpareBattleCash() {
    Service<SaveFile>().SpareCash();
}

void SaveManager::LateUpdate() {
    Service<SaveFile>().WriteIfDue();
}

void SaveManager::OnCreate() {
    object().SurviveLoads();
    Open();
}

void SaveManager::OnAppFocus(bool) {
    Save();
}

void SaveManager::OnAppQuit() {
    Save();
}

}  // namespace corvenly
