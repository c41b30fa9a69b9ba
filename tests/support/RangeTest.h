#pragma once

#include <gmock/gmock.h>

#include "content/supports/Range.h"
#include "content/supports/Supports.h"
#include "core/state/GameManager.h"
#include "framework/data/DataManager.h"
#include "framework/save/SaveData.h"
#include "support/EngineTest.h"
#include "targetmode/levels/TargetManager.h"
#include "targetmode/supports/PoleControl.h"

namespace corvenly {

/// The shooting range alone, without menus or a gun, and one row of the level table to play with.
class RangeTest : public EngineTest {
protected:
    static constexpr int kLevel = 199;
    static inline const Vec3 kEye{0.84f, 2.4f, 18};

    RangeTest();

    static LevelData& row() { return DataManager::Instance().list_LevelData[kLevel]; }
    static std::map<int, LevelSaveInfo>& stored() { return SaveData::Instance().SaveLevelDic[kLevel]; }
    static void SetPaused(bool paused) { GameManager::Instance().isPause = paused; }

    /// Builds the level with just this line, its slots newly drawn.
    PoleControl& BuildLine(ECreateType kind, int motion, int line = 1, int slots = 4);
    PoleControl& supportOn(int line) const;
    /// The tag and name of every shown target, board and trophy on or below an object.
    static std::vector<std::string> Shown(const GameObject& under);

    TargetManager& level = BuildTargetManager(GameObject::Create("Scene"));
    std::string logged;
};

}  // namespace corvenly
