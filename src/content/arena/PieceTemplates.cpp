/*
 * Describes the balls, stones and bombs as constant records and turns these into templates for the
 * field. PieceOf and BombOf tie a record to a builder, BuildBody gives a piece its physics, tag
 * and common components, and ShadowOf makes the pale copy that trails it. BuildBomb goes on from
 * the body to add the fuse, blast, beams and number. The templates refer to the records and read
 * them whenever an object is built, so a record must outlive its templates.
 */
#include "ballmode/blasts/BeamBombs.h"
#include "ballmode/blasts/HebingCounter.h"
#include "ballmode/field/SpwanLittleBoll_2D.h"
#include "ballmode/hud/PlayStarFly.h"
#include "ballmode/pieces/ChecklittlebollHit.h"
#include "ballmode/pieces/Shadows.h"
#include "ballmode/pieces/StoneTYPE.h"
#include "content/arena/ArenaParts.h"
#include "engine/physics2d/Physics2D.h"

// Everything here is in world units.
namespace corvenly::arena {
namespace {

using Kind = BollEnum;
using Tier = ScaleEnum;

struct Piece {
    std::string name;
    Kind kind;
    Tier tier;
    Art art;
    // Serves the picture, the collider and the shadow alike.
    Vec2 size;
    // Gives a box as collider instead of a capsule.
    bool boxed = false;
};

// SetBalls picks from this list by index, so a new ball in the middle would shift its choices: 2
// is the blue ball, 3 the big one.
const Piece kBalls[]{{"SmallBall", Kind::QIU, Tier::SMALL, pieceart::kBalls[0], Vec2(0.78f)},
                     {"MiddleBall", Kind::FANGKUAI, Tier::MIDDLE, pieceart::kBalls[1], Vec2(1.02f)},
                     {"BlueBall", Kind::BLUE2, Tier::BLUE2, pieceart::kBalls[2], Vec2(1.26f)},
                     {"BigBall", Kind::TUDING, Tier::BIG, pieceart::kBalls[3], Vec2(1.5f)},
                     {"HugeBall", Kind::YUANTONG, Tier::HUGE, pieceart::kBalls[4], Vec2(1.78f)},
                     {"Football", Kind::FOOTBALL, Tier::FOOTBALL, pieceart::kBalls[5], Vec2(2.1f)}};
const Piece kStones[]{{"SmallStone", Kind::NONE, Tier::SMALL, pieceart::kStones[0], Vec2(0.94f)},
                      {"MiddleStone", Kind::NONE, Tier::MIDDLE, pieceart::kStones[1], Vec2(1.3f)},
                      {"BigStone", Kind::NONE, Tier::BIG, pieceart::kStones[2], Vec2(1.72f)}};
const Piece kGoldStones[]{{"SmallGold", Kind::NONE, Tier::GOLDSTONESMALL, pieceart::kGoldStones[0], Vec2(0.94f)},
                          {"MiddleGold", Kind::NONE, Tier::GOLDSTONEMIDDLE, pieceart::kGoldStones[1], Vec2(1.3f)},
                          {"BigGold", Kind::NONE, Tier::GOLDSTONEBIG, pieceart::kGoldStones[2], Vec2(1.72f)}};
const Piece kStarBall{"StarBall", Kind::NONE, Tier::XIAOQIU, pieceart::kStarBall, Vec2(0.94f)};
const Piece kBiscuit{"Biscuit", Kind::NONE, Tier::BINGGAN, pieceart::kBiscuit, Vec2(1.15f)};
const Piece kSlotMachine{"SlotMachine", Kind::YAOJIANGJI, Tier::BIG, pieceart::kSlotMachine, {1.7f, 1.77f}};

struct Bomb {
    Piece piece;
    int fuse;
    float blastRadius, pushRadius;
    // At 0 the explosion has no visible beams, and the bomb's number is set smaller.
    float beamWidth;
    float shake;
    Color glow;
};

const Bomb kCrossBomb{{"CrossBomb", Kind::SHIZIXINGZY, Tier::SHIZIXING, pieceart::kCrossBomb, {1.5f, 1.05f}, true},
                      4,
                      3.2f,
                      5,
                      0,
                      0.2f,
                      Rgb(0xffa51f)};
const Bomb kDynamite{{"Dynamite", Kind::ZHAYAO, Tier::ZHAYAO, pieceart::kDynamite, {1.95f, 1.38f}, true},
                     5,
                     4,
                     5.5f,
                     1.6f,
                     0.3f,
                     Rgb(0xff7a29)};
const Bomb kMine{{"Mine", Kind::SHUILEI, Tier::SHUILEI, pieceart::kMine, Vec2(2.1f)}, 4, 3, 0, 2.6f, 0, Rgb(0x19d9d0)};
const Bomb kNuke{
    {"Nuke", Kind::HEDAN, Tier::HEDAN, pieceart::kNuke, {2.55f, 1.74f}, true}, 3, 6, 0, 6, 0, Rgb(0xa6f01e)};

constexpr float kBeamLength = 20;

/// Keeps a number readable on a piece that rolls.
class Upright : public Component {
    // Done every frame, and late, because the number is a child of the piece and turns with it.
    void LateUpdate() override { object().SetRotation(kNoRotation); }
};

// The common base of all pieces; the star ball and the bombs call it first and add to the result.
// Gold stones, the star ball and the biscuit get a StoneTYPE but no tag, so they do not count
// among the stones that must go for a win.
void BuildBody(GameObject& root, const Piece& piece) {
    kit::Node(root).Size(piece.size.x, piece.size.y).Skin(piece.art);
    auto& body = root.Add<Rigidbody2D>();
    // Stones are the lighter, so that a shaken pile brings them up to where the merges are.
    body.mass = piece.kind == Kind::NONE ? 0.6f : 1;
    body.drag = 0.1f;
    body.angularDrag = 1.5f;
    // The cast gives both branches one type. A capsule as wide as it is high is a circle, so the
    // balls roll.
    Collider2D& collider = piece.boxed ? static_cast<Collider2D&>(root.Add<BoxCollider2D>(piece.size))
                                       : root.Add<CapsuleCollider2D>(piece.size);
    collider.friction = 0.25f;
    root.Add<ChecklittlebollHit>(piece.kind, piece.tier);
    root.Add<FollowShadow>();

    // The kind is tested before the tier: the slot machine has the tier BIG too, and by tier alone
    // would be tagged as a plain stone.
    if (piece.kind == Kind::NONE) {
        root.Add<StoneTYPE>(piece.tier);
        if (IsPlainStone(piece.tier)) root.SetTag(arenatag::kStone);
    } else if (piece.kind != Kind::YAOJIANGJI) {  // two of those would merge into nothing
        root.SetTag(arenatag::kBall);
        root.Add<HebingCounter>();
    }
}

Template PieceOf(const Piece& piece) {
    // Holds a reference to the record, not a copy, so pass constants such as those above and never
    // a temporary.
    return {piece.name, [&piece](GameObject& root) { BuildBody(root, piece); }};
}

Template ShadowOf(const Piece& piece) {
    return {piece.name + "Shadow", [&piece](GameObject& root) {
                // The piece's own picture in black at a fifth of its strength, with no body or
                // collider. It stays put until SetInit gives its FollowObj a piece.
                kit::Node(root).Size(piece.size.x, piece.size.y).Skin(piece.art).Tint(kBlack.WithAlpha(0.2f));
                root.Add<FollowObj>();
            }};
}

void BuildStarBall(GameObject& root) {
    BuildBody(root, kStarBall);
    root.Add<PlayStarFly>().flyStar = kit::Node(root).Icon("flyStar", icon::kStar, 1.1f).Hidden();
}

Ref<GameObject> BuildBeam(GameObject& root, const char* name, float degrees, const Bomb& bomb) {
    const Vec2 size{kBeamLength, bomb.beamWidth};
    // The beam is moved out by half its length, so that one end sits on the bomb. At 90 degrees
    // the middle is at (0, 10), and the beam covers 0 to 20 upwards.
    const Vec3 middle = AngleAxis(degrees, kForward) * kRight * (kBeamLength / 2);
    const kit::Node beam = AddBeam(root, name, size, bomb.glow).At(middle.x, middle.y).Tilt(degrees).Hidden();
    // As a trigger it notices what it overlaps without pushing it.
    beam.Add<BoxCollider2D>(size).isTrigger = true;
    beam.Add<ZYMiddleheck>();
    return beam;
}

template <class Fuse>
void BuildBomb(GameObject& root, const Bomb& bomb) {
    BuildBody(root, bomb.piece);
    auto& fuse = root.Add<Fuse>();
    fuse.zhadanjishi = bomb.fuse;
    fuse.exploedRidus = bomb.blastRadius;
    fuse.effectRidus = bomb.pushRadius;
    fuse.exploedShake = bomb.shake;
    fuse.exploedForce = 350;
    // Explosion takes canvas units and shrinks its root by the same factor, so a blastRadius of 4
    // is based on 4 world units again.
    fuse.baozhasankai = Explosion(bomb.piece.name + "Blast", bomb.blastRadius / kWorldPerUnit,
                                  bomb.beamWidth / kWorldPerUnit, bomb.glow);
    // Decided at compile time, so that a fuse class without these four members can use this
    // function too.
    if constexpr (std::is_base_of_v<BeamBomb, Fuse>) {
        fuse.rightCheckLength = BuildBeam(root, "rightCheckLength", 0, bomb);
        fuse.upCheckLength = BuildBeam(root, "upCheckLength", 90, bomb);
        fuse.leftCheckLength = BuildBeam(root, "leftCheckLength", 180, bomb);
        fuse.downCheckLength = BuildBeam(root, "downCheckLength", 270, bomb);
    }

    const bool nuke = bomb.piece.kind == Kind::HEDAN;  // its dial is off centre
    // Depends on the beams, not the kind: 60 for the dynamite, mine and nuke, 48 for the cross
    // bomb.
    const float fontSize = bomb.beamWidth > 0 ? 60 : 48;
    const kit::Node number = kit::Node(root).Label("timetext", "", fontSize).Size(74).Plain(kWhite);
    // The text is laid out in canvas units and scaled down, but its offset of 0.14 is in the world
    // units of the root.
    number.At(nuke ? 0.14f : 0, 0).Scale(kWorldPerUnit).Add<Upright>();
    fuse.timetext = number;
}

template <class Fuse>
Template BombOf(const Bomb& bomb) {
    return {bomb.piece.name, [&bomb](GameObject& root) { BuildBomb<Fuse>(root, bomb); }};
}

// The array's length is deduced, and the result keeps the array's order, on which the picks by
// index below rely.
template <size_t N>
std::vector<Template> Each(const Piece (&pieces)[N], Template (*make)(const Piece&)) {
    std::vector<Template> made;
    for (const Piece& piece : pieces) made.push_back(make(piece));
    return made;
}

void SetBalls(SpwanLittleBoll_2D& field) {
    const std::vector<Template> balls = Each(kBalls, PieceOf), shadows = Each(kBalls, ShadowOf);
    field.allkindsOfxiaoqiu = balls;
    // Leaves out the blue ball and the football. The shadows in the next line are picked in the
    // same order, so one index fits both lists; change them together.
    field.kindsOfxiaoqiu = {balls[0], balls[1], balls[3], balls[4]};
    field.kindsOfXiaoqiuShadows = {shadows[0], shadows[1], shadows[3], shadows[4]};
    field.FANGKUAIMiddle = field.TUDINGMiddle = field.QIUMiddle = balls[1];
    field.Blue2 = balls[2];
    field.FANGKUAIBig = field.TUDINGBig = field.QIUBig = balls[3];
    field.YUANTONGHuge = balls[4];
    field.FOOTBALL = balls[5];
    field.shadow = shadows[0];
    field.shadowMiddle = shadows[1];
    field.shadowBlue2 = shadows[2];
    field.shadowBig = shadows[3];
    field.shadowHuge = shadows[4];
    field.shadowFootBall = shadows[5];
}

void SetBombs(SpwanLittleBoll_2D& field) {
    // The fuse class decides whether a bomb gets the four beam checks, while the record's
    // beamWidth decides whether beams are seen. Change one and the other must follow.
    field.SHIZIXINGZY = BombOf<Counter>(kCrossBomb);
    field.ZHAOYAO = BombOf<ZHAYAOMiddle>(kDynamite);
    field.SHUILEI = BombOf<Shuilei>(kMine);
    field.HEDAN = BombOf<Hedan>(kNuke);
    field.shadowSHIZIXING = ShadowOf(kCrossBomb.piece);
    field.shadowZHAYAO = ShadowOf(kDynamite.piece);
    field.shadowSHUILEI = ShadowOf(kMine.piece);
    field.shadowHEDAN = ShadowOf(kNuke.piece);
}

}  // namespace

void SetPieceTemplates(SpwanLittleBoll_2D& field) {
    SetBalls(field);
    SetBombs(field);
    field.kindsOfStone = Each(kStones, PieceOf);
    field.kindsOfStoneShadows = Each(kStones, ShadowOf);
    // Entry 1 is the middle stone and entry 0 the small one, as in kStones.
    field.StoneMiddle = field.kindsOfStone[1];
    field.StoneShadowMiddle = field.kindsOfStoneShadows[1];
    field.StoneShadowSmall = field.kindsOfStoneShadows[0];
    field.kindsOfGoldStone = Each(kGoldStones, PieceOf);
    field.kindsOfGoldStoneShadows = Each(kGoldStones, ShadowOf);
    // Has a builder of its own, since PieceOf would leave out the star inside.
    field.starBall = {kStarBall.name, BuildStarBall};
    field.binggan = PieceOf(kBiscuit);
    field.bingganshadow = ShadowOf(kBiscuit);
    field.YAOJIANGJI = PieceOf(kSlotMachine);
    field.shadowYAOJIANGJI = ShadowOf(kSlotMachine);
}

}  // namespace corvenly::arena
