#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "framework/core/MonoSingleton.h"
#include "targetmode/levels/LevelInfo.h"

namespace corvenly {

class PoleControl;

/// Builds a target-mode level on its line anchors and keeps the level's counters. A level's layout is drawn on its
/// first build, kept in the save record and replayed ever after.
class TargetManager : public MonoSingleton<TargetManager> {
public:
    /// The first and last level on which mixed generation may draw a kind.
    struct LevelWindow {
        ECreateType kind;
        int first, last;
    };

    std::vector<Ref<GameObject>> polePosList;  ///< line n hangs under entry n - 1
    /// By line - 1, what a line stands on, shown only while the line is in use. May be short or have gaps.
    std::vector<Ref<GameObject>> standList;

    ECreateType eCreateType{};  ///< the mode of this build
    int levelCoefficient = 1;   ///< the difficulty budget
    int linemax = 1;
    int linemin = 1;
    int Level = 0;                   ///< a row position in the level table
    int TrophyID = 0;                ///< from 1; 0 for none
    int endLine = 0;                 ///< the highest planned line, which carries the trophy
    bool isSaved = false;            ///< this build replays a stored layout
    std::vector<int> targetLineNum;  ///< by line - 1, the slots and boards not broken yet
    int targetAmount = 0;            ///< targets placed
    int targetNowNum = 0;            ///< targets still standing
    LevelInfo levelInfo;
    std::map<int, int> levelTrophyDic;
    std::vector<LevelWindow> appearLevelDic;

    /// Discards the previous build and builds the level whole, also when it is the same level. A level that cannot be
    /// built is logged and left empty; a stored layout that does not fit is logged, dropped and drawn anew.
    void LoadLevel(int level, ECreateType _eCreateType = ECreateType::混合生成);
    int GetLevelGrade() const { return levelInfo.grade; }
    /// A new "Prefabs/Models/奖杯" (trophy) that shows this level's.
    GameObject& CreateTrophy() const;
    /// Lowers entry `line` (the line's number less one) of `targetLineNum` half a second from now.
    void StartWaitToBroken(int line);

    // For the developer tools. A negative level means `Level`.
    void OpenCurrentLevel(int _level, ECreateType type);
    /// Draws the level anew and saves.
    void RemakeCurrentLevel(int _level, ECreateType type);
    /// Forgets every stored layout and saves.
    void ClearAllLevel();

    void SetLevel(int value) { levelInfo.level = value; }
    void SetTrophy(int _levle, int _trophyID) { levelTrophyDic.emplace(_levle, _trophyID); }
    void FakeInit() { SetTrophy(1, 2); }
    /// A new object, or with `temp` one from the pool, put under the game's "ParticlePool".
    static GameObject& CreateObject(std::string_view path, Vec3 position, Quat rotation, bool temp);

    /// Puts a template's support on a line's anchor, not yet set up.
    PoleControl& CreatePole(int line, std::string_view name);
    /// Puts a support of that kind on a planned line and sets it up; does nothing for a value that is no line content.
    void CreateLine(ECreateType kind, int line);

    // `CreateLine` for each kind by name.
    void DanglingPoleCreate(int line) { CreateLine(ECreateType::只有悬挂支架, line); }
    void RoatePoleCreate(int line) { CreateLine(ECreateType::只有旋转支架, line); }
    void CarPoleCreate(int line) { CreateLine(ECreateType::只有车支架, line); }
    void SwingPoleCreate(int line) { CreateLine(ECreateType::只有摇摆支架, line); }
    void DiscRotateSwingPoleCreate(int line) { CreateLine(ECreateType::只有圆盘摇摆支架, line); }
    void DanglingMovePoleCreate(int line) { CreateLine(ECreateType::只有移动支架, line); }
    void QuadrotorPoleCreate(int line) { CreateLine(ECreateType::只有无人机支架, line); }
    void FixedDiscPoleCreate(int line) { CreateLine(ECreateType::只有固定圆盘支架, line); }
    void PolytomyMovePoleCreate(int line) { CreateLine(ECreateType::只有多分枝移动支架, line); }
    void MoveCastPoleCreate(int line) { CreateLine(ECreateType::只有移动投射支架, line); }
    void CarSwingPoleCreate(int line) { CreateLine(ECreateType::只有车前后摇摆支架, line); }
    void DiscRoateMultiiCreate(int line) { CreateLine(ECreateType::只有圆盘多旋转支架, line); }
    void OneCarSwingPoleCreate(int line) { CreateLine(ECreateType::只有单个车前后摇摆支架, line); }
    void OneSwingPoleCreate(int line) { CreateLine(ECreateType::只有单个摇摆支架, line); }
    void OneDiscRotateSwingPoleCreate(int line) { CreateLine(ECreateType::只有单个圆盘摇摆支架, line); }
    void SwingDanglingPoleCreate(int line) { CreateLine(ECreateType::只有前后摇摆支架, line); }
    void SwingRotatePoleCreate(int line) { CreateLine(ECreateType::只有原地旋转支架, line); }
    void OneSwingTwoPoleCreate(int line) { CreateLine(ECreateType::只有单个双杆摇摆支架, line); }
    void SpinAroundPoleCreate(int line) { CreateLine(ECreateType::只有双杆原地旋转支架, line); }
    void SwingRotateAroundPoleCreate(int line) { CreateLine(ECreateType::只有原地摆动支架, line); }
    void PoleRoateMultiCreate(int line) { CreateLine(ECreateType::只有长杆多旋转支架, line); }
    void CombinationPoleCreate(int line) { CreateLine(ECreateType::只有原地组合支架, line); }
    void OneDanglingPoleCreate(int line) { CreateLine(ECreateType::只有直立支架, line); }
    void DanglingRotatePoleCreate(int line) { CreateLine(ECreateType::只有旋转吊挂支架, line); }
    void QuadrotorMultiPoleCreate(int line) { CreateLine(ECreateType::只有无人机十字支架, line); }
    void QuadrotorMutilPolesCreate(int line) { CreateLine(ECreateType::只有无人机水平旋转支架, line); }
    void QuadrotorDiskPolesCreate(int line) { CreateLine(ECreateType::只有无人机圆盘旋转支架, line); }
    void NewFixedDiscPoleCreate(int line) { CreateLine(ECreateType::只有固定圆盘改良支架, line); }
    void MultiDisksRoateCreate(int line) { CreateLine(ECreateType::只有双圆盘旋转支架, line); }
    void DisksRoatePoleCreate(int line) { CreateLine(ECreateType::只有左右圆盘旋转支架, line); }
    void PostCreate(int line) { CreateLine(ECreateType::只有木栅栏组合靶子, line); }
    void IronFenceCreate(int line) { CreateLine(ECreateType::只有铁栅栏组合靶子, line); }
    void CrateCreate(int line) { CreateLine(ECreateType::只有木箱组合靶子, line); }
    void RoadblockCreate(int line) { CreateLine(ECreateType::只有路障组合靶子, line); }
    void TyreCreate(int line) { CreateLine(ECreateType::只有轮胎组合靶子, line); }
    void PostMulitCreate(int line) { CreateLine(ECreateType::只有木栅栏多个组合靶子, line); }
    void IronFenceMulitCreate(int line) { CreateLine(ECreateType::只有铁栅栏多个组合靶子, line); }
    void CrateMulitCreate(int line) { CreateLine(ECreateType::只有木箱多个组合靶子, line); }
    void CanMulitCreate(int line) { CreateLine(ECreateType::只有油桶多个组合靶子, line); }
    void RoadblockMulitCreate(int line) { CreateLine(ECreateType::只有路障多个组合靶子, line); }
    void TyreMulitCreate(int line) { CreateLine(ECreateType::只有轮胎多个组合靶子, line); }
    // Supports that belong to no kind: two that throw straight up, and a single oil drum.
    void MoveVerticalCastPoleCreate(int line) { SetUp(CreatePole(line, "移动垂直投射支架")); }
    void VerticalCastPoleCreate(int line) { SetUp(CreatePole(line, "原地垂直投射支架")); }
    void CanCreate(int line) { SetUp(CreatePole(line, "油桶组合靶子")); }

private:
    void OnCreate() override;
    Routine WaitToBroken(int line);

    void Clear();
    void Build();
    void PlanLines();
    void ApplyStoredLayout();
    void PlanSlots();
    void CreateLines();
    ECreateType KindOfLine(int line) const;
    static void SetUp(PoleControl& support);
};

/// A scene singleton without duties.
class TargetMgr : public MonoSingleton<TargetMgr> {};

}  // namespace corvenly
