#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/results/StarPanel.h"
#include "engine/ui/Sprite.h"

namespace corvenly {

class CardAnimation;
class CardInfoTweenControl;
class Image;
class Slider;
class WeaponPicture;

/// Flies a box in, opens it and draws its weapon cards one by one. A tap closes it after the last card.
class RewardBoxPanel : public StarPanel {
public:
    // The opener sets these right after the push.
    int randomCardNuber = 0;  ///< cards to draw
    bool isShowFreeBox = false;

    Ref<Image> box;
    Ref<GameObject> BoxPos1, BoxPos2, BoxPos3;  ///< its way in; it also takes their tilt
    float Boxscale1 = 0.5f, Boxscale2 = 0.7f, Boxscale3 = 1;
    Sprite freeBoxClosed, freeBoxOpened, CountTimeBoxClosed, CountTimeBoxOpened;
    Ref<GameObject> OpenBoxEffect;  ///< bursts with every card
    Ref<GameObject> openedLook;     ///< light and confetti around the open box
    Ref<Text> text_CardsLeft;       ///< inside `openedLook`; its parent hides at 0

    Ref<CardAnimation> card;  ///< carries a `WeaponPicture`
    Ref<GameObject> newMark;  ///< on the card of a weapon that was not owned
    Ref<CardInfoTweenControl> imageinfo;
    Ref<GameObject> imageinfoENDPos;
    Ref<Text> currentcardName, bulletNumber, power, cardLevelUpNumber, currentCardNumber;
    Ref<Slider> cardSlider;
    std::vector<Ref<WeaponPicture>> tray;  ///< the latest cards of this box, small

    Ref<Button> bg_Btn;
    Ref<GameObject> closeHint;

    /// Pushes the panel for a box of that many cards.
    static void Open(int cards, bool freeBox = false);
    /// Makes the panel, just pushed, the reveal of a box of that many cards. The cards are drawn now and kept in the
    /// save record until the reveal shows them, so that a quit in the middle loses none.
    void Fill(int cards, bool freeBox);
    /// 3 to 6, the cards of an ordinary box.
    static int RandomCardCount();
    /// The most cards that `RandomCardCount` draws.
    static constexpr int kMostCards = 6;

    void OnEnter() override;
    void OnExit() override;
    void CloseSelf();
    void SetCurrentCardInfo(const std::string& cardName);

    // The panel can also rate and pay a level, though no battle ends on it (RewardBoxResult.cpp).

    /// Stores the stars even when they are fewer than before.
    void SetStar();
    Routine StarTween(int starCount);
    void SetData();
    void btn_GetClick() { Collect(false); }
    void btn_AdGetClick();
    void Ad1CallBack() { Collect(true); }

private:
    void Start() override;

    Routine StartReward();
    Routine FlyBox(Ref<GameObject> to, float scale, float seconds, Ease ease);
    void OpenBox();
    Routine RandomBox();
    Routine ShowCard();
    void ShowCardsLeft(int count);
    void LayOnTray(int weaponIndex);
    void Collect(bool doubled);

    bool isShowingReward = false;                ///< from the entry to the last card
    bool isCardNotFirstTween = false;            ///< a card has been shown
    std::map<std::string, int> cardName2Number;  ///< over every box that this panel has opened
    std::vector<int> trayCards_;
};

}  // namespace corvenly
