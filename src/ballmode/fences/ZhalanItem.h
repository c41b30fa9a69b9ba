#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"
#include "framework/core/Event.h"

namespace corvenly {

class Image;

/// On a fence (zhalan) layout, every child of which is a `ZhalanItem`.
class Zhalan : public Component {
public:
    std::vector<Sprite> myxeuliangSprites;  ///< entry k is the look of a piece with k + 1 hit points

private:
    void Start() override;
};

/// A piece of a fence, with hit points (xueliang). This base is hard wood.
class ZhalanItem : public Component, public PropertyNotifier {
public:
    /// Soil, soft wood, hard wood, iron.
    enum class ZhalanTYPE { None, Ruantu, Ruanmu, Yingmu, Tiekuai };

    ZhalanTYPE zhalanTYPE = ZhalanTYPE::Yingmu;
    Ref<Image> image;  ///< shows the damage; the materials of a layout share its sprites

    int Xueliang() const { return xueliang; }
    void SetXueliang(int value) { SetProperty(xueliang, value, "Xueliang"); }

protected:
    virtual int startHitPoints() const;
    virtual void ChangeImage(int hitPoints);

private:
    void Start() override;
    void Display(const std::string& property);

    int xueliang = 2;
};

/// Iron.
class Tiezhanlan : public ZhalanItem {
    int startHitPoints() const override;
    void ChangeImage(int hitPoints) override;
};

/// Soft wood.
class Ruanmu : public ZhalanItem {
    int startHitPoints() const override;
};

/// Soil, which is as weak as soft wood.
class Ruantu : public Ruanmu {};

}  // namespace corvenly
