// The half of `PoleTools` that looks up the facts of the targets and the shield boards.
#include "engine/platform/Log.h"
#include "framework/core/AudioManager.h"
#include "targetmode/supports/PoleTools.h"

namespace corvenly {
namespace {

using enum AudioType;
using Effect = EParticleType;

struct Sound {
    AudioType type = 击中木制物体;
    float pitch = 1;

    void Play() const { AudioManager::Instance().PlaySound(type, pitch); }
};

struct TargetFacts {
    int grade = 0;
    Effect effect = Effect::Default;
    Sound sound;
};

struct BoardFacts {
    int hitPoints = 0;
    int mass = 0;
    Effect effect = Effect::Default;
    Sound broken, hit;
};

constexpr std::array<TargetFacts, PoleTools::randomMax> kTargets{{
    {5, Effect::水, {玻璃破碎}},              // bowling pin
    {1, Effect::球靶, {击中木板, 0.8f}},      // target disc
    {1, Effect::木箱, {击中木制物体, 0.9f}},  // fog box
    {1, Effect::汽油桶, {击中铁质物体}},      // petrol drum
    {3, Effect::路障, {水果破碎}},            // road cone
    {1, Effect::铁板, {击中铁质物体}},        // recycling bin
    {2, Effect::铁板, {击中铁质物体}},        // mailbox
    {6, Effect::爆浆黄, {水果破碎, 1.1f}},    // pear
    {2, Effect::破碎效果, {南瓜炸弹}},        // pumpkin bomb
    {5, Effect::水, {玻璃破碎}},              // bottle 1
    {5, Effect::水, {玻璃破碎}},              // bottle 2
    {5, Effect::水, {玻璃破碎}},              // bottle 3
    {6, Effect::爆浆黄, {水果破碎, 1.1f}},    // apple
    {4, Effect::爆浆黄, {水果破碎}},          // pineapple
    {4, Effect::爆浆黄, {水果破碎}},          // melon
    {2, Effect::球靶, {水果破碎}},            // baseball cap
    {0, Effect::木箱, {击中木制物体, 0.9f}},  // bullet supply
    {5, Effect::水, {汽水, 1.1f}},            // cola can
    {5, Effect::水, {汽水, 1.1f}},            // big cola
    {6, Effect::球靶, {玩具, 0.9f}},          // toy dinosaur
    {6, Effect::球靶, {玩具, 0.9f}},          // teddy bear
    {6, Effect::球靶, {玩具, 0.9f}},          // pink bear
    {1, Effect::破碎效果, {击中铁质物体}},    // prize machine
    {4, Effect::破碎效果, {击中铁质物体}},    // toy car
    {3, Effect::球靶, {球破, 1.1f}},          // rubber ball
    {2, Effect::破碎效果, {稻草人, 0.9f}},    // scarecrow
    {3, Effect::球靶, {球破, 1.1f}},          // basketball
    {4, Effect::球靶, {玩具, 0.9f}},          // fly doll
    {4, Effect::球靶, {玩具, 0.9f}},          // spider doll
    {4, Effect::爆浆黄, {水果破碎, 1.1f}},    // watermelon
    {3, Effect::球靶, {球破, 1.1f}},          // football
    {3, Effect::水, {玻璃破碎}},              // wine jar
    {6, Effect::破碎效果, {击中铁质物体}},    // alarm clock
    {4, Effect::球靶, {玩具, 0.9f}},          // frog doll
    {1, Effect::破碎效果, {击中铁质物体}},    // toaster
    {1, Effect::破碎效果, {击中铁质物体}},    // frisbee box
}};

constexpr std::array<BoardFacts, PoleTools::boardMax> kBoards{{
    {8, 100000, Effect::铁板, {击中金属片, 0.68f}, {子弹击中铁板, 0.9f}},  // wide iron plate
    {4, 50000, Effect::木箱, {击中木制物体}, {击中木板}},                  // rotating board
    {4, 75000, Effect::铁板, {击中金属片, 0.68f}, {子弹击中铁板, 0.9f}},   // pierceable iron plate
    {2, 50000, Effect::木箱, {击中木制物体}, {击中木板}},                  // wooden board
    {4, 75000, Effect::水泥, {击中水泥, 0.65f}, {击中水泥, 0.9f}},         // cement slab
    {8, 100000, Effect::铁板, {击中金属片, 0.68f}, {子弹击中铁板, 0.9f}},  // upright iron plate
    {8, 100000, Effect::铁板, {击中金属片, 0.68f}, {子弹击中铁板, 0.9f}},  // circular iron plate
    {4, 75000, Effect::水泥, {击中水泥, 0.65f}, {击中水泥, 0.9f}},         // circular cement slab
}};

constexpr int kMassWithoutKind = 100000;

TargetFacts FactsOf(ETargetType kind) {
    return size_t(kind) < kTargets.size() ? kTargets[size_t(kind)] : TargetFacts{};
}

BoardFacts FactsOf(EDamBoardType kind) {
    return size_t(kind) < kBoards.size() ? kBoards[size_t(kind)] : BoardFacts{};
}

}  // namespace

int PoleTools::GetTargetGrade(ETargetType _targetType) {
    if (_targetType != ETargetType::Default && !slotcode::IsTarget(int(_targetType))) Log::Info("未知靶子类型");
    return FactsOf(_targetType).grade;
}

int PoleTools::GetTargetHP(ETargetType _targetType) {
    if (slotcode::IsTarget(int(_targetType))) return 1;
    Log::Error("当前靶子无法赋予生命值{}", EnumName(_targetType));
    return 0;
}

int PoleTools::GetTargetHP(EDamBoardType _damBoardType) {
    return FactsOf(_damBoardType).hitPoints;
}

int PoleTools::GetBoardMass(EDamBoardType _damBoardType) {
    return _damBoardType == EDamBoardType::Default ? kMassWithoutKind : FactsOf(_damBoardType).mass;
}

EParticleType PoleTools::GetParticlePlay(ETargetType _targetType) {
    return FactsOf(_targetType).effect;
}

EParticleType PoleTools::GetParticlePlay(EDamBoardType _boardType) {
    return FactsOf(_boardType).effect;
}

void PoleTools::GetAudioPlay(ETargetType _targetType) {
    FactsOf(_targetType).sound.Play();
}

void PoleTools::GetAudioPlay(EDamBoardType _boardType, bool isbroken) {
    const BoardFacts facts = FactsOf(_boardType);
    (isbroken ? facts.broken : facts.hit).Play();
}

}  // namespace corvenly
