/*
 * Sets up the range for a test, fills the stored level with a single line before loading it, and
 * finds the supports and targets that result.
 */
#include "support/RangeTest.h"

#include "engine/physics3d/Collider.h"

namespace corvenly {

RangeTest::RangeTest() {
    RegisterSupports();
    GameManager::Instance().SetEnabled(false);  // its start would reach for the services
    Log::Watch([this](Log::Level, std::string_view line) { logged.append(line) += '\n'; });
}

PoleControl& RangeTest::BuildLine(ECreateType kind, int motion, int line, int slots) {
    // Replaces all stored lines, so none from an earlier build is loaded too.
    stored() = {{line, {.difficulty = motion, .TargetNum = slots, .etype = kind}}};
    level.LoadLevel(kLevel);
    return supportOn(line);
}

// Lines count from 1 and the list from 0; the support is the first child of its place.
PoleControl& RangeTest::supportOn(int line) const {
    return level.polePosList.at(size_t(line - 1))->child(0).Need<PoleControl>();
}

std::vector<std::string> RangeTest::Shown(const GameObject& under) {
    std::vector<std::string> shown;
    for (const Collider* collider : under.GetAllInChildren<Collider>())
        if (collider->object().layer() == LayerByName("Target"))
            shown.push_back(collider->tag() + " " + collider->name());
    return shown;
}

}  // namespace corvenly
