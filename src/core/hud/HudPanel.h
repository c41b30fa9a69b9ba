#pragma once

#include <array>
#include <string>
#include <vector>

#include "framework/ui/UIBase.h"
#include "framework/ui/UIPanelType.h"

namespace corvenly {

class Button;
class Image;
class ParticleSystem;
class RawImage;
class Text;

/// What the HUDs of the target and ball modes share: the way back, the ready and finish banners, the score bar with its
/// stars, the shot icons, the aiming aids and the trophy pop-up.
class HudPanel : public UIBase {
public:
    using StarShares = std::array<float, 3>;

    /// The shares of the level score that the three goals stand for. The first also passes a target-mode level.
    static constexpr StarShares kGoalShares{0.4f, 0.6f, 0.8f};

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

    void OnEnter() override;
    /// Gives the way out back: whatever hid it, such as an aim held until a panel came in front, is over.
    void OnResume() override;
    /// Vanishes at once; the object stays active.
    void OnExit() override;
    /// Stops deciding, and drops the steps that are still pending, such as the success panel's push.
    virtual void Dismiss();

    void AddBullet(int count);
    void SetBtnBackState(bool active);
    void ShowTrophy(int index);
    void HidCenter() { Center(false); }
    void ShowCenter() { Center(true); }
    /// For the finish banner's animation.
    void FinishAnimationOnComplete();
    /// Stops listening to the weapon.
    void Destroy();

protected:
    // Seconds from the decision, or from the last shot.
    static constexpr float kBannerDelay = 0.5f;
    static constexpr float kResultDelay = 1.5f;

    /// `starShares`: how full the bar is when each star lights.
    explicit HudPanel(StarShares starShares) : starShares_(starShares) {}

    void Start() override;

    /// Shows the property of the game state that has changed.
    virtual void Display(const std::string& property) = 0;
    virtual void btn_BackClick() = 0;
    /// The battle is won and its panel is on the way: the win is kept, and the way back stays closed.
    virtual bool winDecided() const = 0;
    /// How full the score bar should be.
    virtual float scoreShare() const = 0;

    /// The finish banner, and then the result panel.
    Routine waitToFinish(UIPanelType result);
    void FinishTween();
    void SetBulletNumber(int count);
    void SetGoalStar();
    /// The developer's key for one point.
    void CheckScoreKey();

private:
    void OnCreate() override;

    void AddScoreTween(int score);
    void FlyScoreLabel();
    void InitGoal();
    void LightStars();
    void TextName(bool isTRue, int score);
    void Center(bool isCenter);

    StarShares starShares_;
};

}  // namespace corvenly
