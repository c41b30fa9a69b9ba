#pragma once

#include <map>
#include <vector>

#include "engine/scene/Random.h"
#include "framework/save/ECreateType.h"

namespace corvenly {

/// One planned target slot. The supports only count these; `DanglingTargetControl` moves by one.
struct DanglingTarget {
    bool ismove = false;
    bool isswing = false;
    bool ishit = false;
    float moveSpeed = 0.004f;                        ///< a frame
    float rotateSpeed = Random::Range(0.05f, 0.1f);  ///< degrees a frame
};

/// The plan of one build.
struct LevelInfo {
    ECreateType eCreateType{};
    int levelCoefficient = 0;
    int level = 0;  ///< the row's highest line
    int grade = 0;  ///< the level score: the sum of the grades of the targets placed
    std::map<int, std::map<int, DanglingTarget>> currentDataDic;  ///< by line, then by slot number from 1
    std::map<int, int> levelDicValue;                             ///< the motion level, 0 to 3, of each planned line
    std::vector<ECreateType> levelMixedList;                      ///< in mixed generation, the kind at line - 1
};

}  // namespace corvenly
