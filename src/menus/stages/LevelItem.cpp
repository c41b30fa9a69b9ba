/*
 * Fills a carousel cell with its level's number and stars, and blanks the cells at both ends.
 */
#include "menus/stages/LevelItem.h"

#include "engine/ui/Text.h"
#include "framework/data/DataManager.h"
#include "framework/save/SaveData.h"

namespace corvenly {

void LevelItem::SetItemData(const LevelData& itemData, int itemIndex) {
    mItemDataIndex = itemIndex;
    text_Level->SetText(std::to_string(itemData.Id));
    // `at` throws if the star list is shorter than the level table; `StagePage::SetUpList` pads it
    // beforehand.
    SetStarCount(SaveData::Instance().list_LevelStarCount.at(size_t(itemIndex)));
    const int lastRow = int(DataManager::Instance().list_LevelData.size()) - 1;
    mContentRootObj->SetActive(itemIndex != 0 && itemIndex != lastRow);
}

void LevelItem::SetStarCount(int count) {
    starList.front()->parent()->parent()->SetActive(count != 0);
    // A count of 2 lights entries 0 and 1 and turns the rest off, which also resets a reused cell.
    for (size_t i = 0; i < starList.size(); ++i) starList[i]->SetActive(int(i) < count);
}

}  // namespace corvenly
