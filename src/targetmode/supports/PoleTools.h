#pragma once

#include <functional>
#include <stdexcept>
#include <vector>

#include "engine/scene/GameObject.h"
#include "framework/core/Singleton.h"
#include "framework/data/TargetKinds.h"
#include "framework/save/SaveRecords.h"
#include "targetmode/weapons/EParticleType.h"

namespace corvenly {

using ObjectList = std::vector<Ref<GameObject>>;

/// A stored line does not fit its support. The level builder catches it and draws the level anew.
class LayoutMisfit : public std::runtime_error {
    using runtime_error::runtime_error;
};

/// The tables of the targets and shield boards, and the filling of a support's slots.
class PoleTools : public Singleton<PoleTools> {
public:
    static constexpr int randomMax = kTargetKinds;
    static constexpr int boardMax = kBoardKinds;

    bool trophyBroken = false;  ///< by a bullet, in the running battle

    // A kind outside its table gives 0, the default effect or the sound of wood.
    static int GetTargetGrade(ETargetType _targetType);
    static int GetTargetHP(ETargetType _targetType);
    static int GetTargetHP(EDamBoardType _damBoardType);
    static int GetBoardMass(EDamBoardType _damBoardType);
    static EParticleType GetParticlePlay(ETargetType _targetType);
    static EParticleType GetParticlePlay(EDamBoardType _boardType);
    // These play the sound.
    static void GetAudioPlay(ETargetType _targetType);
    static void GetAudioPlay(EDamBoardType _boardType, bool isbroken);
    /// The current weapon's own sound for a moment of its animations, if there is such a sound: 0 firing, 1 reloading,
    /// 2 chambering, 3 aiming.
    static void PlayWeaponFireAudio(float _num);
    static void PlayWeaponFireAudio(const std::string& audioName);

    /// Both ends are included.
    static int Range(int _min, int _max);
    /// `_num` distinct numbers of 1..`_max`; just -1 when `_num` is below 1 or there are not that many.
    static std::vector<int> AddRandomValue(int _num, int _max);

    /// A support's own steps, in the order they run. The extras may be empty.
    struct LoadSteps {
        std::function<void()> ExtraMain;
        std::function<void()> ExtraIsSaved;   ///< only for a stored line, before its codes are replayed
        std::function<void()> ExtraNotSaved;  ///< only for a new line
        std::function<void()> InitPos;        ///< only for a new line
        std::function<void(int difficulty)> SetTargetAction;
        std::function<void()> FakeInit;
    };
    /// Replays the stored line or draws and stores a new one. The steps may fill the record and the lists. Throws
    /// `LayoutMisfit` unless the stored line has exactly one code for each slot and board.
    static void TargetLoadLogic(int line, LevelSaveInfo& _levelInfo, const ObjectList& diban, const ObjectList& board,
                                const LoadSteps& steps);
    /// Draws a target for each slot, or the trophy on the end line, and gives the codes. With `_targetNumChange`, only
    /// as many of the first four slots stay shown as the line's plan has targets.
    static std::vector<int> AppearTargetType(int line, const ObjectList& _dibanList, bool _targetNumChange);
    static std::vector<int> AppearBoardType(int _line, const ObjectList& _boardList);
    /// Codes for which no slot or board is left are skipped.
    static void LoadSceneByData(const std::vector<int>& _saveData, const ObjectList& _dibanList,
                                const ObjectList& _boardList);

    /// Records the level's trophy as owned and puts a target in its place in the stored layout.
    static void OnTrophyBroken();

private:
    friend class Singleton<PoleTools>;
    PoleTools() = default;
};

}  // namespace corvenly
