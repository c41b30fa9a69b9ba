/*
 * Carries out what blasts do to stones, fences and star balls. `BreakStones` pays for, splits and
 * removes stones as its `StoneRule` says, while `SplitStone` parks new fragments in a waiting list
 * that `BreakStones` joins to the field's stone list only after its loop. Fragments that beams
 * made earlier wait in the same list and are let in by the next such call, even one with no
 * stones. Counts and lists live on the field singleton, money in `GameManager`.
 */
#include "ballmode/blasts/Breaking.h"

#include "ballmode/blasts/HitStoneFlyWords.h"
#include "ballmode/fences/ZhalanItem.h"
#include "ballmode/field/Sounds.h"
#include "ballmode/field/SpwanLittleBoll_2D.h"
#include "ballmode/hud/BattlePanelLittleBoll.h"
#include "ballmode/hud/PlayStarFly.h"
#include "ballmode/pieces/ChecklittlebollHit.h"
#include "ballmode/pieces/StoneTYPE.h"
#include "core/ModeLink.h"
#include "core/state/GameManager.h"

namespace corvenly {
namespace {

using Field = SpwanLittleBoll_2D;

constexpr float kStoneMoney = 100;
constexpr float kGoldMoney = 300;
constexpr int kBiscuitShots = 10;
constexpr float kMoneyTextSeconds = 2;

void Pay(float base, Vec3 position) {
    Field& field = Field::Instance();
    GameManager& game = GameManager::Instance();
    // The product is cut to whole money: a factor of 1.125 turns 100 into 112, not 112.5.
    const int amount = int(game.addMoneyPersent * base);
    game.SetCurrentmoney(game.Currentmoney() + amount);

    GameObject& text = Instantiate(field.stone1FlyWords, position, kNoRotation, field.moneyLayer.get());
    text.Need<HitStoneFlyWords>().SetWord(std::to_string(amount));
    Destroy(text, kMoneyTextSeconds);
}

void Reward(ScaleEnum tier, Vec3 position) {
    Field& field = Field::Instance();
    // Only small stones are counted. A big stone splits into two middle ones and those into two
    // small ones each, so it is worth 4 in the end.
    if (tier == ScaleEnum::SMALL) ++field.destroyStoneCount;
    if (IsPlainStone(tier)) Pay(kStoneMoney, position);
    if (IsGoldStone(tier)) Pay(kGoldMoney, position);
    if (tier == ScaleEnum::BINGGAN) {
        field.ShowEffect(field.bingganxiaoshi, position);
        field.isGotBINGGAN = true;
        ModeLink::Instance().AddShots(kBiscuitShots);
    }
}

void BreakStone(GameObject& stone, const StoneRule& rule) {
    Field& field = Field::Instance();
    const ScaleEnum tier = stone.Need<ChecklittlebollHit>().scaleType;
    const Vec3 position = stone.position();
    if (rule.pays) Reward(tier, position);
    if (rule.splits) CollectStar(stone);
    // Pay and puff go by `scaleType`, but the split goes by `stoneType`. Without `splits` the `&&`
    // stops before `SplitStone`, so no fragments are added.
    const bool split = rule.splits && SplitStone(stone, stone.Need<StoneTYPE>().stoneType);

    if (rule.puff == Puff::All || (rule.puff == Puff::Split && split) ||
        (rule.puff == Puff::NotGold && !IsGoldStone(tier)))
        field.ShowEffect(field.qiuxiaoshi, position);
    if (rule.splits)
        arenasound::StoneBreaks();
    else if (rule.pays && tier == ScaleEnum::BINGGAN)
        arenasound::Play(AudioType::打碎饼干);
    field.Remove(stone);
}

void BreakFence(GameObject& fence, bool asSoil) {
    Field& field = Field::Instance();
    field.ShowEffect(asSoil ? field.tukuaixiaoshi : field.zhalanxiaoshi, fence.position());
    if (asSoil) arenasound::SoilBreaks();
    std::erase(field.zhalan, Ref<GameObject>(fence));
    fence.SetActive(false);
    Destroy(fence);
}

}  // namespace

// The comparison is strict, so a piece exactly at `radius` is left out, and a radius of 0 finds
// nothing. The result is a new list, which lets `HitFences` walk it while `BreakFence` erases from
// the field's own.
PieceList Within(const PieceList& pieces, Vec3 centre, float radius) {
    PieceList near;
    for (const Ref<GameObject>& piece : pieces)
        if (glm::distance(piece->position(), centre) < radius) near.push_back(piece);
    return near;
}

PieceList FreeStonesWithin(Vec3 centre, float radius) {
    PieceList stones = Within(Field::Instance().allExitStoneDic, centre, radius);
    std::erase_if(stones, [](const Ref<GameObject>& stone) { return stone->Need<ChecklittlebollHit>().isIneXPLOED; });
    return stones;
}

void BreakStones(const PieceList& stones, const StoneRule& rule) {
    for (const Ref<GameObject>& stone : stones) BreakStone(*stone, rule);
    Field& field = Field::Instance();
    const PieceList fragments = std::exchange(field.allExploadStoneDic, {});
    field.allExitStoneDic.insert(field.allExitStoneDic.begin(), fragments.begin(), fragments.end());
}

void HitFences(Vec3 centre, float radius, FenceRule rule, int damage) {
    using Material = ZhalanItem::ZhalanTYPE;
    for (const Ref<GameObject>& piece : Within(Field::Instance().zhalan, centre, radius)) {
        auto& fence = piece->Need<ZhalanItem>();
        const bool soil = fence.zhalanTYPE == Material::Ruantu;
        if (rule == FenceRule::SoilOnly) {
            if (soil) BreakFence(*piece, true);
        } else if (rule == FenceRule::Dynamite || fence.zhalanTYPE != Material::None) {
            // Hit points stop at 0, where the fence breaks: 30 points less 50 damage gives 0,
            // while 30 less 20 leaves 10 and the fence stands.
            fence.SetXueliang(std::max(0, fence.Xueliang() - damage));
            if (fence.Xueliang() == 0) BreakFence(*piece, soil && rule == FenceRule::Bomb);
        }
    }
}

void RefreshProgress() {
    if (auto* panel = BattlePanelLittleBoll::Find()) panel->ShowProgress(Field::Instance().progress());
}

void CollectStar(GameObject& piece) {
    Field& field = Field::Instance();
    auto* star = piece.Get<PlayStarFly>();
    if (!star || std::ranges::count(field.nowingExploededXIAOQIU, Ref<GameObject>(piece)) > 0) return;
    field.nowingExploededXIAOQIU.push_back(piece);
    // In front of the panels, or the HUD that it flies up to would hide it.
    star->flyStar->SetParent(field.menuEffectLayer.get());
    // The count goes up before the flight, so the third star of a level is sent off with the
    // number 3.
    star->playStarFly(++field.flyStarNum);
}

bool SplitStone(GameObject& stone, ScaleEnum size) {
    Field& field = Field::Instance();
    // The whole table is built before the search and `at` throws on a missing entry, so both gold
    // lists need two entries even when a plain stone is split.
    const struct Split {
        ScaleEnum stone;
        const Template &fragment, &shadow;
    } splits[]{{ScaleEnum::BIG, field.StoneMiddle, field.StoneShadowMiddle},
               {ScaleEnum::MIDDLE, field.kindsOfStone.at(0), field.StoneShadowSmall},
               {ScaleEnum::GOLDSTONEBIG, field.kindsOfGoldStone.at(1), field.kindsOfGoldStoneShadows.at(1)},
               {ScaleEnum::GOLDSTONEMIDDLE, field.kindsOfGoldStone.at(0), field.kindsOfGoldStoneShadows.at(0)}};
    const Split* split = std::ranges::find(splits, size, &Split::stone);
    if (split == std::end(splits)) return false;
    // Both fragments start at the same point, with depth set to 0: a stone at (2, 3, 5) leaves two
    // at (2, 3, 0).
    for (int i = 0; i < 2; ++i)
        field.allExploadStoneDic.push_back(
            field.Place(split->fragment, split->shadow, Vec3(Vec2(stone.position()), 0)));
    return true;
}

}  // namespace corvenly
