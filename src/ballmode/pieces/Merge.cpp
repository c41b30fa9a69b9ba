/*
 * Replaces two touching pieces of equal kind and tier with the next one in the chain. `Merge`
 * picks the winner, consumes both pieces, looks up their rule and places the result where the
 * winner was, after a blast from the other piece if the rule has one. The caller must have checked
 * that the two match, since only the first is used for the lookup. The result is stamped and
 * listed on the field, ready to merge again.
 */
#include "ballmode/pieces/Merge.h"

#include "ballmode/blasts/Counter.h"
#include "ballmode/blasts/HebingCounter.h"
#include "ballmode/field/Sounds.h"
#include "ballmode/field/SpwanLittleBoll_2D.h"
#include "ballmode/pieces/ChecklittlebollHit.h"
#include "engine/scene/GameObject.h"

namespace corvenly {
namespace {

using Field = SpwanLittleBoll_2D;
using Kind = BollEnum;
using Tier = ScaleEnum;

// `tier` and `kind` are the key, matched against both consumed pieces. `table` is a pointer to a
// member of the field, so the rules can be constant while the templates belong to the instance.
struct MergeRule {
    Tier tier;
    Kind kind;
    Field::KindTable Field::*table;  ///< holds the result under `resultKind`
    Kind resultKind;
    bool blasts = false;
};

// Two SMALL pieces of kind QIU give the FANGKUAI entry of `allxiaoqiuMiddleDic`, with a blast. The
// search takes the first match, so a tier and kind pair should occur only once.
constexpr MergeRule kRules[]{
    // The chain.
    {Tier::SMALL, Kind::QIU, &Field::allxiaoqiuMiddleDic, Kind::FANGKUAI, true},
    {Tier::MIDDLE, Kind::FANGKUAI, &Field::allxiaoqiuBlue2Dic, Kind::BLUE2, true},
    {Tier::BLUE2, Kind::BLUE2, &Field::allxiaoqiuBigDic, Kind::TUDING, true},
    {Tier::BIG, Kind::TUDING, &Field::allxiaoqiuHugeDic, Kind::YUANTONG, true},
    {Tier::HUGE, Kind::YUANTONG, &Field::allxiaoqiuFootBallDic, Kind::FOOTBALL, true},
    {Tier::FOOTBALL, Kind::FOOTBALL, &Field::allxiaoqiuZHAYAODic, Kind::ZHAYAO, true},
    {Tier::SHIZIXING, Kind::SHIZIXINGZY, &Field::allxiaoqiuZHAYAODic, Kind::ZHAYAO, true},
    {Tier::ZHAYAO, Kind::ZHAYAO, &Field::allxiaoqiuZHAYAODic, Kind::SHUILEI, true},
    {Tier::SHUILEI, Kind::SHUILEI, &Field::allxiaoqiuZHAYAODic, Kind::HEDAN, true},
    // Pieces whose template pairs a kind with another's tier.
    {Tier::SMALL, Kind::FANGKUAI, &Field::allxiaoqiuMiddleDic, Kind::TUDING},
    {Tier::MIDDLE, Kind::QIU, &Field::allxiaoqiuBigDic, Kind::FANGKUAI},
    {Tier::BLUE2, Kind::QIU, &Field::allxiaoqiuBigDic, Kind::FANGKUAI},
    {Tier::HUGE, Kind::TUDING, &Field::allxiaoqiuHugeDic, Kind::YUANTONG},
    {Tier::FOOTBALL, Kind::TUDING, &Field::allxiaoqiuHugeDic, Kind::YUANTONG},
    {Tier::SHIZIXING, Kind::TUDING, &Field::allxiaoqiuHugeDic, Kind::YUANTONG},
    {Tier::ZHAYAO, Kind::TUDING, &Field::allxiaoqiuHugeDic, Kind::YUANTONG},
    {Tier::SHUILEI, Kind::TUDING, &Field::allxiaoqiuHugeDic, Kind::YUANTONG},
    {Tier::HUGE, Kind::SHIZIXINGZY, &Field::allxiaoqiuZHAYAODic, Kind::ZHAYAO},
    {Tier::HUGE, Kind::ZHAYAO, &Field::allxiaoqiuZHAYAODic, Kind::SHUILEI},
    {Tier::HUGE, Kind::SHUILEI, &Field::allxiaoqiuZHAYAODic, Kind::HEDAN},
    {Tier::FOOTBALL, Kind::SHIZIXINGZY, &Field::allxiaoqiuZHAYAODic, Kind::ZHAYAO},
    {Tier::FOOTBALL, Kind::ZHAYAO, &Field::allxiaoqiuZHAYAODic, Kind::SHUILEI},
    {Tier::FOOTBALL, Kind::SHUILEI, &Field::allxiaoqiuZHAYAODic, Kind::HEDAN},
};

const MergeRule* RuleFor(const ChecklittlebollHit& piece) {
    for (const MergeRule& rule : kRules)
        if (rule.tier == piece.scaleType && rule.kind == piece.myType) return &rule;
    return nullptr;
}

/// Nothing merges into a cross bomb.
Tier TierAfter(Tier tier) {
    // After FOOTBALL comes ZHAYAO, in line with the rule that turns two footballs into a dynamite.
    // Other tiers take the next enumerator, so the order of `ScaleEnum` matters here.
    return tier == Tier::FOOTBALL ? Tier::ZHAYAO : Tier(int(tier) + 1);
}

/// The piece that came into play later. Of two that came in the same frame it is the first, so that a pair never
/// vanishes without a result.
ChecklittlebollHit& Winner(ChecklittlebollHit& a, ChecklittlebollHit& b) {
    // Pieces placed by the level or a prize are compared by `spwanOrder` first: orders 7 and 4
    // give a lead of 3, and `a` wins. Both then lose their placed status and their order. Equal
    // orders, or a pair with a fired or merged piece, fall through to the time stamps.
    if (a.isInitedBoll && b.isInitedBoll) {
        a.isInitedBoll = b.isInitedBoll = false;
        const int lead = std::exchange(a.spwanOrder, 0) - std::exchange(b.spwanOrder, 0);
        if (lead != 0) return lead > 0 ? a : b;
    }
    return a.exitTime >= b.exitTime ? a : b;
}

void SpawnResult(const MergeRule& rule, Vec3 position) {
    Field& field = Field::Instance();
    const Template& source = (field.*rule.table).at(rule.resultKind);
    // The shadow is chosen by the tier after the rule's, so `allShadowDic` needs an entry for it.
    GameObject& result = field.Place(source, field.allShadowDic.at(TierAfter(rule.tier)), position);
    auto& piece = result.Need<ChecklittlebollHit>();
    // The fresh stamp makes this piece the later one when it meets an older piece.
    piece.SetExitTIME();
    piece.isInitedBoll = false;
    field.ShowEffect(field.hebingsanhua, position);

    // A `Counter` on the template is what makes the result a bomb. It is then initialised and goes
    // into the bombs' list, and otherwise into the balls' list.
    if (auto* bomb = result.Get<Counter>()) {
        bomb->SetInit();
        field.allExitZHAYAODic.push_back(result);
        arenasound::Play(AudioType::合并炸弹);
    } else {
        field.allExitxiaoqiuDic.push_back(result);
    }
}

}  // namespace

void Consume(ChecklittlebollHit& piece) {
    // The bomb is defused before its object leaves the field, while its counter is still at hand.
    if (auto* bomb = piece.object().Get<Counter>()) bomb->Defuse();
    Field::Instance().Remove(piece.object());
}

void Merge(ChecklittlebollHit& a, ChecklittlebollHit& b) {
    ChecklittlebollHit& winner = Winner(a, b);
    // HEDAN is the end of the chain: both pieces stay and only the sound plays. `Winner` has
    // already run, so their placed status is gone even so.
    if (a.scaleType == Tier::HEDAN) return arenasound::Play(AudioType::合并炸弹);
    Consume(a);
    Consume(b);

    // Kind, tier and position are read after both pieces were consumed, so `Field::Remove` must
    // leave the objects readable.
    const MergeRule* rule = RuleFor(a);
    // A pair without a rule has already been consumed and leaves nothing behind.
    if (!rule) return;
    const Vec3 position = winner.object().position();
    if (rule->blasts) {
        // The blast belongs to the piece that lost: if `a` wins, `b` explodes, and the result
        // appears at `a`. `Exploed` is called before `SpawnResult`, so the new piece is not on the
        // field when the blast begins.
        auto& blast = (&winner == &a ? b : a).object().Need<HebingCounter>();
        blast.SetExploedridus();
        blast.Exploed();
        arenasound::Play(AudioType::合并球);
    }
    SpawnResult(*rule, position);
}

}  // namespace corvenly
