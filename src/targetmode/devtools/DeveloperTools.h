#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "framework/save/ECreateType.h"

// Put one of these on any object while working on the game. No shipped scene carries them.
namespace corvenly {

class RenderTexture;

/// Keys: E builds the level, V draws it anew, N forgets all layouts and builds it, C forgets them, S saves, B lets out
/// a bat; right Shift with = or - changes the time scale and = alone restores it. It also probes straight ahead.
class TestStart : public Component {
public:
    int level = 1;  ///< below 0, E and V take the current level
    ECreateType type{};

private:
    void Update() override;
    void LevelKeys() const;
    void Probe() const;
};

/// Grants for a button to call.
class TestManager : public Component {
public:
    int i = 0;  ///< the next trophy to grant

    void AddMoney();
    void GetTrophy();
};

/// Gives each child a camera of its own that films it into a texture.
class test : public Component {
public:
    std::vector<std::shared_ptr<RenderTexture>> textures;  ///< one for each child
    int tempx = 0;                                         ///< where the next camera stands

    void fun();
};

/// Logs the game time of every contact.
class TimeOnPoint : public Component {
    void OnContact(const Contact&) override;
};

}  // namespace corvenly
