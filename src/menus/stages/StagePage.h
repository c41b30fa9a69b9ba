#pragma once

#include <string>
#include <string_view>

#include "framework/ui/UIBase.h"
#include "menus/stages/WeaponPreview.h"

namespace corvenly {

class BoxSlots;
class ButtonSCALE;
class Image;
class ListItem;
class ListView;

/// What the stage pages of the three modes share: the level carousel, the environment loads and the Play button.
class StagePage : public UIBase, public WeaponPreview {
public:
    Ref<ListView> listView2;
    Ref<Button> btn_Play;
    Ref<ButtonSCALE> scaleButton;  ///< the Play button's pulse on the ball and plane pages
    Ref<Image> image_BlackScreen;  ///< covers a change of environment
    Ref<BoxSlots> boxSlots;        ///< only the target mode's scene has them
    bool unLockLevel = false;      ///< browsing is not held to the opened levels

    /// Makes the level after the last completed one current, or the last row again.
    virtual void Init();
    virtual void btn_PlayClick() = 0;

    /// Centres the level after the last completed one at once, which reports a snap.
    void MoveToNextLevel();
    /// Reads the stars of the shown cells again.
    void RefreshLevelList();
    /// Loads a level's environment and targets behind the black screen; `nowLevel` stays.
    void MyLoadScene(int LevelIndex);
    /// An environment load is under way.
    bool loading() const { return load_.running(); }

    // The list's cells, from the templates "level" and "1item"; null outside the level table.
    ListItem* OnGetItemByIndex(ListView& list, int index) { return NewCell(list, index, "level"); }
    ListItem* OnGetItemByIndexLittleBoll(ListView& list, int index) { return NewCell(list, index, "1item"); }

    // For developers
    void MoveToLevel(const std::string& index);
    void SetUnLockLevel(bool b) { unLockLevel = b; }
    Routine wait2Start();

protected:
    /// The list has come to rest on an item.
    virtual void MyLoadScene(ListView& list, ListItem& item) = 0;

    /// At creation: pads the stars and fills the list with that provider's cells.
    void SetUpList(ListItem* (StagePage::*provider)(ListView&, int));
    /// Before the first frame: moves to the current level and from then on listens to the list.
    void StartList();
    void BindPlay();
    /// Starts a load in place of a running one.
    void StartLoad(int index, bool black);
    /// Has the target mode's level built from its stored layout.
    virtual void BuildLevel(int index);

private:
    void Update() override;
    void LateUpdate() override;

    static ListItem* NewCell(ListView& list, int index, std::string_view cellTemplate);
    bool opened(int index) const;
    Routine BlackLoadScene(int Index);
    Routine NotBlackLoadScene(int Index);
    void FadeBlackScreen(float alpha);
    Routine TestLevel();

    RoutineHandle load_;
    bool listed_ = false;
};

}  // namespace corvenly
