#include "Bench.h"
#include "content/supports/Range.h"
#include "content/supports/Supports.h"
#include "core/state/GameManager.h"
#include "engine/scene/Engine.h"
#include "framework/save/SaveData.h"
#include "targetmode/levels/LineKinds.h"
#include "targetmode/levels/LinePlan.h"
#include "targetmode/levels/TargetManager.h"

namespace corvenly::bench {
namespace {

constexpr int kLevel = 199;

/// Drawing and building the largest level there can be, every line filled with the kind that has the most objects,
/// together with its first frame and the end of the level before.
double BuildLargestLevel() {
    Engine engine;
    RegisterSupports();
    GameManager::Instance().SetEnabled(false);  // its start would reach for the services
    TargetManager& level = BuildTargetManager(GameObject::Create("Scene"));
    const auto fillWith = [&](ECreateType kind) {
        for (int line = 1; line <= int(kLineAnchors.size()); ++line)
            SaveData::Instance().SaveLevelDic[kLevel][line] = {kTopMotionLevel, 4, kind, {}};
        level.LoadLevel(kLevel);
        engine.Frame(kFrame);
    };

    std::pair<int, ECreateType> largest{};
    for (const LineKind& row : LineKinds()) {
        if (!LoadTemplate(ModelPath(row.templateName))) continue;
        fillWith(row.kind);
        largest = std::max(largest, {engine.liveObjects(), row.kind});
    }
    return Measure(4, [&] { fillWith(largest.second); });
}

const Case kCase("level_build", 100, BuildLargestLevel);

}  // namespace
}  // namespace corvenly::bench
