/*
 * Decides what a bullet does to the thing it touches. The tag of that thing picks a rule, which
 * weighs the bullet's power against hit points, and a settling step then shows the result, scores
 * it and counts the break on its line. Blasts from drums and base boards reach the same settling
 * steps through the splash code, with a fixed damage in place of power. Damage must therefore be
 * taken before a settling step is called.
 */
#include "core/state/GameManager.h"
#include "engine/physics3d/Physics.h"
#include "framework/core/AudioManager.h"
#include "framework/data/DataManager.h"
#include "targetmode/eastereggs/DieBoolController.h"
#include "targetmode/eastereggs/EasterEggsInfo.h"
#include "targetmode/eastereggs/EasterEggsManager.h"
#include "targetmode/hud/BattlePanel.h"
#include "targetmode/levels/TargetManager.h"
#include "targetmode/state/Battle.h"
#include "targetmode/supports/PoleControl.h"
#include "targetmode/supports/SupportInfo.h"
#include "targetmode/weapons/BreakScript.h"
#include "targetmode/weapons/BulletScript.h"
#include "targetmode/weapons/ParticleManager.h"
#include "targetmode/weapons/WeaponScript.h"

namespace corvenly {
namespace {

constexpr int kFragments = 10;
// Taken from the hit points of each target, shield or egg in a blast, whatever power the bullet
// has.
constexpr int kSplashDamage = 5;
constexpr float kDrumSplash = 2;  ///< radii
constexpr float kBoardSplash = 0.2f;
constexpr float kSupplyShare = 0.4f;  ///< of a level's load

TargetManager& level() {
    return TargetManager::Instance();
}

void Sound(AudioType type, float pitch = 1) {
    AudioManager::Instance().PlaySound(type, pitch);
}

void Effect(EParticleType type, Vec3 point) {
    ParticleManager::Instance().PlayParticle(type, point);
}

/// The record that a tag promises, on the part or above it.
template <class Record>
Record& Above(const GameObject& part) {
    Record* record = part.GetInParent<Record>();
    return record ? *record : part.Need<Record>();
}

// Lines count from 1.
int LineOf(const GameObject& part) {
    return Above<PoleControl>(part).line;
}

void CountBroken(int line) {
    level().StartWaitToBroken(line - 1);
}

// True once the line has no targets left. Only then can a support itself be brought down.
bool LineCleared(const PoleControl& support) {
    return level().targetLineNum.at(size_t(support.line - 1)) < 1;
}

void LogTargetCount() {
    Log::Error("当前场景中的靶子数量{}个，总数量为{}个", level().targetNowNum, level().targetAmount);
}

// Grants 40 percent of the level's load, rounded down: 7 bullets times a BulletCount of 3 is 21,
// and 21 * 0.4 = 8.4 gives 8.
void GrantSupply() {
    GameManager& game = GameManager::Instance();
    const LevelData& row = DataManager::Instance().list_LevelData.at(size_t(game.nowLevel));
    AddBullet(int(float(game.script_nowWeapon->mData.Bullet * row.BulletCount) * kSupplyShare));
}

/// Lets out what a broken target holds.
void Release(ETargetType kind, Vec3 point) {
    switch (kind) {
        case ETargetType::迷雾箱子:
            return ParticleManager::Instance().PlayParticle(EParticleType::遮挡迷雾, point, kNoRotation, false);
        case ETargetType::回收箱:
            return EasterEggsManager::Instance().CreateBalloon(point);
        case ETargetType::信箱:
            return EasterEggsManager::Instance().CreateEnvelope(point);
        case ETargetType::南瓜炸弹:
            return EasterEggsManager::Instance().CreateBat(point);
        case ETargetType::子弹补给:
            return GrantSupply();
        default:
            return;
    }
}

}  // namespace

// The first matching tag decides and ends the search. A thing with another tag has no rule, so
// touching it neither costs power nor ends the bullet.
void BulletScript::Resolve(const Contact& contact) {
    using Rule = void (BulletScript::*)(GameObject&, Vec3);
    static constexpr std::pair<std::string_view, Rule> kRules[] = {
        {"Trophy", &BulletScript::HitTrophy},   {"Target", &BulletScript::HitTarget},
        {"DamBoard", &BulletScript::HitShield}, {"BaseBoard", &BulletScript::HitBaseBoard},
        {"EasterEggs", &BulletScript::HitEgg},  {"Floor", &BulletScript::HitFloor},
        {"MetalPole", &BulletScript::HitPole},  {"iron", &BulletScript::HitPedestal},
        {"stone", &BulletScript::HitPedestal},  {"Animal", &BulletScript::HitAnimal},
        {"woodBox", &BulletScript::HitAnimal},
    };
    for (const auto& [tag, rule] : kRules)
        if (tag == contact.other.tag()) return (this->*rule)(contact.other.object(), contact.point);
}

/// Takes the smaller of the power and the hit points from both. True when no hit points are left.
bool BulletScript::Spend(int& hitPoints) {
    // Power 3 against 5 hit points leaves power 0 and 2 points, so the thing holds. Power 5
    // against 2 leaves power 3 and 0 points, so it breaks and the bullet can go on.
    const int spent = std::min(Power, hitPoints);
    Power -= spent;
    hitPoints -= spent;
    return hitPoints < 1;
}

// Pushes the pieces along the bullet's own flight, harder and wider than the blast of a
// BreakScript.
void BulletScript::Explode(GameObject& go, int number) const {
    Shatter(go, number, {.direction = object().forward(), .force = 3, .radius = 0.2f});
}

// Entries may be null and are skipped.
void BulletScript::ShatterParts(const ObjectList& parts) const {
    for (const Ref<GameObject>& part : parts)
        if (part) Explode(*part, 1);
}

// Shared by a direct hit and a blast, which is why the line is passed in. A trophy has no hit
// points: one touch breaks it, and neither power nor score changes.
void BulletScript::BreakTrophy(GameObject& trophy, int line, Vec3 point) {
    Explode(trophy, kFragments);
    // TrophyID counts from 1, the panel from 0.
    if (BattlePanel* hud = BattlePanel::Find()) hud->ShowTrophy(level().TrophyID - 1);
    CountBroken(line);
    --level().targetNowNum;
    PoleTools::Instance().trophyBroken = true;
    Sound(AudioType::玻璃破碎, 0.75f);
    Effect(EParticleType::铁板, point);
}

void BulletScript::HitTrophy(GameObject& trophy, Vec3 point) {
    BreakTrophy(trophy, LineOf(trophy), point);
    Log::Info("击中奖杯");
    DestroyRigidbody();
    object().SetActive(false);
}

/// Shows a blow whose damage has been taken, and breaks the target if that was its last.
void BulletScript::SettleTarget(GameObject& target, const TargetInfo& info, int line, Vec3 point) {
    // Below 1 rather than equal to 0, because a blast can push the points under zero: 1 - 5 = -4.
    if (info.targetHP < 1) {
        CountBroken(line);
        --level().targetNowNum;
        target.SetActive(false);
        // The parent is hidden too, so a target must have one.
        target.parent()->SetActive(false);
        mscore += PoleTools::GetTargetGrade(info.type);
        Explode(target, kFragments);
        Log::Error("当前击碎靶子为：{}", EnumName(info.type));
    }
    // Runs for a blow that breaks and for one that does not.
    PoleTools::GetAudioPlay(info.type);
    Effect(PoleTools::GetParticlePlay(info.type), point);
}

// A target stops the bullet even when power is left over. What the target does on breaking comes
// before End, which sends out the score added by the settling step.
void BulletScript::HitTarget(GameObject& target, Vec3 point) {
    auto& info = Above<TargetInfo>(target);
    Log::Error("Power=={}", Power);
    Log::Error("tempTarget=={}", info.targetHP);
    const bool broken = Spend(info.targetHP);
    Log::Error("{}", broken ? "SetTargetHP" : "SetTargetPower.");
    SettleTarget(target, info, LineOf(target), point);
    if (broken) {
        Log::Error("{}{}", target.name(), target.activeSelf());
        Log::Error("mscore：————————————————————————————{}{}", EnumName(info.type), mscore);
        // Only a direct hit sets off a drum. One broken by a blast does not blast in turn, so
        // explosions don't chain.
        if (info.type == ETargetType::汽油桶) OverlapExplode(target, kDrumSplash);
        Release(info.type, point);
    }
    End();
    LogTargetCount();
}

// Sparks or dust show on each blow to iron or cement, while a wooden board shows its effect only
// when it breaks.
void BulletScript::SettleShield(GameObject& shield, const DamBoardInfo& info, int line, Vec3 point) {
    const EParticleType effect = PoleTools::GetParticlePlay(info.type);
    const bool broken = info.boardHP < 1;
    if (broken) {
        CountBroken(line);
        Explode(shield, kFragments);
    }
    if (broken || effect == EParticleType::水泥 || effect == EParticleType::铁板) Effect(effect, point);
    PoleTools::GetAudioPlay(info.type, broken);
    Log::Info("集中挡板声音{}", EnumName(info.type));
}

// Power 3 against 8 points leaves 5 points and the power at 3, so the bullet is not ended here.
// Power 5 against 4 breaks the shield and flies on with 1, while 4 against 4 breaks it and ends
// the bullet.
void BulletScript::HitShield(GameObject& shield, Vec3 point) {
    Log::Info("击中挡板");
    auto& info = Above<DamBoardInfo>(shield);
    // A shield that holds takes no power.
    if (Power < info.boardHP)
        info.boardHP -= Power;
    else
        Spend(info.boardHP);
    SettleShield(shield, info, LineOf(shield), point);
    if (Power < 1) End();
}

// Unlike a shield, a plate that holds uses up the power: 3 against 5 leaves 2 points and ends the
// bullet. The effect of a break is borrowed from the fog box and the sound from the mailbox.
void BulletScript::HitBaseBoard(GameObject& board, Vec3 point) {
    Log::Info("111");
    const bool broken = Spend(board.Need<BoardInfo>().boardHP);
    if (broken) Explode(board, kFragments);
    Effect(broken ? PoleTools::GetParticlePlay(ETargetType::迷雾箱子) : EParticleType::铁板, point);
    PoleTools::GetAudioPlay(ETargetType::信箱);
    if (broken) OverlapExplode(board, kBoardSplash);
    if (Power < 1) End();
}

void BulletScript::SettleEgg(EasterEggsInfo& egg) {
    // An egg that survives only reacts. Otherwise the points are set to 0 before Broken runs,
    // since a blast can leave them negative, as in 2 - 5 = -3.
    if (egg.Hp > 0) return egg.OnHit();
    egg.Hp = 0;
    egg.Broken();
    mscore += egg.grade;
}

// Costs power but does not end the bullet.
void BulletScript::HitEgg(GameObject& egg, Vec3) {
    auto& info = Above<EasterEggsInfo>(egg);
    Spend(info.Hp);
    SettleEgg(info);
}

// The dust rises from the bullet's own position, not from the contact point.
void BulletScript::HitFloor(GameObject&, Vec3) {
    Sound(AudioType::击中水泥);
    ParticleManager::Instance().PlayParticle(EParticleType::水泥, object().position(), Euler(-90, 0, 0));
    End();
}

// A breakable piece comes off whatever the state of the line. The support itself loses hit points
// only after its line is cleared.
void BulletScript::HitPole(GameObject& pole, Vec3 point) {
    if (auto* breakable = pole.Get<BreakScript>()) {
        breakable->Explode(pole, kFragments);
        SlowPhysics();
    }
    auto* support = pole.GetInParent<PoleControl>();
    // The order of the tests matters: Spend runs only when there is a support and its line is
    // cleared, so power and hit points stay untouched in the other cases.
    if (support && !LineCleared(*support)) {
        Sound(AudioType::击中木制物体);
    } else if (!support || !Spend(support->hp)) {
        Sound(AudioType::子弹击中杆子);
    } else {
        ShatterParts(support->allExplodable);
        support->object().SetActive(false);
        const bool wooden = support->audioType == AudioType::击中木制物体;
        Sound(wooden ? AudioType::击中木制物体 : AudioType::子弹击中杆子);
        if (!wooden) Sound(AudioType::击中金属片);
    }
    Effect(EParticleType::铁板, point);
    End();
}

void BulletScript::HitPedestal(GameObject& pedestal, Vec3 point) {
    const auto* support = pedestal.GetInParent<PoleControl>();
    // With the line cleared, one hit brings down the parts of the support, whatever hit points the
    // pedestal has.
    if (support && LineCleared(*support)) {
        ShatterParts(support->allExplodable);
        return End();
    }
    if (support) {
        int& hitPoints = pedestal.Need<PedestalInfo>().HP;
        // Clamped at 0 so that the test below catches overkill: 2 points hit with power 5 give 0,
        // not -3. Power itself is not reduced, as the bullet ends here anyway.
        hitPoints = std::max(0, hitPoints - Power);
        if (hitPoints == 0) {
            if (auto* breakable = pedestal.Get<BreakScript>()) breakable->Explode(pedestal, kFragments);
            SlowPhysics();
        }
    }
    const AudioType material = pedestal.tag() == "iron" ? AudioType::击中铁质物体 : AudioType::石头;
    Sound(support ? material : AudioType::子弹击中杆子);
    Effect(EParticleType::铁板, point);
    End();
}

// Ends the bullet first, so it is gone even when no victim is found above the part.
void BulletScript::HitAnimal(GameObject& animal, Vec3 point) {
    End();
    auto* victim = animal.GetInParent<DieBoolController>();
    Log::Info("ROC{}", victim ? victim->name() : "");
    if (!victim) return;
    Log::Info("动物+++++++++++++++++++");
    victim->DieBoolSize(point);
}

// Breaks caused by the blast are counted on the line of the thing that exploded, not on the line
// of the thing reached.
void BulletScript::OverlapExplode(const GameObject& go, float radius) {
    const int line = LineOf(go);
    // A thing with several colliders is gone after its first.
    for (const Collider* reached : Physics::OverlapSphere(go.position(), radius, layer))
        if (reached->running()) Splash(reached->object(), line);
}

// Leaves the bullet's power alone. An iron plate with 8 points holds with 3, a wooden board with 2
// falls to -3 and breaks. Things with other tags are unharmed.
void BulletScript::Splash(GameObject& reached, int line) {
    const Vec3 point = reached.position();
    if (reached.tag() == "Trophy") {
        BreakTrophy(reached, line, point);
    } else if (reached.tag() == "Target") {
        auto& info = Above<TargetInfo>(reached);
        info.targetHP -= kSplashDamage;
        SettleTarget(reached, info, line, point);
        // A blast has no contact point, so the contents come out at the holder's position.
        if (info.targetHP < 1) Release(info.type, info.object().position());
        LogTargetCount();
    } else if (reached.tag() == "DamBoard") {
        auto& info = Above<DamBoardInfo>(reached);
        info.boardHP -= kSplashDamage;
        SettleShield(reached, info, line, point);
    } else if (reached.tag() == "EasterEggs") {
        Log::Info("彩蛋");
        auto& egg = Above<EasterEggsInfo>(reached);
        egg.Hp -= kSplashDamage;
        SettleEgg(egg);
    }
}

}  // namespace corvenly
