#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Sprite.h"

namespace corvenly {

class Image;
class RawImage;
class mTextAdd;

/// One weapon's holder under the weapons page's `WeaponContent`: its model and the camera that films it. It is active
/// only while some picture shows it.
class WeaponDisplay : public Component {
public:
    Ref<GameObject> turntable;  ///< carries the model
    Sprite cardFace;            ///< what the weapon is shown on
    std::string kindText;       ///< the text id of its class

    void AddViewer();
    void RemoveViewer();

private:
    int viewers_ = 0;
};

/// The live picture of a weapon in a cell, on a card or in an offer. Several may show the same weapon.
class WeaponPicture : public Component {
public:
    Ref<RawImage> image;
    std::vector<Ref<RawImage>> rim;  ///< behind `image`, showing the same weapon as its outline
    Ref<Image> face;                 ///< optional: takes the weapon's `cardFace`
    Ref<mTextAdd> kind;              ///< optional: names the weapon's class

    /// The weapon's holder is active from now on whenever this object is.
    void Show(WeaponDisplay& display);
    /// Lets go of the holder; the last picture stays.
    void Release();
    /// Turns the weapon once round.
    void Twirl() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<WeaponDisplay> display_;
};

}  // namespace corvenly
