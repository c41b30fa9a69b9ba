/*
 * Sets up the arena's tables at the start and clears it again when a level ends. `Start` fills the
 * lookup tables and raises `isInit`; `StartPlay` lowers it and opens the cannon. `EndLevel` is the
 * way back: it hides the loaded pieces, has `ReclyCallallBoll` stop the routines and return the
 * pieces to the pool, destroys the fence and resets the counters. A piece and its shadow leave the
 * field together through `Remove`, which also keeps the lists in step with the pool.
 */
#include "ballmode/field/SpwanLittleBoll_2D.h"

#include "ballmode/blasts/Counter.h"
#include "ballmode/blasts/HitStoneFlyWords.h"
#include "ballmode/field/Banners.h"
#include "ballmode/pieces/Shadows.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/scene/Prelude.h"
#include "framework/core/AudioManager.h"
#include "framework/core/GameObjectPool.h"

namespace corvenly {
namespace {

constexpr float kEffectSeconds = 2;

// A pooled effect may still hang under the layer from an earlier use, so it is moved only when its
// parent differs. It goes back to the pool by itself after `kEffectSeconds`, so callers keep no
// hold on it.
void ShowEffectOn(GameObject& layer, const Template& effect, Vec3 position, Quat rotation) {
    GameObjectPool& pool = GameObjectPool::Instance();
    GameObject& shown = pool.CreateObject(effect, position, rotation);
    if (shown.parent() != &layer) shown.SetParent(&layer);
    pool.CloseGameObjectDelay(shown, kEffectSeconds);
}

}  // namespace

// Published at creation, since the stage page hands over the first row before its own first frame.
void SpwanLittleBoll_2D::OnCreate() {
    instance = this;
}

void SpwanLittleBoll_2D::Start() {
    for (const int count : GotARandomList(3, 7)) Log::Info("{}listvalue", count);
    AudioManager::Instance().ChangeBgm(AudioType::BGM);
    Time::SetScale(1);
    FillTables();
    isInit = true;
}

// The maps hold copies, so a template member that is changed after this call does not reach them.
void SpwanLittleBoll_2D::FillTables() {
    using Kind = BollEnum;
    using Tier = ScaleEnum;
    allxiaoqiuMiddleDic = {{Kind::FANGKUAI, FANGKUAIMiddle}, {Kind::TUDING, TUDINGMiddle}, {Kind::QIU, QIUMiddle}};
    allxiaoqiuBlue2Dic = {{Kind::BLUE2, Blue2}};
    allxiaoqiuBigDic = {{Kind::FANGKUAI, FANGKUAIBig}, {Kind::TUDING, TUDINGBig}, {Kind::QIU, QIUBig}};
    allxiaoqiuHugeDic = {{Kind::YUANTONG, YUANTONGHuge}};
    allxiaoqiuFootBallDic = {{Kind::FOOTBALL, FOOTBALL}, {Kind::BLUE2, Blue2}};
    // The key `ZHAYAO` belongs to the member spelled `ZHAOYAO`.
    allxiaoqiuZHAYAODic = {
        {Kind::ZHAYAO, ZHAOYAO}, {Kind::SHUILEI, SHUILEI}, {Kind::HEDAN, HEDAN}, {Kind::SHIZIXINGZY, SHIZIXINGZY}};
    allShadowDic = {{Tier::SMALL, shadow},
                    {Tier::MIDDLE, shadowMiddle},
                    {Tier::BLUE2, shadowBlue2},
                    {Tier::BIG, shadowBig},
                    {Tier::HUGE, shadowHuge},
                    {Tier::FOOTBALL, shadowFootBall},
                    {Tier::SHIZIXING, shadowSHIZIXING},
                    {Tier::ZHAYAO, shadowZHAYAO},
                    {Tier::SHUILEI, shadowSHUILEI},
                    {Tier::HEDAN, shadowHEDAN}};
}

float SpwanLittleBoll_2D::progress() const {
    const BallLevelData& row = initBallLevelData;
    // Stones count by the small ones inside them. With 4, 3 and 2 stones in the row the sum is 4 +
    // 6 + 8 = 18, so 9 broken give 0.5.
    const float smallStones = row.Stone1 + 2 * row.Stone2 + 4 * row.Stone3;
    return smallStones > 0 ? float(destroyStoneCount) / smallStones : 0;
}

// The lists that `Remove` searches. `zhalan` and `nowingExploededXIAOQIU` are left out, and are
// emptied by `DestroyZhalan` and `EndLevel` instead.
std::array<PieceList*, 5> SpwanLittleBoll_2D::liveLists() {
    return {&allExitStoneDic, &allExitxiaoqiuDic, &allExitZHAYAODic, &allExploadStoneDic, &allExitYAOJIANGJI};
}

void SpwanLittleBoll_2D::StartPlay() {
    isInit = false;
    gamestart = true;
}

void SpwanLittleBoll_2D::SetGameStartTIme() {
    gameStartTime = Time::now();
}

void SpwanLittleBoll_2D::EndLevel() {
    for (const Ref<GameObject>& loaded : {boll1, boll2})
        if (loaded) loaded->SetActive(false);
    // Leaves the loaded pieces alone, as they have no shadow; that is why they are hidden above.
    ReclyCallallBoll();
    DestroyZhalan();
    nowingExploededXIAOQIU.clear();
    destroyStoneCount = 0;
    gamestart = isInSpwanXiaoqiu = isGotBINGGAN = false;
}

void SpwanLittleBoll_2D::ReclyCallallBoll() {
    // The routines stop before the sweep, or a build or a prize still running could drop new
    // pieces onto the cleared field.
    StopAllRoutines();
    missionNotice->Cancel();
    missionNotice->stageNotice->Cancel();

    // The lists do not hold everything: an opened slot machine takes the others off theirs.
    for (GameObject* child : std::vector(littleBollParaqnt->children())) {
        // Of the pieces, only the one in the cannon has no shadow.
        const auto* piece = child->Get<FollowShadow>();
        if (!piece || !piece->followShadow) continue;
        if (auto* bomb = child->Get<Counter>()) bomb->Reset();
        Remove(*child);
    }
    for (PieceList* list : liveLists()) list->clear();
    Destroy(std::exchange(loudou, nullptr));
}

void SpwanLittleBoll_2D::DestroyZhalan() {
    // Switched off first, or a layout placed in this very frame would still list its pieces.
    if (NowLevelZhalan) NowLevelZhalan->SetActive(false);
    Destroy(std::exchange(NowLevelZhalan, nullptr));
    zhalan.clear();
}

// The piece must carry a `FollowShadow`, though its shadow may be null. Callers need not know
// which list holds the piece, but must not loop over a live list itself while calling this, since
// the entry is erased from it.
void SpwanLittleBoll_2D::Remove(GameObject& piece) {
    GameObjectPool& pool = GameObjectPool::Instance();
    // The link is cut as the shadow is taken, so a reused piece does not start out tied to its old
    // shadow.
    if (const Ref<GameObject> itsShadow = std::exchange(piece.Need<FollowShadow>().followShadow, nullptr)) {
        itsShadow->Need<FollowObj>().Reset();
        pool.CloseGameObjectImmediately(itsShadow);
    }
    pool.CloseGameObjectImmediately(piece);
    for (PieceList* list : liveLists()) std::erase(*list, Ref<GameObject>(piece));
}

void SpwanLittleBoll_2D::ShowEffect(const Template& effect, Vec3 position, Quat rotation) {
    ShowEffectOn(*effectLayer, effect, position, rotation);
}

void SpwanLittleBoll_2D::ShowMenuEffect(const Template& effect, Vec3 position) {
    ShowEffectOn(*menuEffectLayer, effect, position, kNoRotation);
}

void SpwanLittleBoll_2D::SetAllScale(GameObject& obj1, GameObject& obj2) {
    constexpr float kFactor = 0.2f;
    for (GameObject* object : {&obj1, &obj2}) object->SetLocalScale(object->localScale() * kFactor);
    // Each call multiplies again: a box 2 wide becomes 0.4, and 0.08 after a second call.
    obj1.Need<BoxCollider2D>().size *= kFactor;
}

// Both arguments are taken by value, since the routine outlives the call that starts it. The text
// is tested only after the wait, as it may be gone by then.
Routine SpwanLittleBoll_2D::stoneFlyWordSwait(Ref<GameObject> stoneFlyWord, std::string addMoney) {
    co_await Seconds(0.05f);
    if (stoneFlyWord) stoneFlyWord->Need<HitStoneFlyWords>().SetWord(addMoney);
}

}  // namespace corvenly
