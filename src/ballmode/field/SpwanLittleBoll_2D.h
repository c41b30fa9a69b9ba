#pragma once

#include <map>
#include <vector>

#include "ballmode/pieces/PieceKinds.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "framework/data/Records.h"

namespace corvenly {

class MissionNOTICE;

/// The ball mode's field controller: it owns the arena, builds a level, spawns every piece and works the cannon.
///
/// A level runs: `missionNotice->ShowMissionNotice()`, the build, the start offer, `StartPlay`, and at
/// last `EndLevel`. Pieces, shadows and effects are pooled and keep world scale under the canvas; a piece is as large
/// as its shadow. Run the routines on this component, so that the end of the level stops them.
class SpwanLittleBoll_2D : public Component {
public:
    /// Empty in a scene without an arena.
    static inline Ref<SpwanLittleBoll_2D> instance;
    static SpwanLittleBoll_2D& Instance() { return *instance; }

    // Anchors

    Ref<GameObject> littleBollParaqnt;             ///< parent of the pieces and shadows
    Ref<GameObject> startSpwapos1, startSpwapos2;  ///< the left and the right side entry
    Ref<GameObject> spwanpoint;                    ///< the muzzle
    Ref<GameObject> SpwanpointPrepare;             ///< where the loaded piece waits
    Ref<GameObject> paokou;                        ///< the barrel
    Ref<GameObject> zhalanParant;                  ///< parent of the fence (zhalan) layout and the funnel
    Ref<GameObject> uicamera;                      ///< shaken by explosions
    Ref<GameObject> effectLayer, moneyLayer;       ///< over the pieces
    Ref<GameObject> menuEffectLayer;               ///< over the panels
    Ref<MissionNOTICE> missionNotice;

    static inline const Vec3 kCameraRest{0, 0, -1231.7f};

    // Templates. Xiaoqiu: ball; binggan: biscuit; loudou: funnel; yaojiangji: slot machine.

    std::vector<Template> kindsOfxiaoqiu, kindsOfXiaoqiuShadows;  ///< small, middle, big, huge
    std::vector<Template> allkindsOfxiaoqiu;                      ///< all six, by kind
    Template FANGKUAIMiddle, TUDINGMiddle, QIUMiddle, Blue2, FANGKUAIBig, TUDINGBig, QIUBig, YUANTONGHuge, FOOTBALL;
    Template ZHAOYAO, SHUILEI, HEDAN, SHIZIXINGZY;            ///< dynamite, mine, nuke, cross bomb
    std::vector<Template> kindsOfStone, kindsOfStoneShadows;  ///< small, middle, big
    std::vector<Template> kindsOfGoldStone, kindsOfGoldStoneShadows;
    Template StoneMiddle, StoneShadowMiddle, StoneShadowSmall;  ///< for the fragments of a split stone
    Template binggan, bingganshadow, starBall, YAOJIANGJI, shadowYAOJIANGJI;
    Template shadow, shadowMiddle, shadowBlue2, shadowBig, shadowHuge, shadowFootBall;
    Template shadowSHIZIXING, shadowZHAYAO, shadowSHUILEI, shadowHEDAN;
    std::vector<Template> allLoudou;
    std::vector<Template> zhalanItems;  ///< fence layouts by `ZhalanType`; entry 0 is never placed

    // The same by kind or tier, filled before the first frame.
    using KindTable = std::map<BollEnum, Template>;
    KindTable allxiaoqiuMiddleDic, allxiaoqiuBlue2Dic, allxiaoqiuBigDic, allxiaoqiuHugeDic, allxiaoqiuFootBallDic;
    KindTable allxiaoqiuZHAYAODic;
    std::map<ScaleEnum, Template> allShadowDic;

    // Effects

    Template hebingsanhua;          ///< merge burst
    Template qiuxiaoshi;            ///< puff of a vanishing piece
    Template tukuaixiaoshi;         ///< crumbling soil
    Template bingganxiaoshi;        ///< smashed biscuit
    Template zhalanxiaoshi;         ///< breaking fence
    Template rewardrobotDisappear;  ///< opened slot machine
    Template stone1FlyWords;        ///< floating money
    Template gotStar;               ///< a star reaches its slot
    Template levelUp;               ///< for the upgrade buttons
    Template selebrateSuccess;      ///< for the success panel

    // What is on the field

    PieceList allExitxiaoqiuDic;       ///< balls
    PieceList allExitZHAYAODic;        ///< bombs
    PieceList allExitStoneDic;         ///< stones, gold stones, biscuits and star balls
    PieceList allExitYAOJIANGJI;       ///< slot machines
    PieceList allExploadStoneDic;      ///< fragments of a blast that is still going on
    PieceList nowingExploededXIAOQIU;  ///< star balls collected in this level
    PieceList zhalan;                  ///< fence pieces
    Ref<GameObject> loudou;
    Ref<GameObject> NowLevelZhalan;

    // The level

    BallLevelData initBallLevelData;
    bool isInit = false;            ///< being built, or the start offer is open: nothing merges
    bool gamestart = false;         ///< the cannon may fire
    bool isInSpwanXiaoqiu = false;  ///< set at a level's entry, cleared when its build ends
    int SpwanOder = 0;              ///< counts the pieces that enter from the side
    float systemweight = 0.9f;      ///< every piece's gravity scale
    float shadowExpend = 2;         ///< see `SetSize`
    int destroyStoneCount = 0;      ///< small stones broken
    int flyStarNum = 0;             ///< star balls collected
    int exploadTimes = 0;           ///< bombs gone off
    bool isGotBINGGAN = false;      ///< a biscuit's shots are on their way
    double gameStartTime = 0;       ///< see `SetGameStartTIme`

    /// The share of the row's small stones that are broken, counting those inside larger ones; 0 without stones.
    float progress() const;
    /// The end of the start offer: pieces merge and the cannon fires.
    void StartPlay();
    /// Leaves the arena as it was before the level, by whichever way that ends. Only `flyStarNum` stays, for the result
    /// panel, and the loaded piece, which is hidden.
    void EndLevel();
    /// Stops the banners, the build and the prizes, and takes every piece and the funnel off the field.
    void ReclyCallallBoll();
    void DestroyZhalan();
    /// Notes the scaled time.
    void SetGameStartTIme();

    // The build and the start offer (LevelBuild.cpp)

    Routine SpwanInitBoll();
    void SpwanInitZhalan();
    /// The three bonuses: the funnel if the row has one, four dynamites, four biscuits. Each ends with `StartPlay`.
    void SpwanInitLoudou();
    Routine SpwanADGOTZHAYAO();
    Routine SpwanADGOTBINGGAN();

    // Single pieces (Spawns.cpp). An index is a size, or for the kinds that have one size the number in the batch.

    // From the side.
    void SpwanBall(int xiaoqiuIndex);
    void SpwanRewardStone(int stoneIndex);
    void SpwanYAOJIANGJI(int xiaoqiuIndex);
    void SpwanADBinggan(int xiaoqiuIndex);
    void SpwanADZHAOYAO(int xiaoqiuIndex);
    void SpwanYAOJIANGJIZHAYAO(const Template& zhayao, const Template& itsShadow, int xiaoqiuIndex);
    // Dropped from above.
    void SpwanStone(int stoneIndex);
    void SpwanGoldStone(int stoneIndex);
    void SpwanGOLESTONE(int stoneIndex) { SpwanGoldStone(stoneIndex); }
    void SpwanBinggan(int);
    void SpwanStarBall(int = 0);
    // Out of the funnel, by kind.
    void SpwanBall2(int xiaoqiuIndex);
    void SpwanBallFromLoudou(int xiaoqiuIndex, Vec3 startPos, Vec3 startscale, GameObject& parant);

    /// Takes a piece and its shadow from the pool and puts them on the field, at rest and in no list.
    GameObject& Place(const Template& piece, const Template& itsShadow, Vec3 position);
    /// Returns a piece and its shadow to the pool, and takes it off its list.
    void Remove(GameObject& piece);
    /// Shows an effect in the arena for two seconds.
    void ShowEffect(const Template& effect, Vec3 position, Quat rotation = kNoRotation);
    /// The same in front of every panel.
    void ShowMenuEffect(const Template& effect, Vec3 position);
    /// Shrinks two objects, and the box collider of the first, to a fifth.
    static void SetAllScale(GameObject& obj1, GameObject& obj2);
    /// Shows an amount on a floating money text after a moment.
    static Routine stoneFlyWordSwait(Ref<GameObject> stoneFlyWord, std::string addMoney);

    // The lottery's prizes (Prizes.cpp), a piece every tenth of a second. Xigua: huge balls.

    /// `itemCount` random counts whose total stays below `sum`.
    static std::vector<int> GotARandomList(int itemCount, int sum);
    Routine spwanYaojiangjixiaoqiuNormal(int itemCount, int sum);
    Routine spwanYaojiangxiguaNormal(int itemCount, int sum);
    Routine spwanYaojiangStoneNormal(int itemCount, int sum);
    Routine SpwanYAOJIANGJIZHAYAO_IEN(const Template& zhayao, const Template& itsShadow, int count);
    // Each starts the routine of its name.
    void spwanYaojiangjixiaoqiuNormal_method(int itemCount, int sum);
    void spwanYaojiangxiguaNormal_methord(int itemCount, int sum);
    void spwanYaojiangStoneNormal_METHORD(int itemCount, int sum);
    void SpwanYAOJIANGJIZHAYAO_IEN_methord(const Template& zhayao, const Template& itsShadow, int count);
    // The fixed prizes.
    void spwanYaojiangjixiaoqiuMax() { spwanYaojiangjixiaoqiuNormal_method(4, 13); }
    void spwanYaojiangxiguaMax() { spwanYaojiangxiguaNormal_methord(1, 13); }
    void spwanYaojiangStoneMax() { spwanYaojiangjixiaoqiuMax(); }
    Routine spwanYaojiangStoneNarmal();
    void spwanYaojiangZHAYAONormal() { SpwanYAOJIANGJIZHAYAO_IEN_methord(SHUILEI, shadowSHUILEI, 1); }
    void spwanYaojiangZHAYAOMax() { SpwanYAOJIANGJIZHAYAO_IEN_methord(HEDAN, shadowHEDAN, 1); }
    void spwanYaojiangSHIZIXINGNormal() { SpwanYAOJIANGJIZHAYAO_IEN_methord(SHIZIXINGZY, shadowSHIZIXING, 3); }
    void spwanYaojiangSHIZIXINGMax() { SpwanYAOJIANGJIZHAYAO_IEN_methord(SHIZIXINGZY, shadowSHIZIXING, 6); }

    // The cannon (Cannon.cpp)

    static constexpr float kShotForce = 2000;

    int zidanshangtang = 0;         ///< pieces loaded, 0 or 1
    bool isFasheSHIZIXING = false;  ///< the loaded piece is a cross bomb
    Ref<GameObject> boll1, boll2;   ///< the loaded cross bomb, the loaded ball
    int random = 0;                 ///< the loaded ball's index in `kindsOfxiaoqiu`

    /// Loads the next piece.
    void FirstSpwanXIAOQIU();

private:
    using Spawner = void (SpwanLittleBoll_2D::*)(int);

    void OnCreate() override;
    void Start() override;
    void Update() override;

    void FillTables();
    std::array<PieceList*, 5> liveLists();
    GameObject& TakePiece(const Template& piece, Vec3 position);
    void GiveShadow(GameObject& piece, const Template& itsShadow);
    Routine Repeat(int count, float gap, std::function<void(int)> spawn);
    Routine GrantFour(Spawner spawn);
    Routine SpawnBySize(std::vector<int> counts, Spawner spawn);

    void Fire(Vec2 tap);
    GameObject& Unload();
    Routine waitSetZHAYAOTime();
};

}  // namespace corvenly
