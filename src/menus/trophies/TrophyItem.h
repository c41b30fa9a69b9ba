#pragma once

#include <memory>
#include <vector>

#include "engine/scene/GameObject.h"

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
    Ref<GameObject> DisplayContent;  ///< its children are the 3D displays, by trophy index

    void Init();
    void SetItemData(const TrophyData& itemData, std::shared_ptr<const Texture> tex, int itemIndex);
    void RefreshState();
    void button_AddMoneyClick();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    bool won() const;
    Routine ShowWhenFilled();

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
