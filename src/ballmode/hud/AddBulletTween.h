#pragma once

#include <vector>

#include "engine/scene/GameObject.h"

namespace corvenly {

class BattlePanelLittleBoll;

/// A pooled burst of icons that fly into the shot counter, each adding one shot. It starts when it is activated, and
/// ends with the level.
class AddBulletTween : public Component {
public:
    Template item_Money;  ///< one icon
    int itemCount = 1;    ///< may be set after the activation: the first icon appears at once, the rest follow it

protected:
    /// Whether an icon that arrives now adds its shot.
    virtual bool pays() const;

private:
    void OnEnable() override;
    void Update() override;

    Routine CreateItem();
    Routine waitToFly();
    void OnArrival();
    void End();

    std::vector<Ref<GameObject>> list_Item;
    Ref<BattlePanelLittleBoll> battlePanelLittleBoll;
};

/// The same burst, paying also after the level is won.
class AddStoneFlyWords final : public AddBulletTween {
private:
    bool pays() const override { return true; }
};

}  // namespace corvenly
