/*
 * Builds things that hang, swings with a seat and a board on a chain, along with the stands that
 * carry them, and registers them as templates. A swing or board takes its origin as the point it
 * hangs from, so a stand just places that origin. The gallows and the carriage prepare a pole
 * bounded by two markers, while the mast and the roundabout build their hanging points at once and
 * enter them in the support's dotList. Movers sit on parent objects and carry along what is added
 * under them.
 */
#include "content/supports/SupportKit.h"
#include "content/supports/Supports.h"
#include "targetmode/supports/DanglingSupports.h"
#include "targetmode/supports/FourPointSupports.h"

namespace corvenly {
namespace {

using namespace parts;

constexpr float kSeatDrop = 1.25f;  ///< from a hanging point down to the seat of its swing
constexpr float kBoardDrop = 0.42f;
constexpr float kBeamHeight = 2.8f;

/// A swing that hangs from its origin: a cord, a little roof, and two cords down to the seat.
MeshPtr SwingMesh(const char* key, Color color) {
    // A key has to stand for one colour, which is why the two callers below bring a key of their
    // own.
    return MeshOnce(key, [&](MeshBuilder& b) {
        b.Torus(0.08f, 0.02f, kGold, 6, 3).Along(kRight);
        b.Rod({0, -0.08f, 0}, {0, -0.3f, 0}, 0.014f, kCream, 3);
        b.Cone(0.43f, 0.18f, color, 8).Sectors(8, {color, kCream}).Scale(1, 1, 0.6f).At(0, -0.34f, 0).Flat();
        b.Rod({0.39f, -0.43f, 0}, {0.36f, -kSeatDrop - 0.03f, 0}, 0.012f, kGold, 3).MirrorX();
    });
}

/// Child 0 is the swing and child 1 its seat, which holds the slot.
GameObject& BuildRig(GameObject& rig, MeshPtr swing) {
    Rock(rig, eAxis::z, 9, 2.6f);
    // This must stay ahead of the seat, as the order of the two calls gives the child indices.
    Trim(rig, "swing", std::move(swing));
    Slot(rig.AddChild("seat", -kUp * kSeatDrop), {}, 1, true, "吊挂底板");
    return rig;
}

MeshPtr RedSwing() {
    return SwingMesh("red swing", kRed);
}

MeshPtr TealSwing() {
    return SwingMesh("teal swing", kTeal);
}

// A shield on a chain, hung from the origin. It is a template of its own and also the hidden board
// of a hanging point.
void BuildHangingBoard(GameObject& root) {
    Trim(root, "chain", MeshOnce([](MeshBuilder& b) {
             b.Torus(0.08f, 0.02f, kSteel, 6, 3).Along(kRight);
             b.Rod({0, -0.08f, 0}, {0, -kBoardDrop - 0.03f, 0}, 0.018f, kSteel, 4);
         }));
    GameObject& shield = root.AddChild("shield", -kUp * kBoardDrop);
    shield.SetLocalScale(0.8f);
    MakeShield(shield, true);
}

/// A lit beam, centred on its position.
void Beam(GameObject& parent, Vec3 position, float halfLength, Color color) {
    const MeshPtr mesh = MeshOnce(fmt::format("beam {} {}", halfLength, color.r), [&](MeshBuilder& b) {
        b.BevelBox({2 * halfLength, 0.2f, 0.16f}, 0.04f, color).Gloss(0.5f);
        // The row stops 0.25 short of both ends. A half length of 2.4 asks for int(2.4 * 5) = 12
        // bulbs.
        Bulbs(b, {0.25f - halfLength, 0, 0.085f}, {halfLength - 0.25f, 0, 0.085f}, int(halfLength * 5));
    });
    Solid(parent, "beam", mesh, position);
}

/// Two posts and a beam across the whole line.
void Gantry(GameObject& root, Color posts, Color beam) {
    for (float x : {-2.38f, 2.38f}) {
        Base(root, {x, 0, -0.45f}, 0.22f, beam);
        Pole(root, {x, 0.2f, -0.45f}, {x, kBeamHeight, -0.45f}, posts, 0.07f);
        Pole(root, {x, kBeamHeight, -0.45f}, {x, kBeamHeight, 0}, kGold, 0.06f, false);
        Hub(root, {x, kBeamHeight, 0.08f}, 0.19f, posts);
        Pedestal(root, {x * 0.98f, 0, 0});
    }
    Beam(root, {0, kBeamHeight, 0}, 2.4f, beam);
}

/// A brass bar that hangs `drop` below the object's origin.
void Bar(GameObject& parent, float halfLength, float drop) {
    const MeshPtr mesh = MeshOnce(fmt::format("bar {} {}", halfLength, drop), [&](MeshBuilder& b) {
        b.Rod({-halfLength, -drop, 0}, {halfLength, -drop, 0}, 0.04f, kGold).Gloss();
        b.Sphere(0.075f, kRed, 6).At(halfLength, -drop, 0).MirrorX().Gloss();
        // The hangers are fixed at x = 1 and -1, so the bar must reach further than that: the
        // callers give half lengths of 1.785 and 1.645.
        b.Rod({1, -drop, 0}, {1, 0, 0}, 0.03f, kSteel, 4).MirrorX();
    });
    // The box covers the bar but leaves out its end balls and hangers. For a drop of 0.3 it spans
    // y from -0.34 to -0.26.
    Solid(parent, "bar", mesh, {}, {{{-halfLength, -drop - 0.04f, -0.04f}, {halfLength, 0.04f - drop, 0.04f}}});
}

/// Makes the first and the last child of a pole, between which its hanging points go. The first carries the bar.
void Markers(GameObject& pole, float halfSpan, float drop) {
    // The pole must have no children yet, or start would not be the first.
    GameObject& start = pole.AddChild("start", {-halfSpan, -drop, 0});
    // The offset undoes that of start and puts the middle back at the pole's origin: -2.55 + 2.55
    // = 0. Kept under start, the bar takes no place among the pole's own children.
    Bar(start.AddChild("middle", {halfSpan, drop, 0}), halfSpan * 0.7f, drop);
    pole.AddChild("end", {halfSpan, -drop, 0});
}

GameObject& SlidingBar(GameObject& parent, float reach) {
    GameObject& bar = parent.AddChild("圆形柱子", kUp * kBeamHeight);
    Glide(bar, eAxis::x, reach, 5);
    return bar;
}

void BuildGallows(GameObject& root) {
    root.Add<DanglingPoleControl>();
    Gantry(root, kRed, kBlue);
    Markers(SlidingBar(root, 0.38f), 2.55f, 0.3f);
}

void BuildSwingingGallows(GameObject& root) {
    root.Add<SwingDanglingPoleControl>();
    Gantry(root, kPurple, kOrange);
    // The rock is on a child of the gliding bar, so the two motions add up. The markers go one
    // level deeper, on an object without children.
    GameObject& swing = SlidingBar(root, 0.38f).AddChild("前后摇摆");
    Rock(swing, eAxis::x, 14, 3.2f);
    Markers(swing.AddChild("上下移动"), 2.55f, 0.5f);
}

void BuildCarriage(GameObject& root) {
    constexpr float kReach = 0.42f, kPeriod = 5;
    auto& support = root.Add<DanglingMovePoleControl>();
    Shuttle(root, eAxis::x, kReach, kPeriod).etype = EMoveType::Car;
    // A cycle covers the reach four times, so the mean speed passed on is 4 * 0.42 / 5 = 0.336.
    Chassis(root, "carriage", {0, 0, -0.55f}, 2.6f, kGreen, support.luntaiList, 4 * kReach / kPeriod);
    for (float x : {-0.95f, 0.95f}) {
        Pole(root, {x, kChassisHeight, -0.55f}, {x, kBeamHeight, -0.55f}, kGreen);
        Pole(root, {x, kBeamHeight, -0.6f}, {x, kBeamHeight, 0}, kGold, 0.06f, false);
    }
    Beam(root, {0, kBeamHeight, 0}, 1.8f, kRed);
    Markers(SlidingBar(root, 0.22f), 2.35f, 0.3f);
}

GameObject& HangingPoint(FourPointSupport& support, GameObject& parent, Vec3 position, MeshPtr swing) {
    // The number is taken before the point enters the list, so the first is "dot1".
    GameObject& point = parent.AddChild(fmt::format("dot{}", support.dotList.size() + 1), position);
    BuildRig(point.AddChild("rig"), std::move(swing));
    GameObject& board = point.AddChild("board");
    board.SetActive(false);
    BuildHangingBoard(board);
    support.dotList.push_back(point);
    return point;
}

/// A mast with four curled arms, which slides along a rail.
void BuildMast(GameObject& root) {
    static constexpr float kBack = -0.5f;
    // Static, so that the lambda for the arms can read them without a capture.
    static const std::array<Vec3, 2> kTips{{{0.52f, 2.7f, 0}, {1.5f, 2.0f, 0}}};
    auto& support = root.Add<OneDanglingPoleControl>();
    Pole(root, {-1.1f, 0.05f, kBack}, {1.1f, 0.05f, kBack}, kNavy);
    GameObject& mast = root.AddChild("mast");
    support.mainPoleM = Glide(mast, eAxis::x, 0.5f, 5.5f);
    support.pole = mast.Add<Rigidbody>();
    // Kinematic and free of gravity, the body follows the glide and is neither dropped nor pushed
    // by physics.
    support.pole->isKinematic = true;
    support.pole->useGravity = false;
    Base(mast, {0, 0.05f, kBack}, 0.42f, kOrange);
    Pole(mast, {0, 0.3f, kBack}, {0, 2.75f, kBack}, kTeal, 0.08f);
    Hub(mast, {0, 2.78f, kBack + 0.1f}, 0.2f, kOrange);
    Trim(mast, "arms", MeshOnce([](MeshBuilder& b) {
             for (Vec3 tip : kTips) {
                 // An arm leaves the mast below its tip, rises over it and curls down. For the tip
                 // at 2.7 the shoulder is at 1.96, the crest at 2.9 and the end at 2.76.
                 const Vec3 shoulder{0, tip.y * 0.8f - 0.2f, kBack}, crest{tip.x * 0.7f, tip.y + 0.2f, kBack * 0.8f};
                 b.Tube(CurvePath({shoulder, crest, tip + kUp * 0.06f}, 4), 0.04f, kOrange, 5).MirrorX().Gloss();
             }
         }));
    for (Vec3 tip : kTips)
        for (float side : {1.0f, -1.0f}) HangingPoint(support, mast, {side * tip.x, tip.y, 0}, TealSwing());
}

/// A merry-go-round. Its places hang high and low in turn, so that none hides another while it stands still.
void BuildRoundabout(GameObject& root) {
    static constexpr float kRoof = 2.62f, kHigh = 2.7f, kLow = 1.72f, kSide = 0.52f;
    auto& support = root.Add<DanglingRotatePoleControl>();
    Base(root, {}, 0.7f, kPurple);
    GameObject& top = root.AddChild("roundabout");
    support.mainPoleR = Spin(top, eAxis::y, 26);
    Pole(top, kUp * 0.25f, kUp * kRoof, kPurple);
    Solid(top, "roof", MeshOnce([](MeshBuilder& b) {
              b.Lathe({{1.08f, 0}, {1.08f, 0.12f}, {0.45f, 0.22f}, {0, 0.38f}}, kPurple, 12)
                  .Sectors(12, {kPurple, kCream})
                  .Flat();
          }),
          kUp * kRoof);
    Trim(top, "cords", MeshOnce([](MeshBuilder& b) {
             // The cords serve the two low places, which lie opposite each other, so two copies
             // around the axis meet both. The high places at 2.7 are level with the roof and have
             // none.
             b.Rod({kSide, kLow, kSide}, {kSide * 1.9f, kRoof, kSide * 0.6f}, 0.014f, kCream, 3).Around(2);
             b.Rod({kSide, kLow, kSide}, {0, kLow + 0.12f, 0}, 0.03f, kGold, 4).Around(2);
         }));
    for (Vec3 place : {Vec3(kSide, kLow, kSide), Vec3(-kSide, kHigh, kSide), Vec3(-kSide, kLow, -kSide),
                       Vec3(kSide, kHigh, -kSide)}) {
        GameObject& point = HangingPoint(support, top, place, RedSwing());
        // Scaling the point shrinks swing and board together but leaves its place in the ring.
        point.SetLocalScale(0.88f);
        KeepLevel(point);
    }
}

}  // namespace

void RegisterDanglingSupports() {
    RegisterTemplate(ModelPath("悬挂靶子"),
                     [](GameObject& root) { Shuttle(BuildRig(root, RedSwing()), eAxis::x, 0.15f, 3); });
    RegisterTemplate(ModelPath("悬挂靶子2"), [](GameObject& root) { BuildRig(root, TealSwing()); });
    RegisterTemplate(ModelPath("悬挂挡板"), BuildHangingBoard);
    RegisterTemplate(ModelPath("支架"), BuildGallows);
    RegisterTemplate(ModelPath("前后摇摆支架"), BuildSwingingGallows);
    RegisterTemplate(ModelPath("移动支架"), BuildCarriage);
    RegisterTemplate(ModelPath("直立支架"), BuildMast);
    RegisterTemplate(ModelPath("旋转吊挂支架"), BuildRoundabout);
}

}  // namespace corvenly
