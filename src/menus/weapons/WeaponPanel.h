#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/ui/UIBase.h"

namespace corvenly {

class ListItem;
class ListView;
class RenderTexture;
class WeaponDisplay;
class WeaponItem;

/// The weapons page, home page 3: every weapon, two to a row, to be levelled with cards or bought with coins.
class WeaponPanel : public UIBase {
public:
    using CardCounts = std::map<std::string, int>;  ///< by card name

    Ref<GameObject> WeaponContent;  ///< child i is the `WeaponDisplay` of weapon i
    std::vector<std::shared_ptr<RenderTexture>> list_RenderWeapon;
    Ref<ListView> listView2;
    CardCounts ChangedWeaponCard;  ///< the cards that reward boxes have given

    /// The page of the running scene; throws in a mode without one.
    static WeaponPanel& Find();

    /// For `WeaponPicture::Show`.
    WeaponDisplay& display(int weaponIndex) const;

    /// Notes the cells that the list shows.
    void SaveCurrentWeaponItem();
    /// Draws the shown cells again from the saved cards.
    void RefreashPanel();

    /// Half a second after a drag, adds `ChangedWeaponCard` to the counts shown. The list is not wired to it.
    void OnEndDrag(ListView& list, ListItem& item);
    void OnEndDrag2() {}
    void ChangePanelState(const CardCounts& counts);
    void ChangePanelState2(const CardCounts& counts) { ChangePanelState(counts); }

    // As on the trophy page
    void GetTrophy(int i);
    Routine CountTime();

private:
    void OnCreate() override;

    ListItem* OnGetItemByIndex(ListView& list, int row);
    void OnStartDragListView() { isHaveDraged = true; }
    Routine wait2GetListView();
    std::vector<Ref<WeaponItem>> shownCells() const;

    int mListItemTotalCount = 0;  ///< weapons
    std::vector<Ref<WeaponItem>> visbleWeaponItems;
    bool isHaveDraged = false;
};

}  // namespace corvenly
