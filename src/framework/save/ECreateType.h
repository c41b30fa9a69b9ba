#pragma once

#include "framework/core/NamedEnum.h"

namespace corvenly {

// clang-format off
/// What a target-mode line holds; the save file keeps the number. 0 to 29 are supports and 30 to 40 fixed target
/// groups. 只有 means "only".
NAMED_ENUM(ECreateType,
    Null = -1,
    只有悬挂支架,  // 0: hanging support
    只有旋转支架,  // 1: rotating support
    只有车支架,  // 2: car support
    只有摇摆支架,  // 3: swinging support
    只有圆盘摇摆支架,  // 4: swinging disc support
    只有移动支架,  // 5: moving support
    只有无人机支架,  // 6: drone support
    只有固定圆盘支架,  // 7: fixed disc support
    只有多分枝移动支架,  // 8: branched moving support
    只有移动投射支架,  // 9: moving cast support
    只有车前后摇摆支架,  // 10: car support that rocks to and fro
    只有圆盘多旋转支架,  // 11: disc with several rotors
    只有单个车前后摇摆支架,  // 12: single car support that rocks to and fro
    只有单个摇摆支架,  // 13: single swinging support
    只有单个圆盘摇摆支架,  // 14: single swinging disc support
    只有前后摇摆支架,  // 15: support that swings to and fro
    只有原地旋转支架,  // 16: support that turns on the spot
    只有单个双杆摇摆支架,  // 17: single two-pole swinging support
    只有双杆原地旋转支架,  // 18: two poles that turn on the spot
    只有原地摆动支架,  // 19: support that sways on the spot
    只有长杆多旋转支架,  // 20: long pole with several rotors
    只有原地组合支架,  // 21: combined support on the spot
    只有直立支架,  // 22: upright support
    只有旋转吊挂支架,  // 23: rotating hanger
    只有无人机十字支架,  // 24: drone with a cross
    只有无人机水平旋转支架,  // 25: drone with a level rotor
    只有无人机圆盘旋转支架,  // 26: drone with a rotating disc
    只有固定圆盘改良支架,  // 27: improved fixed disc support
    只有双圆盘旋转支架,  // 28: two rotating discs
    只有左右圆盘旋转支架,  // 29: left and right rotating discs
    只有木栅栏组合靶子,  // 30: wooden fence group
    只有铁栅栏组合靶子,  // 31: iron fence group
    只有木箱组合靶子,  // 32: crate group
    只有路障组合靶子,  // 33: roadblock group
    只有轮胎组合靶子,  // 34: tyre group
    只有木栅栏多个组合靶子,  // 35: group of several wooden fences
    只有铁栅栏多个组合靶子,  // 36: group of several iron fences
    只有木箱多个组合靶子,  // 37: group of several crates
    只有油桶多个组合靶子,  // 38: group of several oil drums
    只有路障多个组合靶子,  // 39: group of several roadblocks
    只有轮胎多个组合靶子,  // 40: group of several tyres
    混合生成  // 41: mixed generation
);
// clang-format on

}  // namespace corvenly
