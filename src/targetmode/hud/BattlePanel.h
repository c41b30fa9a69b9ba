#pragma once

#include <array>
#include <string>
#include <vector>

#include "framework/ui/UIBase.h"

namespace corvenly {

class Button;
class Image;
class ParticleSystem;
class RawImage;
class Text;

/// The target mode's HUD. It keeps the score and decides the battle, from `OnEnter` until `OnExit` or `Dismiss`.
class BattlePanel : public UIBase {
public:
    /// The shares of the level score at which the three stars light. The first also passes the level.
    static constexpr std::array kGoalShares{0.4f, 0.6f, 0.8f};

    Ref<GameObject> bulletContent;
    Template item_Bullet;
    std::vector<Ref<GameObject>> list_Bullet;  ///< an icon for each shot left
    Ref<Image> image_Score;                    ///< the bar
    Ref<Image> image_AddScore;                 ///< the label of added points, with a text and a canvas group
    std::vector<Ref<GameObject>> list_Goal;    ///< each has a lit star "Image" and its score "Text"
    std::vector<Ref<ParticleSystem>> list_StarParticle;
    Ref<RawImage> rawImage_Trophy;
    Ref<ParticleSystem> Guang;  ///< the glow behind the trophy
    Ref<GameObject> gameObject_ReadyTween;
    Ref<GameObject> gameObject_FinishTween;
    Ref<Image> image_AddBullet;  ///< the label of granted shots, with a canvas group
    Ref<Text> text_AddBullet;
    Ref<Button> btn_Back;
    Ref<GameObject> gameObject_Center;  ///< the reticle
    Ref<Text> text_Name;                ///< the aimed target's grade
    Ref<Image> image_Gread;             ///< its frame
    Ref<GameObject> gameObject_Hint;    ///< tells a new player how to shoot

    /// The HUD, or null before the first battle.
    static BattlePanel* Find();

    void OnEnter() override;
    void OnExit() override;
    /// Stops deciding, and drops the steps that are still pending, such as the success panel's push.
    void Dismiss();

    void AddBullet(int count);
    void SetBtnBackState(bool active);
    void ShowTrophy(int index);
    void HidCenter() { Center(false); }
    void ShowCenter() { Center(true); }
    /// For the finish banner's animation.
    void FinishAnimationOnComplete();
    /// Stops listening to the weapon.
    void Destroy();

private:
    void OnCreate() override;
    void Start() override;
    void Update() override;

    void DecideWithoutShots();
    void DecideByBar();
    void RecordTrophy();
    Routine waitToFinish();
    void FinishTween();

    void Display(const std::string& property);
    void SetBulletNumber(int count);
    void AddScoreTween(int score);
    void FlyScoreLabel();
    void InitGoal();
    void SetGoalStar();
    void LightStars();
    void TextName(bool isTRue, int score);
    void Center(bool isCenter);
    void btn_BackClick();

    bool isInBattlePanel = false;
    float tempTime = 0;  ///< seconds without shots
    bool tempb = false;  ///< the finish banner has been shown in this wait
};

}  // namespace corvenly
