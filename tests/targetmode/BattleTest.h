#pragma once

#include "content/supports/SupportKit.h"
#include "engine/audio/AudioSystem.h"
#include "engine/render/Camera.h"
#include "support/GameTest.h"
#include "targetmode/hud/BattlePanel.h"
#include "targetmode/levels/TargetManager.h"
#include "targetmode/supports/SupportInfo.h"
#include "targetmode/weapons/WeaponScript.h"

namespace corvenly {

/// A target-mode battle, entered through Play.
class BattleTest : public GameTest {
protected:
    // The starter weapons.
    static constexpr int kRifle = 0, kSmg = 1, kShotgun = 2, kPistol = 3;
    static inline const Vec2 kMiddle{540, 960};

    static BattlePanel& hud() { return *BattlePanel::Find(); }
    static WeaponScript& weapon() { return *game().script_nowWeapon; }
    static GameObject& eye() { return weapon().gunCamera->object(); }
    static TargetManager& level() { return TargetManager::Instance(); }
    static int timesPlayed(std::string_view sound) { return Service<AudioSystem>().timesPlayed(sound); }

    /// Returns when the player can aim.
    void Play() {
        driver->Wait(1);
        driver->Tap("btn_Play");
        driver->Wait(1.4f);
        ASSERT_EQ(game().gameState, GameState::Battle);
    }
    void Enter(int weaponIndex, int levelRow = 1) {
        Start(GameMode::target, [=](SaveData& record) {
            record.completeLevel = levelRow - 1;
            record.nowSelectWeapon = weaponIndex;
        });
        Play();
    }

    /// A battle worth 100 points whose only support is an empty one on line 1, with its origin under the reticle and
    /// too high for the animals.
    void EnterEmptyRange(int weaponIndex, int levelRow = 1) {
        Enter(weaponIndex, levelRow);
        for (const Ref<GameObject>& anchor : level().polePosList)
            for (GameObject* line : anchor->children()) Destroy(*line);
        support = level().polePosList[0]->AddChild("Fixture").Add<Fixture>();
        support->line = 1;
        support->object().SetPosition(eye().position() + eye().forward() * 10.0f);
        level().targetLineNum = {9};
        game().LevelScore = 100;
        driver->Frames();
    }
    /// `offset` is from the line of sight; +z is towards the player.
    TargetInfo& Put(ETargetType kind, Vec3 offset = {}, int hitPoints = 1) {
        GameObject& holder = parts::Slot(support->object(), offset - kUp * 0.15f, 1, false).child(0);
        holder.child(int(kind)).SetActive(true);
        auto& info = holder.Need<TargetInfo>();
        info.type = kind;
        info.targetHP = hitPoints;
        return info;
    }

    void Raise() {
        driver->Down(kMiddle);
        ASSERT_TRUE(driver->WaitUntil([] { return weapon().fullyAimed(); }, 3));
    }
    /// Returns with the shot on its way.
    void Fire() {
        Raise();
        driver->Up();
        driver->Frames(2);
    }
    void FireAndWait() {
        Fire();
        ASSERT_TRUE(driver->WaitUntil([] { return !game().CantMoveScreen; }, 6));
        driver->Wait(0.1f);
    }

    Ref<PoleControl> support;

private:
    struct Fixture : PoleControl {};
};

}  // namespace corvenly
