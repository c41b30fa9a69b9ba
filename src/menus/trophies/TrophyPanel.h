#pragma once

#include <memory>
#include <vector>

#include "framework/ui/UIBase.h"

namespace corvenly {

class ListItem;
class ListView;
class Texture;

/// The trophy page, home page 1. It also recharges the trophies, shown or not.
class TrophyPanel : public UIBase {
public:
    /// By trophy index: a 3D display, hidden until wanted, with a camera that films it.
    std::vector<Ref<GameObject>> list_DisplayTrophy;
    std::vector<std::shared_ptr<const Texture>> list_RenderTrophy;  ///< those cameras' pictures
    Ref<ListView> listView2;

    /// Gives the saved trophy lists an entry for every row of the table.
    static void PadSavedLists();
    /// Marks a trophy as won and fully charged.
    static void GetTrophy(int i);
    /// Switches a trophy's display on and returns its live picture.
    std::shared_ptr<const Texture> LivePicture(int index);
    /// Takes a second off every recharge, each second.
    static Routine CountTime();

private:
    void Start() override;
    ListItem* OnGetItemByIndex(ListView& listView, int index);

    int mListItemTotalCount = 0;
};

}  // namespace corvenly
