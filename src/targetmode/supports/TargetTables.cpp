// The half of `PoleTools` that looks up the facts of the targets and the shield boards.
#include "engine/platform/Log.h"
#include "framework/core/AudioManager.h"
#include "targetmode/supports/PoleTools.h"

namespace corvenly {
namespace {

using enum AudioType;
using Effect = EParticleType;
using Target = ETargetType;
using Board = EDamBoardType;

// The defaults matter: a kind without a row still plays the wooden hit at normal pitch.
struct Sound {
    AudioType type = 击中木制物体;
    float pitch = 1;

    void Play() const { AudioManager::Instance().PlaySound(type, pitch); }
};

// A default-built value stands in for a kind without a row: no grade, the default effect and the
// default sound.
struct TargetFacts {
    Target kind = Target::Default;
    int grade = 0;
    Effect effect = Effect::Default;
    Sound sound;
};

// Boards need two sounds, since a board can take a blow and hold.
struct BoardFacts {
    Board kind = Board::Default;
    int hitPoints = 0;
    int mass = 0;
    Effect effect = Effect::Default;
    Sound broken, hit;
};

// Rows stand in the order of the enum, because a kind's value is used as the index here. A new
// kind needs its row at the matching place. The second column is the score: breaking a 苹果 adds 6
// to the bullet's score, a 子弹补给 adds 0.
constexpr auto kTargets = std::to_array<TargetFacts>({
    {Target::保龄球瓶, 5, Effect::水, {玻璃破碎}},              // bowling pin
    {Target::靶子, 1, Effect::球靶, {击中木板, 0.8f}},          // target disc
    {Target::迷雾箱子, 1, Effect::木箱, {击中木制物体, 0.9f}},  // fog box
    {Target::汽油桶, 1, Effect::汽油桶, {击中铁质物体}},        // petrol drum
    {Target::路障, 3, Effect::路障, {水果破碎}},                // road cone
    {Target::回收箱, 1, Effect::铁板, {击中铁质物体}},          // recycling bin
    {Target::信箱, 2, Effect::铁板, {击中铁质物体}},            // mailbox
    {Target::梨, 6, Effect::爆浆黄, {水果破碎, 1.1f}},          // pear
    {Target::南瓜炸弹, 2, Effect::破碎效果, {南瓜炸弹}},        // pumpkin bomb
    {Target::酒瓶1, 5, Effect::水, {玻璃破碎}},                 // bottle 1
    {Target::酒瓶2, 5, Effect::水, {玻璃破碎}},                 // bottle 2
    {Target::酒瓶3, 5, Effect::水, {玻璃破碎}},                 // bottle 3
    {Target::苹果, 6, Effect::爆浆黄, {水果破碎, 1.1f}},        // apple
    {Target::菠萝, 4, Effect::爆浆黄, {水果破碎}},              // pineapple
    {Target::哈密瓜, 4, Effect::爆浆黄, {水果破碎}},            // melon
    {Target::棒球帽, 2, Effect::球靶, {水果破碎}},              // baseball cap
    {Target::子弹补给, 0, Effect::木箱, {击中木制物体, 0.9f}},  // bullet supply
    {Target::可乐, 5, Effect::水, {汽水, 1.1f}},                // cola can
    {Target::大可乐, 5, Effect::水, {汽水, 1.1f}},              // big cola
    {Target::小恐龙, 6, Effect::球靶, {玩具, 0.9f}},            // toy dinosaur
    {Target::小熊公仔, 6, Effect::球靶, {玩具, 0.9f}},          // teddy bear
    {Target::小粉熊, 6, Effect::球靶, {玩具, 0.9f}},            // pink bear
    {Target::摇奖机, 1, Effect::破碎效果, {击中铁质物体}},      // prize machine
    {Target::玩具车, 4, Effect::破碎效果, {击中铁质物体}},      // toy car
    {Target::皮球, 3, Effect::球靶, {球破, 1.1f}},              // rubber ball
    {Target::稻草人, 2, Effect::破碎效果, {稻草人, 0.9f}},      // scarecrow
    {Target::篮球, 3, Effect::球靶, {球破, 1.1f}},              // basketball
    {Target::苍蝇公仔, 4, Effect::球靶, {玩具, 0.9f}},          // fly doll
    {Target::蜘蛛公仔, 4, Effect::球靶, {玩具, 0.9f}},          // spider doll
    {Target::西瓜, 4, Effect::爆浆黄, {水果破碎, 1.1f}},        // watermelon
    {Target::足球, 3, Effect::球靶, {球破, 1.1f}},              // football
    {Target::酒坛, 3, Effect::水, {玻璃破碎}},                  // wine jar
    {Target::闹钟, 6, Effect::破碎效果, {击中铁质物体}},        // alarm clock
    {Target::青蛙公仔, 4, Effect::球靶, {玩具, 0.9f}},          // frog doll
    {Target::面包机, 1, Effect::破碎效果, {击中铁质物体}},      // toaster
    {Target::飞盘箱子, 1, Effect::破碎效果, {击中铁质物体}},    // frisbee box
});

// Also indexed by the enum's value. The numbers are hit points, then mass, and the two sounds are
// for breaking and for holding, in that order: a 木板 has 2 hit points and a mass of 50000.
constexpr auto kBoards = std::to_array<BoardFacts>({
    {Board::宽铁板, 8, 100000, Effect::铁板, {击中金属片, 0.68f}, {子弹击中铁板, 0.9f}},   // wide iron plate
    {Board::旋转板, 4, 50000, Effect::木箱, {击中木制物体}, {击中木板}},                   // rotating board
    {Board::穿透铁板, 4, 75000, Effect::铁板, {击中金属片, 0.68f}, {子弹击中铁板, 0.9f}},  // pierceable iron plate
    {Board::木板, 2, 50000, Effect::木箱, {击中木制物体}, {击中木板}},                     // wooden board
    {Board::水泥板, 4, 75000, Effect::水泥, {击中水泥, 0.65f}, {击中水泥, 0.9f}},          // cement slab
    {Board::竖铁板, 8, 100000, Effect::铁板, {击中金属片, 0.68f}, {子弹击中铁板, 0.9f}},   // upright iron plate
    {Board::圆铁, 8, 100000, Effect::铁板, {击中金属片, 0.68f}, {子弹击中铁板, 0.9f}},     // circular iron plate
    {Board::原型水泥板, 4, 75000, Effect::水泥, {击中水泥, 0.65f}, {击中水泥, 0.9f}},      // circular cement slab
});

// These stop the build when a row is missing or misplaced, which would otherwise hand one kind the
// facts of another without any sign at run time.
static_assert(OneRowForEachKind(kTargets, kTargetKinds), "a target kind has no row, or a row is out of place");
static_assert(OneRowForEachKind(kBoards, kBoardKinds), "a board kind has no row, or a row is out of place");

constexpr int kMassWithoutKind = 100000;

// The cast to an unsigned type lets one comparison cover both ends: a negative value would turn
// into a huge one and fail as well.
bool HasRow(ETargetType kind) {
    return size_t(kind) < kTargets.size();
}

// Returns a copy, so a kind outside the table can be answered with defaults instead of a read past
// the end.
TargetFacts FactsOf(ETargetType kind) {
    return HasRow(kind) ? kTargets[size_t(kind)] : TargetFacts{};
}

BoardFacts FactsOf(EDamBoardType kind) {
    return size_t(kind) < kBoards.size() ? kBoards[size_t(kind)] : BoardFacts{};
}

}  // namespace

// Default quietly scores 0. Another kind without a row scores 0 too, but leaves a message in the
// log.
int PoleTools::GetTargetGrade(ETargetType _targetType) {
    if (_targetType != ETargetType::Default && !HasRow(_targetType)) Log::Info("未知靶子类型");
    return FactsOf(_targetType).grade;
}

// A target with a row has 1 hit point whatever its kind, so one given this figure breaks at the
// first blow of power 1 or more. Without a row it gets 0 and an error is logged.
int PoleTools::GetTargetHP(ETargetType _targetType) {
    if (HasRow(_targetType)) return 1;
    Log::Error("当前靶子无法赋予生命值{}", EnumName(_targetType));
    return 0;
}

// A kind without a row, Default included, has 0 hit points.
int PoleTools::GetTargetHP(EDamBoardType _damBoardType) {
    return FactsOf(_damBoardType).hitPoints;
}

// Default is caught before the lookup, which would give it a mass of 0; it weighs as much as the
// heaviest plates instead.
int PoleTools::GetBoardMass(EDamBoardType _damBoardType) {
    return _damBoardType == EDamBoardType::Default ? kMassWithoutKind : FactsOf(_damBoardType).mass;
}

EParticleType PoleTools::GetParticlePlay(ETargetType _targetType) {
    return FactsOf(_targetType).effect;
}

EParticleType PoleTools::GetParticlePlay(EDamBoardType _boardType) {
    return FactsOf(_boardType).effect;
}

// Plays the sound at once and returns nothing. The same sound serves for a hit and for a break.
void PoleTools::GetAudioPlay(ETargetType _targetType) {
    FactsOf(_targetType).sound.Play();
}

// A 木板 that holds plays 击中木板, and one that breaks plays 击中木制物体.
void PoleTools::GetAudioPlay(EDamBoardType _boardType, bool isbroken) {
    const BoardFacts facts = FactsOf(_boardType);
    (isbroken ? facts.broken : facts.hit).Play();
}

}  // namespace corvenly
