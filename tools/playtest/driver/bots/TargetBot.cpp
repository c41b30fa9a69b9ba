#include "driver/bots/TargetBot.h"

#include "content/weapons/Bullets.h"
#include "core/state/GameManager.h"
#include "driver/Driver.h"
#include "engine/physics3d/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "targetmode/levels/TargetManager.h"
#include "targetmode/supports/CastSupports.h"
#include "targetmode/supports/PoleTools.h"
#include "targetmode/supports/SupportInfo.h"
#include "targetmode/weapons/CameraControl.h"
#include "targetmode/weapons/WeaponScript.h"

namespace corvenly {
namespace {

constexpr double kLongestBattle = 600;  ///< seconds
/// After this many seconds without a clear shot it shoots at what is in the way.
constexpr double kPatience = 8;
constexpr float kFastestDrag = 30;  ///< pixels a frame
constexpr float kMargin = 0.04f;    ///< a sure shot would also hit from this far to any side
constexpr float kTrophyWorth = 100;
constexpr float kSupplyWorth = 7;
const Vec2 kRestingPlace{kScreenWidth / 2, kScreenHeight / 2};

GameManager& game() {
    return GameManager::Instance();
}

float Worth(const Collider& collider) {
    if (collider.tag() == "Trophy") return kTrophyWorth;
    if (collider.tag() != "Target") return 0;
    const ETargetType kind = collider.object().GetInParent<TargetInfo>()->type;
    return kind == ETargetType::子弹补给 ? kSupplyWorth : float(PoleTools::GetTargetGrade(kind));
}

/// What is still worth a shot, the best first.
std::vector<Collider*> Prizes() {
    std::vector<Collider*> prizes;
    for (const Ref<GameObject>& anchor : TargetManager::Instance().polePosList)
        for (Collider* collider : anchor->GetAllInChildren<Collider>())
            if (collider->running() && Worth(*collider) > 0) prizes.push_back(collider);
    std::ranges::stable_sort(prizes, std::greater{}, [](const Collider* prize) { return Worth(*prize); });
    return prizes;
}

/// A point of a target, in the target's own space so that it moves along.
struct Mark {
    Ref<Collider> target;
    Vec3 local{0};

    bool standing() const { return target && target->running(); }
    Vec3 point() const { return target->object().TransformPoint(local); }
    /// It flies on while a bullet does.
    bool thrown() const { return target->object().GetInParent<ThrowerControl>() != nullptr; }
};

class TargetBot {
public:
    explicit TargetBot(Driver& driver) : driver_(driver) {}

    void Play() {
        const double deadline = Time::unscaledNow() + kLongestBattle;
        while (game().gameState == GameState::Battle && Time::unscaledNow() < deadline) Step(deadline);
    }

    /// A shot, or a frame of waiting for the gun.
    void Step(double deadline) { CanShoot() ? Shoot(deadline) : driver_.Frames(); }

private:
    static bool CanShoot() {
        return game().gameState == GameState::Battle && game().gunObj && game().gunObj->activeInHierarchy() &&
               !game().CantMoveScreen && game().BulletNumber() > 0 && !Won();
    }
    /// The bar only has to catch up.
    static bool Won() {
        if (game().NowScore() < game().LevelScore) return false;
        const std::vector<Collider*> prizes = Prizes();
        return prizes.empty() || prizes.front()->tag() != "Trophy";
    }
    static const GameObject& eye() { return game().script_nowWeapon->gunCamera->object(); }

    /// The rays about the line from the eye to `point` all meet the target first.
    static bool Clear(const Collider& target, Vec3 point) {
        for (const Vec3 side : {kUp, -kUp, kRight, -kRight}) {
            const Vec3 origin = eye().position() + side * kMargin;
            const auto hit = Physics::Raycast(origin, Normalized(point - eye().position()), 100);
            if (!hit || hit->collider != &target) return false;
        }
        return true;
    }

    /// The middle of the target, or else a part of it that shows past a board.
    static std::optional<Mark> ClearMark(Collider& target) {
        const Collider::Form form = target.FormAt(Vec3(1));
        const Vec3 reach = (form.halfSize + form.radius) * 0.6f;
        for (const Vec3 side : {Vec3(0), kUp, kRight, -kRight, -kUp}) {
            const Mark mark{target, target.center + side * reach};
            if (Clear(target, mark.point())) return mark;
        }
        return {};
    }

    /// Keeps to its mark while that can be seen; out of patience, it takes the best target whatever hides it.
    void ChooseMark(bool impatient) {
        if (mark_.standing() && Clear(*mark_.target, mark_.point())) return;
        const std::vector<Collider*> prizes = Prizes();
        for (Collider* prize : prizes)
            if (const std::optional<Mark> mark = ClearMark(*prize)) return Follow(*mark);
        if (prizes.empty()) return Follow({});
        if (!mark_.standing() || (impatient && mark_.target.get() != prizes.front()))
            Follow({prizes.front(), prizes.front()->center});
    }

    void Follow(Mark mark) {
        mark_ = mark;
        if (mark_.standing()) lastSeen_ = mark_.point();
    }

    /// The drag, in pixels, that would put the reticle on a point.
    static Vec2 DragTo(Vec3 point) {
        const Vec3 wanted = EulerAngles(LookRotation(point - eye().position()));
        const Vec3 now = eye().eulerAngles();
        return Vec2(DeltaAngle(now.y, wanted.y), DeltaAngle(wanted.x, now.x)) / game().cameraControl->degreesPerPixel();
    }

    /// Where the mark will be when a shot fired now gets there. Call it once a frame.
    Vec3 Lead() {
        const Vec3 point = mark_.point();
        const Vec3 step = point - std::exchange(lastSeen_, point);
        const Vec3 bend = step - std::exchange(lastStep_, step);
        // Any target moves on for about two frames before a bullet holds it still.
        float frames = 2;
        if (!mark_.thrown()) return point + step * frames;
        const float speed = BulletSpeed(game().script_nowWeapon->weaponType);
        frames += glm::distance(eye().position(), point) / speed / Driver::kFrame;
        return point + step * frames + bend * (frames * frames / 2);
    }

    /// Holds, follows a mark, and releases.
    void Shoot(double deadline) {
        const double start = Time::unscaledNow();
        Vec2 pointer = kRestingPlace;
        driver_.Down(pointer);
        Follow({});
        while (CanShoot() && Time::unscaledNow() < deadline) {
            const double waited = Time::unscaledNow() - start;
            const bool impatient = waited > kPatience;
            ChooseMark(impatient);
            Vec2 drag(0);
            bool sure = false;
            if (mark_.standing()) {
                const Vec3 point = mark_.point();
                const Vec3 lead = Lead();
                drag = DragTo(lead);
                const Vec3 aimedAt = eye().position() + eye().forward() * glm::distance(eye().position(), point);
                const bool onMark = glm::distance(aimedAt, lead) < 0.12f;
                const bool clear = Clear(*mark_.target, point) && (mark_.thrown() || Clear(*mark_.target, aimedAt));
                sure = onMark && (impatient || clear);
            }
            if (game().script_nowWeapon->fullyAimed() && (sure || waited > 2 * kPatience)) break;
            pointer += glm::clamp(drag, -kFastestDrag, kFastestDrag);
            driver_.Move(pointer);
        }
        driver_.Up();
        driver_.Frames(2);
    }

    Driver& driver_;
    Mark mark_;
    Vec3 lastSeen_{0};
    Vec3 lastStep_{0};  ///< the mark's move in the frame before
};

}  // namespace

void PlayTargetBattle(Driver& driver) {
    TargetBot(driver).Play();
}

void TakeAimedShot(Driver& driver, double deadline) {
    TargetBot(driver).Step(deadline);
}

}  // namespace corvenly
