#pragma once

#include <memory>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

namespace corvenly {

class Button;
class Image;
class RawImage;
class Text;
class Texture;
struct TrophyData;

/// One trophy on the trophy page: its charge, and the button that spends charge for coins.
class TrophyItem : public Component {
public:
    Ref<GameObject> Found, NotFound;
    Ref<Text> text_AddMoney, text_Progress, text_TrophyLevel;
    Ref<Button> button_AddMoney;
    Ref<Image> image_Progress;
    Ref<RawImage> rawImage_Trophy;
    Ref<GameObject> DisplayContent;       ///< its children are the 3D displays, by trophy index
    Sprite sprite_Pays, sprite_Charging;  ///< the collect button's face, by whether the charge can pay now

    void Init();
    void SetItemData(const TrophyData& itemData, std::shared_ptr<const Texture> tex, int itemIndex);
    void RefreshState();
    void button_AddMoneyClick();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    bool won() const;
    /// More charge than one collection spends.
    bool canPay(int missing) const { return totalSeconds - missing > onetime; }
    Routine ShowWhenFilled();

    static constexpr int onetime = 60;  ///< seconds of charge that one collection spends

    int ID = 0;
    int totalSeconds = 0;  ///< of a full charge
    int mItemDataIndex = -1;
};

/// A row of three trophies.
class TrophyListItem : public Component {
public:
    static constexpr int kCells = 3;

    std::vector<Ref<TrophyItem>> mItemList;

    void Init();
};

}  // namespace corvenly
