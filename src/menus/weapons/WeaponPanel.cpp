/*
 * Fills a scrolling list with weapon cells, two to a row, and redraws the visible ones when cards
 * change. The list asks OnGetItemByIndex for a row, which maps it to weapon indices and draws each
 * cell from the tables and saved cards. Later updates go through shownCells, so they touch only
 * the rows on screen; other rows are drawn from the saved cards when the list asks for them. The
 * data tables must be loaded before OnCreate, which takes the weapon count from them once.
 */
#include "menus/weapons/WeaponPanel.h"

#include "core/state/GameManager.h"
#include "core/state/WeaponCards.h"
#include "engine/ui/ListView.h"
#include "framework/data/DataManager.h"
#include "menus/hub/UIController.h"
#include "menus/trophies/TrophyPanel.h"
#include "menus/weapons/WeaponItem.h"
#include "menus/weapons/WeaponPicture.h"

namespace corvenly {
namespace {

constexpr int kCellsInRow = 2;

}  // namespace

WeaponPanel& WeaponPanel::Find() {
    return *Ref<WeaponPanel>(UIController::Instance().GetPanel<WeaponPanel>(UIPanelType::WeaponPanel));
}

void WeaponPanel::OnCreate() {
    GameManager& game = GameManager::Instance();
    game.InitBeginWeapon();
    listView2->onBeginDrag.Add(*this, [this] { OnStartDragListView(); });
    mListItemTotalCount = int(DataManager::Instance().list_WeaponData.size());
    // Rounds up so that an odd last weapon still gets a row: 7 weapons give (7 + 2 - 1) / 2 = 4
    // rows.
    const int rows = (mListItemTotalCount + kCellsInRow - 1) / kCellsInRow;
    listView2->Init(rows, [this](ListView& list, int row) { return OnGetItemByIndex(list, row); });
    game.InitAllCardData();
}

WeaponDisplay& WeaponPanel::display(int weaponIndex) const {
    return WeaponContent->child(weaponIndex).Need<WeaponDisplay>();
}

ListItem* WeaponPanel::OnGetItemByIndex(ListView& list, int row) {
    if (row < 0) return nullptr;
    Log::Error("{}******************************", row);
    ListItem& item = list.NewItem("item_WeaponRow");
    WeaponListItem& cells = item.object().Need<WeaponListItem>();
    // The list may hand back a row it has used before. The flag lets Init bind the cells' buttons
    // just once, so a click is not handled twice.
    if (!std::exchange(item.initialized, true)) cells.Init();

    const DataManager& tables = DataManager::Instance();
    int index = row * kCellsInRow;
    for (const Ref<WeaponItem>& cell : cells.mItemList) {
        // Set both ways, since a reused row may have had its right cell hidden. With 7 weapons,
        // row 3 shows weapon 6 on the left and hides the right cell, as index 7 is past the end.
        cell->object().SetActive(index < mListItemTotalCount);
        if (index >= mListItemTotalCount) break;
        Log::Info("itm{}", index);
        cell->SetItemData(WeaponCards::Row(index), display(index));
        cell->SetItemWeaponSizeData(DataManager::GetItemDataByIndex(tables.list_WeaponSsizeData, index));
        cell->SetLevelUpEffect(DataManager::GetItemDataByIndex(tables.list_WeaponLevelUpData, index));
        // The cell now shows the saved card, so no change is pending. A weapon without a saved
        // card has nothing to clear.
        if (CardData* card = WeaponCards::Saved(index)) card->IsInRuningTimeChanged = false;
        ++index;
    }
    return &item;
}

std::vector<Ref<WeaponItem>> WeaponPanel::shownCells() const {
    std::vector<Ref<WeaponItem>> cells;
    for (const ListItem* row : listView2->shownItems())
        for (const Ref<WeaponItem>& cell : row->object().Need<WeaponListItem>().mItemList)
            if (cell->object().activeSelf()) cells.push_back(cell);
    // A hidden cell in an odd last row stands for no weapon, so it is left out.
    return cells;
}

void WeaponPanel::SaveCurrentWeaponItem() {
    visbleWeaponItems = shownCells();
}

void WeaponPanel::RefreashPanel() {
    // Not every way off the page notes its cells.
    SaveCurrentWeaponItem();
    for (const Ref<WeaponItem>& cell : visbleWeaponItems) cell->ReEnterWeaponPAanelRefreshdata();
}

void WeaponPanel::OnEndDrag(ListView& list, ListItem&) {
    if (!list.dragging() && isHaveDraged) StartRoutine(wait2GetListView());
}

Routine WeaponPanel::wait2GetListView() {
    co_await Seconds(0.5f);
    ChangePanelState(ChangedWeaponCard);
}

void WeaponPanel::ChangePanelState(const CardCounts& counts) {
    Log::Error("{}viewItemList.Count_______________", listView2->shownItems().size());
    // Matches by name. Cells without an entry in counts stay as they are, and entries whose weapon
    // is not on screen are skipped.
    for (const Ref<WeaponItem>& cell : shownCells())
        if (const auto won = counts.find(cell->weaponName); won != counts.end()) cell->ShowExtraCards(won->second);
}

void WeaponPanel::GetTrophy(int i) {
    TrophyPanel::GetTrophy(i);
}

Routine WeaponPanel::CountTime() {
    return TrophyPanel::CountTime();
}

}  // namespace corvenly
