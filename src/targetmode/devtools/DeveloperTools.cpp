/*
 * Puts developer shortcuts on keys and gives tests their hooks. `TestStart` reads the keys each
 * frame and passes them to the level, save and bat code, using its own `level` and `type`; it also
 * probes ahead with a ray. The other classes grant money and trophies, set up a row of cameras
 * that each film one model, and log contacts.
 */
#include "targetmode/devtools/DeveloperTools.h"

#include "core/ModeLink.h"
#include "engine/physics3d/Physics.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Lines.h"
#include "engine/scene/Prelude.h"
#include "framework/data/DataManager.h"
#include "framework/save/SaveData.h"
#include "framework/save/SaveManager.h"
#include "targetmode/eastereggs/EasterEggs.h"
#include "targetmode/eastereggs/EasterEggsManager.h"
#include "targetmode/levels/TargetManager.h"

namespace corvenly {
namespace {

// Multiplied in and divided out, so one step up and one down cancel: 1, 1.1, 1.
constexpr float kTimeScaleStep = 1.1f;
constexpr float kProbeLength = 100;
constexpr int kMoneyGrant = 10000;

bool Pressed(char letter) {
    return Input::KeyPressed(Key(letter));
}

// The second bat's numbering is given what the first one's returned, so the calls have to keep
// this order.
void MakeTwoBats() {
    const auto make = []() -> BatController& {
        return Instantiate(LoadTemplate("Prefabs/Models/Bat"), {}, kNoRotation).Need<BatController>();
    };
    const int numbered = make().NumberMovers(1);
    make().NumberMovers(numbered);
}

void SetTimeScale(float scale) {
    Time::SetScale(scale);
    Log::Info("当前时间流速为{}", scale);  // time now runs at
}

void TimeKeys() {
    // With right Shift the Equals key speeds time up by a step; without it, the same key sets the
    // scale back to 1.
    if (Input::KeyHeld(Key::RightShift)) {
        if (Input::KeyPressed(Key::Equals)) SetTimeScale(Time::scale() * kTimeScaleStep);
        if (Input::KeyPressed(Key::Minus)) SetTimeScale(Time::scale() / kTimeScaleStep);
    } else if (Input::KeyPressed(Key::Equals)) {
        Time::SetScale(1);
        Log::Info("当前时间流速为 1");
    }
}

}  // namespace

void TestStart::Update() {
    LevelKeys();
    if (Pressed('B')) EasterEggsManager::Instance().CreateBat({});
    TimeKeys();
    Probe();
}

void TestStart::LevelKeys() const {
    TargetManager& levels = TargetManager::Instance();
    if (Pressed('E')) levels.OpenCurrentLevel(level, type);
    if (Pressed('C')) {
        levels.ClearAllLevel();
        Log::Error("清理完成");  // cleared
    }
    if (Pressed('S')) SaveManager::Save();
    if (Pressed('N')) {
        Log::Error("KeyCode.N");
        // Cleared before the load and saved after it, so the save comes once the new level has
        // been asked for.
        levels.ClearAllLevel();
        levels.LoadLevel(level, type);
        SaveManager::Save();
    }
    if (Pressed('V')) {
        levels.RemakeCurrentLevel(level, type);
        MakeTwoBats();
    }
}

void TestStart::Probe() const {
    const Vec3 from = object().position(), ahead = object().forward();
    if (const auto hit = Physics::Raycast(from, ahead, kProbeLength)) {
        Log::Info("{}", ToText(hit->point));
        DrawDebugLine(from, hit->point, Rgb(0xFF0000));
    } else {
        DrawDebugLine(from, ahead * kProbeLength, Rgb(0x0000FF));
    }
}

void TestManager::AddMoney() {
    SaveData& save = SaveData::Instance();
    save.SetMoney(save.money() + kMoneyGrant);
}

void TestManager::GetTrophy() {
    // Each call grants one entry and moves on to the next; with 3 entries, nothing happens once
    // `i` is 3.
    if (i >= int(DataManager::Instance().list_TrophyData.size())) return;
    Log::Info("TrophyPanel");
    ModeLink::Instance().GrantTrophy(i++);
}

void test::fun() {
    // Copied first, because the loop adds holders to this object and moves the models out from
    // under it.
    const std::vector<GameObject*> models = object().children();
    for (size_t c = 0; c < models.size(); ++c) {
        GameObject& holder = object().AddChild(std::to_string(c), Vec3(tempx, 0, 0));
        auto& camera = holder.Add<Camera>();
        // The model is placed 1.15 ahead of its camera, between the clip planes at 0.3 and 2.
        camera.farClip = 2;
        camera.nearClip = 0.3f;
        camera.fieldOfView = 50;
        camera.clear = Camera::Clear::Color;
        camera.background = kWhite.WithAlpha(0);
        // `at` throws when there are fewer textures than models.
        camera.targetTexture = textures.at(c);

        GameObject& model = *models[c];
        model.SetParent(&holder);
        model.SetLocalPosition({0, -0.3f, 1.15f});
        model.SetEulerAngles({-55, 187, -90});
        model.SetLocalScale(1);
        tempx += 2;
    }
}

void TimeOnPoint::OnContact(const Contact&) {
    Log::Error("处罚碰撞：{}", Time::now());  // contact at
}

}  // namespace corvenly
