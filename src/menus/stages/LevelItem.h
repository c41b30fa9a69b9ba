#pragma once

#include <vector>

#include "engine/scene/GameObject.h"

namespace corvenly {

class Text;
struct LevelData;

/// One cell of the level carousel.
class LevelItem : public Component {
public:
    Ref<Text> text_Level;
    std::vector<Ref<GameObject>> starList;  ///< the lit stars; their grandparent is the container of all
    int mItemDataIndex = -1;
    Ref<GameObject> mContentRootObj;  ///< carries a `CanvasGroup`
    Ref<GameObject> bg;               ///< turns while the cell is centred

    /// Once for each cell object.
    void Init() {}
    /// The table's first and last rows are blank cells.
    void SetItemData(const LevelData& itemData, int itemIndex);
    void SetStarCount(int count);
};

class LevelItemLittleboll final : public LevelItem {};

}  // namespace corvenly
