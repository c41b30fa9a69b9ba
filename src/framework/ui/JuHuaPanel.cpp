/*
 * Turns the spinner every frame and hides it after a timeout.
 */
#include "framework/ui/JuHuaPanel.h"

namespace corvenly {
namespace {

constexpr float kTimeout = 6;

}  // namespace

void JuHuaPanel::OnEnable() {
    // Each showing starts upright and begins its own six second wait.
    JuHua->SetLocalRotation(kNoRotation);
    StartRoutine(waitToClosePanel());
}

void JuHuaPanel::Update() {
    JuHua->Rotate(vector);
}

Routine JuHuaPanel::waitToClosePanel() {
    co_await Seconds(kTimeout);
    CloseMySelf();
}

void JuHuaPanel::CloseMySelf() {
    object().SetActive(false);
}

}  // namespace corvenly
