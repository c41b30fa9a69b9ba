#pragma once

#include <functional>

#include "menus/ranking/FadingPanel.h"

namespace corvenly {

class ListItem;
class ListView;
class RankItem;
class Text;

/// The ranking around the player's place. When the stars have changed since the last look it plays the climb, and
/// stores the new place at its end, also if the panel has been closed by then.
class RankPanel : public FadingPanel {
public:
    /// The list rests with this many rows below the player's place; `MyRank` lies over the next one.
    static constexpr int kRowsBelow = 5;

    Ref<ListView> rankListView;
    std::function<float(float)> curve;  ///< the pace of the climb's roll, by the seconds since it began
    Ref<RankItem> MyRank;
    Ref<Text> palyerName;

    void OnEnter() override;

    ListItem* OnGetItemByIndex(ListView& listView, int index);
    void SetMyData();
    /// Advances the climb's timers.
    void UpdateListItem();

private:
    void OnCreate() override;
    void Update() override;

    Routine WaitEndOfFrame();
    void CountClimb(int place, int stars);

    float tempTime = 0;   ///< since the climb began
    float tempTime2 = 0;  ///< since its last beat
    Tween climb_;
};

}  // namespace corvenly
