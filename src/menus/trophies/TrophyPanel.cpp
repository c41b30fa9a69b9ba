/*
 * Lists the trophies in rows of three and keeps their saved state. Start first pads the saved
 * lists, because the cells and the countdown read them, then starts the countdown and sets up the
 * list view. GetTrophy and LivePicture serve callers that present a newly won trophy.
 */
#include "menus/trophies/TrophyPanel.h"

#include "engine/ui/ListView.h"
#include "framework/data/DataManager.h"
#include "framework/save/SaveData.h"
#include "framework/services/LogServerManager.h"
#include "menus/trophies/TrophyItem.h"

namespace corvenly {
namespace {

constexpr int kRowWidth = TrophyListItem::kCells;

const std::vector<TrophyData>& Trophies() {
    return DataManager::Instance().list_TrophyData;
}

}  // namespace

// Only adds entries, as not won and with nothing missing, so existing progress stays and repeated
// calls change nothing.
void TrophyPanel::PadSavedLists() {
    SaveData& save = SaveData::Instance();
    const int count = int(Trophies().size());
    while (save.List_TrophyGet.size() < count) save.List_TrophyGet.Add(false);
    while (save.List_TrophyTime.size() < count) save.List_TrophyTime.Add(0);
}

void TrophyPanel::GetTrophy(int i) {
    // Being static, this can run before the page's Start, so it makes sure that entry i exists.
    PadSavedLists();
    SaveData& save = SaveData::Instance();
    save.List_TrophyGet[i] = true;
    save.List_TrophyTime[i] = 0;
    Log::Info("{}", Trophies().at(size_t(i)).Time);
    LogServerManager::Instance().LogItemChange(fmt::format("Trophy{}", i), "奖杯获得");  // "trophy won"
}

std::shared_ptr<const Texture> TrophyPanel::LivePicture(int index) {
    list_DisplayTrophy.at(size_t(index))->SetActive(true);
    return list_RenderTrophy.at(size_t(index));
}

void TrophyPanel::Start() {
    PadSavedLists();
    StartRoutine(CountTime());
    mListItemTotalCount = int(Trophies().size());
    // Rounds up so that a part-filled last row counts: 7 trophies give (7 + 2) / 3 = 3 rows.
    listView2->Init((mListItemTotalCount + kRowWidth - 1) / kRowWidth,
                    [this](ListView& list, int index) { return OnGetItemByIndex(list, index); });
}

ListItem* TrophyPanel::OnGetItemByIndex(ListView& listView, int index) {
    if (index < 0) return nullptr;
    ListItem& item = listView.NewItem("item_TrophyRow");
    auto& row = item.object().Need<TrophyListItem>();
    // Rows may be reused while scrolling; the flag keeps the click listeners from being added
    // twice.
    if (!std::exchange(item.initialized, true)) row.Init();

    // Row 2 covers trophies 6, 7 and 8. With 7 trophies only the first cell is shown and the other
    // two are switched off.
    int trophy = index * kRowWidth;
    for (const Ref<TrophyItem>& cell : row.mItemList) {
        const bool exists = trophy < mListItemTotalCount;
        cell->object().SetActive(exists);
        if (exists) cell->SetItemData(Trophies()[size_t(trophy)], list_RenderTrophy.at(size_t(trophy)), trophy);
        ++trophy;
    }
    return &item;
}

// Never ends by itself. Each running copy takes off its own second, so a second one would double
// the recharge speed.
Routine TrophyPanel::CountTime() {
    for (;;) {
        co_await Seconds(1);
        for (int& missing : SaveData::Instance().List_TrophyTime.items())
            if (missing > 0) --missing;
    }
}

}  // namespace corvenly
