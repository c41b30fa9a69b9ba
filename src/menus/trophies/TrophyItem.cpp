/*
 * Draws one trophy cell and pays coins out of its charge. TrophyPanel calls Init once and
 * SetItemData whenever the cell gets a trophy; from then on Update redraws the charge each frame
 * from the seconds missing in the record. A press adds to those seconds, and TrophyPanel's
 * countdown takes them off again. The won flag is looked up by row index but the seconds by ID, so
 * a trophy's Id must equal its row in the table.
 */
#include "menus/trophies/TrophyItem.h"

#include "engine/ui/Ui.h"
#include "framework/data/DataManager.h"
#include "framework/save/SaveData.h"
#include "framework/services/LogServerManager.h"
#include "framework/ui/UIEventListener.h"
#include "framework/ui/UIManager.h"
#include "menus/hub/UIController.h"

namespace corvenly {
namespace {

constexpr int kBurstCoins = 2;

}  // namespace

void TrophyItem::Init() {
    UIEventListener::GET(button_AddMoney).OnClick.Add(this, &TrophyItem::button_AddMoneyClick);
}

void TrophyItem::SetItemData(const TrophyData& itemData, std::shared_ptr<const Texture> tex, int itemIndex) {
    mItemDataIndex = itemIndex;
    ID = itemData.Id;
    totalSeconds = itemData.Time;
    rawImage_Trophy->texture = std::move(tex);
    text_AddMoney->SetText(fmt::format("+{}", itemData.Money));

    const std::vector<LevelData>& levels = DataManager::Instance().list_LevelData;
    // The trophy with ID 0 looks for the level whose TrophyLevel is 1. If no level matches, the
    // text stays unchanged.
    const auto level = std::ranges::find(levels, ID + 1, &LevelData::TrophyLevel);
    if (level != levels.end()) text_TrophyLevel->SetText(std::to_string(level->Id));
    RefreshState();
}

bool TrophyItem::won() const {
    // An index of -1 means no trophy has been set yet; testing it first keeps it from reaching the
    // list.
    return mItemDataIndex >= 0 && SaveData::Instance().List_TrophyGet[mItemDataIndex];
}

void TrophyItem::RefreshState() {
    Found->SetActive(won());
    NotFound->SetActive(!won());
}

void TrophyItem::OnEnable() {
    // A trophy may have been won while the page was hidden.
    if (mItemDataIndex >= 0) RefreshState();
    StartRoutine(ShowWhenFilled());
}

Routine TrophyItem::ShowWhenFilled() {
    // A cell can be enabled before SetItemData has given it its trophy, as when TrophyPanel fills
    // a new row. Waiting for the end of the frame lets the index arrive first.
    co_await EndOfFrame();
    if (mItemDataIndex < 0) co_return;
    Log::Info("22222");
    RefreshState();
    if (!won()) co_return;
    Log::Info("333333");
    DisplayContent->child(mItemDataIndex).SetActive(true);
}

void TrophyItem::OnDisable() {
    if (mItemDataIndex >= 0 && DisplayContent) DisplayContent->child(mItemDataIndex).SetActive(false);
}

void TrophyItem::Update() {
    if (!won()) return;
    const int missing = SaveData::Instance().List_TrophyTime[ID];
    // With 300 seconds in all and 60 missing, the bar stands at 240 / 300 = 0.8.
    image_Progress->fillAmount = float(totalSeconds - missing) / float(totalSeconds);
    text_Progress->SetText(missing == 0 ? "" : fmt::format("{}s", missing));
    // While it recharges, a press offers the refill instead of paying, and the button says so.
    button_AddMoney->object().Need<Image>().sprite = canPay(missing) ? sprite_Pays : sprite_Charging;
}

void TrophyItem::button_AddMoneyClick() {
    // A reference into the record, so the addition at the end is what spends the charge.
    int& missing = SaveData::Instance().List_TrophyTime[ID];
    // The charge must exceed 60 seconds, not just reach it. Of 300 seconds, 240 missing leaves 60
    // and is refused; 239 missing leaves 61, pays, and ends at 299.
    if (!canPay(missing)) {
        UIManager::Instance().PushPanel(UIPanelType::RefreshTrophyPanel);
        return;
    }
    const int money = DataManager::Instance().list_TrophyData.at(size_t(ID)).Money;
    UIController::Instance().AddMoney(money, false, kBurstCoins);
    LogServerManager::Instance().LogMoneyChange(money, fmt::format("奖杯{}加钱", ID));  // "trophy n adds money"
    missing += onetime;
}

void TrophyListItem::Init() {
    // Each call adds another click listener to each cell, so a row must get this only once.
    for (const Ref<TrophyItem>& cell : mItemList) cell->Init();
}

}  // namespace corvenly
