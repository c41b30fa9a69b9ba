#pragma once

#include <array>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/AudioType.h"
#include "framework/core/Event.h"
#include "framework/core/MonoSingleton.h"
#include "framework/core/NamedEnum.h"
#include "framework/save/SaveRecords.h"

namespace corvenly {

class Camera;
class CameraControl;
class WeaponScript;

/// `Yaojiang`: the ball mode's lottery machine shows.
NAMED_ENUM(GameState, Menu, Battle, Yaojiang, Success, Fail);

/// The game state that the menus and all three modes share. It lives in the hierarchy that survives environment loads.
class GameManager : public MonoSingleton<GameManager>, public PropertyNotifier {
public:
    /// Card names by weapon index; the weapon table is in this order.
    static constexpr std::array cardName{"sr1",     "smg1", "shotgun1", "Pistol1", "Pistol2", "smg2", "shotgun2", "sr5",
                                         "Pistol3", "smg3", "shotgun3", "sr2",     "Pistol4", "smg4", "shotgun4", "sr3",
                                         "Pistol5", "smg5", "shotgun5", "sr6",     "sr7",     "sr4"};

    GameState gameState = GameState::Menu;
    int nowLevel = 0;             ///< a row position in the mode's level table
    int LevelScore = 0;           ///< the sum of the grades of all targets of this battle
    bool GetTrophy = false;       ///< a trophy was shot in this battle
    bool isPause = false;         ///< supports and easter eggs stand still, as while a bullet flies
    bool CantMoveScreen = false;  ///< no aiming and no firing
    std::chrono::system_clock::time_point ClickPlayTime;

    // These raise `PropertyChanged` with their own name when the value changes.
    int BulletNumber() const { return bulletNumber; }  ///< shots left
    void SetBulletNumber(int value) { SetProperty(bulletNumber, value, "BulletNumber"); }
    int NowScore() const { return nowScore; }
    void SetNowScore(int value) { SetProperty(nowScore, value, "NowScore"); }
    int Currentmoney() const { return currentmoney; }  ///< the upgrade wallet during a ball level
    void SetCurrentmoney(int value) { SetProperty(currentmoney, value, "Currentmoney"); }

    /// Runs `action` once after `waitTime` scaled seconds.
    RoutineHandle StartWaitToDo(float waitTime, std::function<void()> action);
    void PlaySound(AudioType type, float waittime);

    // The target mode's battle, which that mode starts and ends

    Ref<Camera> sceneCamera;  ///< shows the level before and after a battle; the weapon rig is made under it
    Ref<GameObject> gunObj;   ///< the weapon rig
    Ref<CameraControl> cameraControl;
    Ref<WeaponScript> script_nowWeapon;
    RoutineHandle pendingLoad;  ///< hands a new rig its shots
    bool InfinitiAmmo = false;
    bool ShowSlowCamera = false;    ///< the pre-aim of this rifle shot hit something
    float bulletMoveDistance = -1;  ///< to the pre-aimed point
    float nomalFixedUpdate = 0;     ///< the normal physics step
    float gunMoveForward = 2;       ///< a new rig's offset
    float gunMoveUp = 2;

    static inline const Vec3 kMenuView{0.84f, 1.5f, 24};    ///< where the scene camera rests
    static inline const Vec3 kBattleView{0.84f, 0.6f, 19};  ///< where it hands the view to the rig

    // No offer is made at the start of a battle.
    void CheckTryWeaponPanel() const {}
    void CheckSuperWeaponPanel() const {}

    // Menus and ads (the ways back to the menu are the menus' own)

    int WhitchAd = 0;       ///< the reason of the pending rewarded ad, 1 to 15
    int OnlineRevenue = 0;  ///< coins earned by being here
    /// The online earnings start at `kFirstRevenue` and grow by `kRevenueStep` every `kRevenueSeconds` of play.
    static constexpr int kFirstRevenue = 200, kRevenueStep = 60;
    static constexpr float kRevenueSeconds = 60;
    int PlayTimes = 0;           ///< results collected in this run
    int enterSuccssesCount = 0;  ///< entries of the ball or plane success panel since the last reset
    float successScore = 60;     ///< a full result in those panels' star rating
    bool HaveShowRate = false;   ///< the rate prompt was shown in this run
    bool isHaveInterstitialAd = false;
    bool isPublish = true;              ///< when false, the ad buttons of the fail and ball panels grant at once
    std::vector<int> allLookedADLevel;  ///< completed-level counts whose ad step has run

    void ShowRewardAD(int ADindex);

    // Weapon cards

    std::map<int, std::string> cardxuhao2Name;  ///< card name by card index (xuhao)
    /// A card for every weapon, by name: the saved card itself where there is one.
    std::map<std::string, std::shared_ptr<CardData>> allCardRTData;

    /// Makes a weapon owned, with a card at level 1 if it has none. Every way of getting a weapon goes through here.
    CardData& GrantWeapon(int weaponIndex);
    /// Grants the four starter weapons and writes the record.
    void InitBeginWeapon();
    void InitAllCardData();
    void UpdataCardData(const std::string& name, int cardNumber, int bullets, int cardPower, int cardLevel,
                        float cardSlider, bool isStartVersion, bool isInRuningTimeChanged, bool ISMaxLevel);
    /// Replaces the runtime cards of the weapons won from a box. `ac` is not called.
    void OpenBoxUpdateCardData(const std::map<std::string, int>& cardName2Number, const std::function<void()>& ac);

    // The ball mode. "Fudu" is a step's size.

    bool openedYAOJIANGJI = false;  ///< the lottery machine has run
    int currentMoneyForButton = 0;  ///< the upgrade wallet as the upgrade buttons spend it
    int currentMoneyForTween = 0;   ///< the wallet value that a coin burst counts up to
    int startBulletNum = 30;
    float addMoneyPersent = 0.1f;   ///< factor on a stone's money
    float addShizixingPersent = 0;  ///< chance of a cross piece (shizixing), before the limit
    float addShizixingTopLimit = 1;
    float addShizixingPersentReal = 0.01f;
    int addXiaoqiuNum = 1;  ///< shots for each starting-shots upgrade
    float addMoneyPersentfudu = 0.01f;
    float addShizixingPersentfudu = 0.01f;
    int buyMoneypersentCost = 100;
    int buyShizixingPersentCost = 100;
    int buyxiaoqiuNumCost = 100;
    int buyProductCostFudu = 100;
    int ruanmu = 1;     ///< hit points of soft wood and soft earth
    int zhalan = 2;     ///< of a fence
    int Tiezhalan = 3;  ///< of an iron fence

    RoutineHandle lotteryPopUp;  ///< the lottery machine's pop-up while it waits

private:
    void OnCreate() override;
    void Start() override;
    void Update() override;

    static void InitCallback();
    static void OnHideGame(bool isGameShown);
    Routine WaitToDo(float waitTime, std::function<void()> action);
    Routine PlayTheSound(AudioType type, float waittime);

    int bulletNumber = 0;
    int nowScore = 0;
    int currentmoney = 0;
    float time = 0;  ///< seconds since the online revenue last grew
};

}  // namespace corvenly
