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

/// The game state that all three modes share. It lives in the hierarchy that survives environment loads.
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

    // The target mode's battle (GameManagerBattle.cpp)

    Ref<Camera> sceneCamera;  ///< shows the level before and after a battle; the weapon rig is made under it
    Ref<GameObject> gunObj;   ///< the weapon rig
    Ref<CameraControl> cameraControl;
    Ref<WeaponScript> script_nowWeapon;
    bool InfinitiAmmo = false;
    bool ShowSlowCamera = false;    ///< the pre-aim of this rifle shot hit something
    float bulletMoveDistance = -1;  ///< to the pre-aimed point
    float nomalFixedUpdate = 0;     ///< the normal physics step
    float gunMoveForward = 2;       ///< a new rig's offset
    float gunMoveUp = 2;

    static inline const Vec3 kMenuView{0.84f, 1.5f, 24};    ///< where the scene camera rests
    static inline const Vec3 kBattleView{0.84f, 0.6f, 19};  ///< where it hands the view to the rig

    /// Starts a battle: the scene camera flies in, then the weapon's rig takes over.
    void InitPlayerController(int weaponIndex);
    /// Swaps the rig in a running battle.
    void ChangeWeapon(int weaponIndex);
    /// Takes away the rig, the bullets and every pending step of the battle, and makes input, pause, time scale and
    /// physics step normal. The scene camera is on again and stands still. Safe at any time.
    void ClearBattle();
    void AddBullet(int count);
    // No offer is made at the start of a battle.
    void CheckTryWeaponPanel() const {}
    void CheckSuperWeaponPanel() const {}
    // For the rig's drag aiming, when there is one.
    void SetRecoverSpeed(const std::string& str);
    void SetMinXValue(const std::string& str);
    void SetMaxXValue(const std::string& str);
    void SetMinYValue(const std::string& str);
    void SetMaxYValue(const std::string& str);
    void SetMoveScale(const std::string& str);

    // Menus and ads (the ways back to the menu are in GameManagerMenu.cpp)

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
    /// Brings the stage page and its camera back behind the success panel, with the next level centred.
    void SuccessLoadScene();
    /// Leaves a battle of any mode for the menu. The target mode always ends on its stage page, with the bars, the
    /// camera and the music back and the level whole; the other modes show or hide home page 0.
    void BackToMain_LittleBoll(bool Success, bool showStagePanle);
    /// The same, after bringing the bars back and entering the hub.
    void BackToMain(bool Success, bool showStagePanle);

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

    // The ball mode (the lottery machine's pop-up is in GameManagerLottery.cpp). "Fudu" is a step's size.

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

    /// Stops the cannon and, a second later, pops the lottery machine up and starts it. Only in a running battle.
    void OBJ2BIG_methord(GameObject& objtrans);
    /// Shrinks a machine whose reels have started, and has it pay. Once the level is won it only goes away.
    void OBJ2SMALL(GameObject& objtrans);
    /// Puts the machine away at once, unpaid, and drops a pop-up that is pending. The game state stays.
    void CancelLottery(GameObject& objtrans);

private:
    void OnCreate() override;
    void Start() override;
    void Update() override;

    static void InitCallback();
    static void OnHideGame(bool isGameShown);
    Routine WaitToDo(float waitTime, std::function<void()> action);
    Routine PlayTheSound(AudioType type, float waittime);

    void MakeRig(int weaponIndex);
    void RemoveRig();
    void HandViewToRig();

    RoutineHandle pendingLoad;  ///< hands a new rig its shots
    Routine OBJ2BIG(Ref<GameObject> objtrans);

    RoutineHandle lotteryPopUp_;
    int bulletNumber = 0;
    int nowScore = 0;
    int currentmoney = 0;
    float time = 0;  ///< seconds since the online revenue last grew
};

}  // namespace corvenly
