/*
 * Places the list around the player's rank and, when the stars have changed, rolls it while the
 * labels count. `OnEnter` waits for the end of the frame; then `SetMyData` fills the player's
 * fixed row and picks the resting row, and `OnGetItemByIndex` supplies rows as the list asks for
 * them. The climb starts from the stored place and writes the new place and stars at its end,
 * which marks the change as seen.
 */
#include "menus/ranking/RankPanel.h"

#include "engine/platform/Input.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "framework/save/SaveData.h"
#include "menus/hub/UIController.h"
#include "menus/ranking/RankItem.h"
#include "menus/ranking/Ranking.h"

namespace corvenly {
namespace {

constexpr int kRolledRows = 50;
constexpr float kRollSpeed = 2500;
constexpr float kClimbSeconds = 1.5f;
constexpr float kBeatSeconds = 0.1f;

}  // namespace

void RankPanel::OnCreate() {
    FadingPanel::OnCreate();
    // The list is given no length; `OnGetItemByIndex` bounds it by returning null.
    rankListView->Init(ListView::kOpenEnded, std::bind_front(&RankPanel::OnGetItemByIndex, this));
    rankListView->snapSpeedCurve = curve;
    rankListView->dragVertical = false;
}

void RankPanel::Update() {
    if (Input::KeyPressed(Key('X'))) rankListView->dragVertical = false;
}

void RankPanel::OnEnter() {
    FadingPanel::OnEnter();
    StartRoutine(WaitEndOfFrame());
}

Routine RankPanel::WaitEndOfFrame() {
    co_await EndOfFrame();
    SetMyData();
}

ListItem* RankPanel::OnGetItemByIndex(ListView& listView, int index) {
    // Near the last place the resting row is negative, for example -5 without any stars, and near
    // the first place the indices run past the top. Neither has a row.
    if (index < 0 || index >= SaveData::Instance().totalRank) return nullptr;
    ListItem& row = listView.NewItem("item_Rank");
    row.object().Need<RankItem>().SetItemData(index);
    return &row;
}

void RankPanel::SetMyData() {
    const SaveData& save = SaveData::Instance();
    const Ranking ranking = Ranking::Current();
    const int stars = Ranking::PlayerStars();
    const int place = ranking.PlaceFor(stars);
    const bool changed = stars != save.lastTotalStar;

    palyerName->SetText(save.playerName());
    MyRank->text_Name->SetText(save.playerName());
    MyRank->image_Country->sprite = UIController::Instance().list_County.at(size_t(save.country()));
    MyRank->text_Star->SetText(std::to_string(stars));
    MyRank->text_Rank->SetText(Ranking::PlaceText(save.nowRank()));
    MyRank->text_Up->object().SetActive(changed);
    MyRank->image_Rank->object().SetActive(changed);

    // Row numbers grow towards the first place. With 1000 places and place 400 the player's row is
    // 600, so the list rests at 595 and rows 595 to 599 lie below.
    const int lowestRow = ranking.places - place - kRowsBelow;
    if (!changed) return rankListView->MoveToItem(lowestRow);
    CountClimb(place, stars);
    // The roll starts 50 rows further down, at 545 in that example.
    rankListView->MoveToItem(lowestRow - kRolledRows);
    rankListView->SnapToItem(lowestRow, kRollSpeed);
}

void RankPanel::CountClimb(int place, int stars) {
    const int from = SaveData::Instance().nowRank();
    // Halfway from place 500 to place 400 the gain is 50, and the labels read NO.450 and +50.
    const auto show = [this, from](float placesGained) {
        const int gained = int(std::lrint(placesGained));
        MyRank->text_Rank->SetText(Ranking::PlaceText(from - gained));
        MyRank->text_Up->SetText(fmt::format("+{}", gained));
        UpdateListItem();
    };
    tempTime = tempTime2 = 0;
    climb_.Kill();
    climb_ = TweenFloat(
        object(), [] { return 0.0f; }, show, float(from - place), kClimbSeconds);
    // The new values are captured by copy, so nothing here needs the panel. If the climb is cut
    // short before this, `lastTotalStar` keeps its old value and the next look plays it again.
    climb_.OnComplete([place, stars] {
        SaveData& save = SaveData::Instance();
        save.SetNowRank(place);
        save.lastTotalStar = stars;
    });
}

void RankPanel::UpdateListItem() {
    tempTime += Time::delta();
    tempTime2 += Time::delta();
    // The curve scales the rate: at 2 a beat lasts 0.05 seconds, at 0.5 it lasts 0.2.
    if (tempTime2 > kBeatSeconds / curve(tempTime)) tempTime2 = 0;
}

}  // namespace corvenly
