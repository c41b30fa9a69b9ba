/*
 * Builds the supports that throw their targets: two with mortars on carts and one with
 * trampolines. `Carriers` must run before the targets are loaded, since these hang under the carts
 * that it stores in the control. The rise and fall of a target comes from `Toss`, and only
 * `Jugglers` adds a crossing from cart to cart. The movers go into the control's two lists, three
 * in the first and four in the second.
 */
#include "content/supports/MachineKit.h"
#include "content/supports/Supports.h"
#include "targetmode/supports/CarSupports.h"
#include "targetmode/supports/CastSupports.h"
#include "targetmode/supports/SupportInfo.h"

namespace corvenly {
namespace {

using namespace parts;

// Taken from `MoveY`, so that a target's rise and fall lasts just as long as its crossing.
constexpr float kFlight = MoveY::kCrossingTime;
constexpr float kLaunchY = 0.62f;

/// Makes an object rise and come down again in one flight.
PoleMove& Toss(GameObject& thrown) {
    // Up and down is only half of the mover's cycle, hence a period of two flights.
    PoleMove& mover = Drive(thrown, eAxis::y, 1.6f, 2 * kFlight);
    mover.reverseDirection = true;
    return mover;
}

/// A circus mortar that leans towards +x by `lean` degrees.
void Mortar(GameObject& parent, Color color, float lean) {
    // The key tells just red from the rest: any other colour shares the blue mortar's mesh, so a
    // third colour needs a key of its own.
    MeshPtr mesh = MeshOnce(color == kRed ? "red mortar" : "blue mortar", [&](MeshBuilder& b) {
        b.Lathe({{0, -0.26f}, {0.24f, -0.2f}, {0.33f, 0}, {0.36f, 0.42f}}, color, 12)
            .Band(0.16f, 0.26f, kCream)
            .Gloss();
        b.Torus(0.37f, 0.06f, kGold, 12, 4).Gloss().At(0, 0.42f, 0);
        b.Disc(0.33f, kNavy, 12).Turn(-90, 0, 0).At(0, 0.425f, 0);
        Star(b, 0.13f).At(0, 0.02f, 0.34f);
    });
    // A positive turn about z tips the top towards -x, hence the minus.
    Solid(parent, "Mortar", mesh, {0, kLaunchY, 0}).SetLocalEulerAngles({0, 0, -lean});
}

/// The two carts with their mortars and courses. A is on the player's right.
void Carriers(GameObject& root, CarriedThrowerControl& support, float lean) {
    Track(root, kGold, 0);
    auto point = [&](const char* name, float x) -> GameObject& { return root.AddChild(name, {x, kRailTop, 0}); };
    // The points are children of the root, so they stay put while the carts move. The nearest two,
    // -1.05 and 0.6, leave 0.7 between chassis that are 0.95 long.
    support.AStart = point("AStart", -1.95f);
    support.AEnd = point("AEnd", -1.05f);
    support.BStart = point("BStart", 1.35f);
    support.BEnd1 = point("BEnd1", 2.25f);
    support.BEnd2 = point("BEnd2", 0.6f);
    for (bool isA : {true, false}) {
        GameObject& cart = point(isA ? "A" : "B", isA ? -1.65f : 1.65f);
        (isA ? support.A : support.B) = cart.Add<IntermittentMove>();
        Chassis(cart, isA ? std::string(kChassisA) : "底盘车_B", {}, 0.95f, kPurple, support.luntaiList, 0.5f);
        Mortar(cart, isA ? kRed : kBlue, isA ? lean : -lean);
    }
    support.carMoveTime = 1.2f;
    support.carPauseTime = 6;
    support.pauseNum = 2;
    support.targetMoveTime = kFlight;
}

/// Two mortars on carts that lob the targets to each other.
void Jugglers(GameObject& root) {
    auto& support = root.Add<MoveCastPoleControl>();
    Carriers(root, support, 24);
    support.targetStart = support.B->object().AddChild("生成点B", {0, kLaunchY - 0.1f, 0});
    support.targetEnd = support.A->object().AddChild("生成点A", {0, kLaunchY - 0.1f, 0});
    auto load = [](GameObject& from, float lane) -> MoveY& {
        // `MoveY` takes this outer object across while the arc inside it goes up and down, so
        // neither mover overwrites the other's position.
        GameObject& thrown = from.AddChild("Thrown");
        GameObject& arc = thrown.AddChild("Arc");
        Toss(arc).isPlay = true;
        Slot(arc, {0, 0, lane}, 1, false);
        return thrown.Add<MoveY>();
    };
    // The first set leaves from B alone. In the second, targets 0 and 2 leave from B and 1 and 3
    // from A, 0.4 apart in depth.
    for (int i = 0; i < 3; ++i) support.targetList1.push_back(load(*support.targetStart, 0));
    // The two streams pass each other in the air.
    for (int i = 0; i < 4; ++i)
        support.targetList2.push_back(i % 2 ? load(*support.targetEnd, -0.2f) : load(*support.targetStart, 0.2f));
}

/// Fills both sets with targets that go straight up, from the left and from the right in turn.
void LoadUpwards(ThrowerControl& support, GameObject& left, GameObject& right) {
    for (auto [set, count] : {std::pair{&support.targetList1, 3}, {&support.targetList2, 4}}) {
        // Even ones go left, so a set of three has two on the left and one on the right.
        for (int i = 0; i < count; ++i) {
            GameObject& thrown = (i % 2 ? right : left).AddChild(i % 2 ? "Right靶子" : "Left靶子");
            Slot(thrown, {0, 0.05f, 0}, 1, false);
            set->push_back(Toss(thrown));
        }
    }
}

void TravellingMortars(GameObject& root) {
    auto& support = root.Add<MoveVerticalCastPoleControl>();
    Carriers(root, support, 0);
    const Vec3 muzzle{0, kLaunchY, 0};
    LoadUpwards(support, support.B->object().AddChild("Left", muzzle), support.A->object().AddChild("Right", muzzle));
}

/// Two trampolines.
void Trampolines(GameObject& root) {
    auto& support = root.Add<VerticalCastPoleControl>();
    support.carMoveTime = 1.5f;
    for (auto [name, x] : {std::pair{"Left", 1.2f}, {"Right", -1.2f}}) {
        root.AddChild(name, {x, kLaunchY, 0});
        GameObject& bed = Solid(root, "Trampoline", MeshOnce([](MeshBuilder& b) {
                                    b.Frustum(0.4f, 0.55f, 0.5f, kRed, 12).Sectors(12, {kRed, kCream}).At(0, 0.25f, 0);
                                }),
                                {x, 0, 0});
        bed.SetTag("BaseBoard");
        bed.SetLayer("BaseBoard");
        bed.Add<BoardInfo>();
    }
    // With the root as both parents, just the names tell left from right. This call fills the
    // lists, so the triggers have to be added after it.
    LoadUpwards(support, root, root);
    for (const MoverList* set : {&support.targetList1, &support.targetList2})
        for (const auto& thrown : *set) thrown->object().Add<CastOnTrigger>();
}

}  // namespace

void RegisterThrowingMachines() {
    RegisterTemplate(ModelPath("移动投射支架"), Jugglers);
    RegisterTemplate(ModelPath("移动垂直投射支架"), TravellingMortars);
    RegisterTemplate(ModelPath("原地垂直投射支架"), Trampolines);
}

}  // namespace corvenly
