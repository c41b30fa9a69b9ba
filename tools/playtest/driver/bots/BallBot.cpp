/*
 * Plays a ball level by firing along the straight line that promises the most. While the level
 * runs, each round declines the offer or fires if it can, then gives the pile time to slow down.
 * For a shot, the field is flattened into a list of discs, a line is traced through them at each
 * whole degree, and the landing is scored by the stones around it. Landings point into that list,
 * so it must stay unchanged until the scoring is done.
 */
#include "driver/bots/BallBot.h"

#include "ballmode/field/SpwanLittleBoll_2D.h"
#include "ballmode/pieces/ChecklittlebollHit.h"
#include "content/arena/Arena.h"
#include "core/state/GameManager.h"
#include "driver/Driver.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/scene/Time.h"

namespace corvenly {
namespace {

using Field = SpwanLittleBoll_2D;

constexpr const char* kDeclineOffer = "closeStartADPanelButton";
constexpr float kPatience = 400;
constexpr int kWidestAim = 50;       ///< degrees to either side
constexpr float kTapDistance = 800;  ///< from the top of the screen, well clear of the HUD
constexpr float kCalmSpeed = 1.2f;
constexpr int kFewShots = 5;
// Positions on the field are in world units, so the arena's canvas sizes are converted once here.
constexpr float kHalfWidth = arena::kHalfWidth / Canvas::kUnitsPerWorldUnit;
constexpr float kFloor = arena::kFloor / Canvas::kUnitsPerWorldUnit;

/// Something on the field, taken for a disc.
struct Disc {
    Vec2 centre;
    float radius;
    BollEnum kind;
    bool isStone = false;
};

std::vector<Disc> Survey(const Field& field) {
    std::vector<Disc> discs;
    for (const PieceList* list :
         {&field.allExitStoneDic, &field.allExitxiaoqiuDic, &field.allExitZHAYAODic, &field.allExitYAOJIANGJI})
        for (const Ref<GameObject>& piece : *list)
            discs.push_back({piece->position(), piece->Need<Collider2D>().size.x / 2,
                             piece->Need<ChecklittlebollHit>().myType, piece->tag() == arenatag::kStone});
    for (const Ref<GameObject>& plank : field.zhalan) {
        // Three discs stand in for a plank. With a half length of 1 they sit at -0.7, 0 and 0.7,
        // which leaves gaps of only 0.04 between them, too narrow for a ball.
        const float halfLength = plank->Need<Collider2D>().size.x / 2;
        for (const float along : {-0.7f, 0.0f, 0.7f})
            discs.push_back({plank->TransformPoint({along * halfLength, 0, 0}), 0.33f, BollEnum::NONE});
    }
    return discs;
}

/// Where a shot first touches something; `hit` is null at a wall or the floor.
struct Landing {
    Vec2 point;
    const Disc* hit;
};

Landing Trace(Vec2 muzzle, Vec2 heading, float radius, const std::vector<Disc>& discs) {
    // The heading must have length 1 and point downwards, so that both differences are negative
    // and the distance comes out positive. The wall distance below takes the muzzle to be midway
    // between the walls.
    float nearest = (kFloor + radius - muzzle.y) / heading.y;
    if (heading.x != 0) nearest = std::min(nearest, (kHalfWidth - radius) / std::abs(heading.x));
    const Disc* hit = nullptr;
    for (const Disc& disc : discs) {
        const float along = glm::dot(disc.centre - muzzle, heading);
        const float aside = glm::distance(muzzle + heading * along, disc.centre);
        const float touch = radius + disc.radius;
        if (along <= 0 || aside >= touch) continue;
        // Steps back from the closest approach to the first contact. With touch 0.8, aside 0.48
        // and along 5, the step is 0.64 and the ball stops at 4.36.
        const float distance = along - std::sqrt(touch * touch - aside * aside);
        if (distance >= nearest) continue;
        nearest = distance;
        hit = &disc;
    }
    return {muzzle + heading * nearest, hit};
}

/// The stones that a blast would reach, and a little for each that is only near.
float StonesAround(Vec2 point, float reach, const std::vector<Disc>& discs) {
    float worth = 0;
    for (const Disc& disc : discs) {
        if (!disc.isStone) continue;
        const float distance = glm::distance(disc.centre, point);
        // With a reach of 1.5, a stone 1 away counts 1 and one 3 away counts 0.1. A distance of
        // zero takes the first branch, so it never divides.
        worth += distance < reach ? 1 : 0.2f * reach / distance;
    }
    return worth;
}

float Worth(const Landing& landing, const Disc& shot, const std::vector<Disc>& discs) {
    const float reach = shot.radius * 2 + 0.2f * float(int(shot.kind) + 1);
    // A direct merge with two stones in reach is worth 7, while landing beside the same two is
    // worth 2, or 2.7 near a twin.
    if (landing.hit && landing.hit->kind == shot.kind) return 1 + 3 * StonesAround(landing.hit->centre, reach, discs);
    // A ball that comes down beside its twin often rolls into it.
    const bool nearTwin = std::ranges::any_of(discs, [&](const Disc& disc) {
        return disc.kind == shot.kind && glm::distance(disc.centre, landing.point) < shot.radius * 2 + 0.7f;
    });
    return StonesAround(landing.point, reach, discs) + (nearTwin ? 0.7f : 0);
}

Vec2 Heading(int degrees) {
    return {std::sin(float(degrees) * kDegToRad), -std::cos(float(degrees) * kDegToRad)};
}

Vec2 ChooseTap(const Field& field) {
    const Ref<GameObject>& loaded = field.isFasheSHIZIXING ? field.boll1 : field.boll2;
    const Disc shot{field.spwanpoint->position(), loaded->Need<Collider2D>().size.x / 2,
                    loaded->Need<ChecklittlebollHit>().myType};
    const std::vector<Disc> discs = Survey(field);
    const auto worth = [&](int degrees) {
        return Worth(Trace(shot.centre, Heading(degrees), shot.radius, discs), shot, discs);
    };

    int best = 0;
    float bestWorth = -1;
    for (int degrees = -kWidestAim; degrees <= kWidestAim; ++degrees) {
        // With its neighbours, since the shot drops a little on its way.
        const float sum = worth(degrees - 1) + worth(degrees) + worth(degrees + 1);
        // Worth is never negative, so the first angle always beats the initial -1. Equal sums keep
        // the earlier angle, the one further left.
        if (sum <= bestWorth) continue;
        bestWorth = sum;
        best = degrees;
    }
    // Screen y grows upwards here. At 50 degrees the tap lands about 613 to the side of the middle
    // and 514 below the top.
    return Vec2(kScreenWidth / 2, kScreenHeight) + Heading(best) * kTapDistance;
}

bool Calm(const Field& field) {
    return std::ranges::all_of(field.allExitxiaoqiuDic, [](const Ref<GameObject>& ball) {
        return glm::length(ball->Need<Rigidbody2D>().velocity()) < kCalmSpeed;
    });
}

}  // namespace

void PlayBallLevel(Driver& driver) {
    const Field& field = Field::Instance();
    const GameManager& game = GameManager::Instance();
    const auto canFire = [&] {
        // From five shots down, it holds fire for as long as this list has a piece in it.
        const bool waitsForBomb = game.BulletNumber() <= kFewShots && !field.allExitZHAYAODic.empty();
        return game.gameState == GameState::Battle && field.gamestart && game.BulletNumber() > 0 && !waitsForBomb;
    };

    const double end = Time::unscaledNow() + kPatience;
    while (!driver.resultShown() && game.gameState != GameState::Success && Time::unscaledNow() < end) {
        if (!field.gamestart && driver.CanTap(kDeclineOffer))
            driver.Tap(kDeclineOffer);
        else if (canFire())
            driver.Tap(ChooseTap(field));
        // Asked right after the tap, Calm could answer before the shot has stirred anything. The
        // limit on the second wait keeps a restless pile from stopping play.
        driver.Wait(0.5f);
        driver.WaitUntil([&] { return Calm(field); }, 1.5f);
    }
}

}  // namespace corvenly
