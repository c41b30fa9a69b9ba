#include "ballmode/fences/FenceMovers.h"
#include "ballmode/fences/ZhalanItem.h"
#include "ballmode/field/SpwanLittleBoll_2D.h"
#include "ballmode/pieces/ChecklittlebollHit.h"
#include "content/arena/ArenaParts.h"
#include "engine/physics2d/Physics2D.h"
#include "framework/data/Records.h"

// Everything here is in canvas units from the middle of the screen.
namespace corvenly::arena {

namespace {

using Material = ZhalanItem::ZhalanTYPE;
constexpr Material kSoil = Material::Ruantu, kSoftWood = Material::Ruanmu, kHardWood = Material::Yingmu,
                   kIron = Material::Tiekuai;

constexpr float kPlankLength = 120;
constexpr float kPlankThickness = 56;

/// A straight row of planks; one that spins is a single plank. Rows slope, so that nothing lies on them for good.
struct Row {
    Material material;
    Vec2 from, to;
    float spin = 0;  ///< degrees a second
};

struct Layout {
    const char* name;
    std::vector<Row> rows;
    float slideSeconds = 0;
    float spin = 0;  ///< of the whole layout, about its root
};

Row Paddle(Material material, float x, float y, float spin) {
    return {material, {x - 110, y}, {x + 110, y}, spin};
}

/// By `ZhalanType` less 1, roughly from the easiest. Fences stay below the funnel, and those that
/// move stay above the pile, which they would never let rest.
const Layout kLayouts[]{
    {"SoilLedges", {{kSoil, {-490, -330}, {-260, -420}}, {kSoil, {490, -330}, {260, -420}}}},
    {"WoodenRoof", {{kSoftWood, {-125, -110}, {-12, -50}}, {kSoftWood, {125, -110}, {12, -50}}}},
    {"Paddles", {Paddle(kSoftWood, -250, 30, 60), Paddle(kSoftWood, 250, 30, -60)}},
    {"Ferry", {{kHardWood, {20, 60}, {130, 100}}, {kHardWood, {260, 60}, {150, 100}}}, 16},
    {"Hopper",
     {{kHardWood, {-490, -60}, {-380, -120}},
      {kSoil, {-380, -120}, {-175, -232}},
      {kHardWood, {490, -60}, {380, -120}},
      {kSoil, {380, -120}, {175, -232}}}},
    {"IronMill", {Paddle(kIron, 0, 20, 75), {kSoil, {-490, -300}, {-280, -400}}, {kSoil, {490, -300}, {280, -400}}}},
    {"Zigzag",
     {{kHardWood, {-490, 120}, {-160, 10}}, {kIron, {490, -130}, {375, -170}}, {kSoftWood, {375, -170}, {150, -250}}}},
    {"Wheel",
     {{kIron, {kLayoutX - 115, kLayoutY}, {kLayoutX + 115, kLayoutY}},
      {kSoftWood, {kLayoutX, kLayoutY + 24}, {kLayoutX, kLayoutY + 120}},
      {kSoftWood, {kLayoutX, kLayoutY - 24}, {kLayoutX, kLayoutY - 120}}},
     13,
     70},
    {"Carousel", {Paddle(kHardWood, -290, 90, -80), Paddle(kIron, 0, -40, 55), Paddle(kHardWood, 290, 90, 80)}},
    {"Convoy",
     {{kSoil, {-320, 60}, {-230, 120}},
      {kIron, {-230, 120}, {-140, 60}},
      {kHardWood, {160, 20}, {250, 80}},
      {kSoftWood, {250, 80}, {340, 20}}},
     18},
    {"Fortress",
     {{kIron, {-125, -30}, {-12, 40}},
      {kIron, {125, -30}, {12, 40}},
      {kHardWood, {-490, -210}, {-385, -270}},
      {kSoil, {-385, -270}, {-280, -330}},
      {kSoftWood, {490, -210}, {385, -270}},
      {kSoil, {385, -270}, {280, -330}}}},
};
static_assert(std::size(kLayouts) == kFenceLayouts, "the ball level table is checked against the layouts");

template <class Item>
ZhalanItem& AddItem(GameObject& plank) {
    return plank.Add<Item>();
}

struct Stuff {
    Art art;
    ZhalanItem& (*add)(GameObject&);
};

/// By material, from soil.
constexpr Stuff kStuffs[]{{"arena/fence_soil", AddItem<Ruantu>},
                          {"arena/fence_softwood", AddItem<Ruanmu>},
                          {"arena/fence_hardwood", AddItem<ZhalanItem>},
                          {"arena/fence_iron", AddItem<Tiezhanlan>}};
/// Laid over a plank, by its hit points from 1.
constexpr Art kCracks[]{"arena/cracks_heavy", "arena/cracks_light", "arena/cracks_none"};

void BuildRow(kit::Node layout, const Row& row, bool moves) {
    const Vec2 span = row.to - row.from;
    const int count = row.spin != 0 ? 1 : std::max(1, int(std::round(glm::length(span) / kPlankLength)));
    const Vec2 size{glm::length(span) / float(count), kPlankThickness};
    const Stuff& stuff = kStuffs[int(row.material) - int(kSoil)];

    for (int i = 0; i < count; ++i) {
        const Vec2 middle = row.from + span * ((float(i) + 0.5f) / float(count));
        const kit::Node plank =
            layout.Picture("Plank", stuff.art, size.x + 4, size.y).At(middle.x - kLayoutX, middle.y - kLayoutY);
        plank.Tilt(std::atan(span.y / span.x) * kRadToDeg);
        // Round ends let a piece slip away where a moving plank would pinch it against a wall.
        if (moves || row.spin != 0)
            plank.Add<CapsuleCollider2D>(size);
        else
            plank.Add<BoxCollider2D>(size);
        plank.Get<Collider2D>().bounce = 0.3f;
        if (row.spin != 0) plank.Add<RotateZhalan>().rotatespeed = row.spin;

        ZhalanItem& item = stuff.add(plank.object());
        item.zhalanTYPE = row.material;
        item.image = plank.Picture("Cracks", kCracks[2], size.x, size.y);
    }
}

void BuildLayout(GameObject& root, const Layout& layout) {
    root.Add<Zhalan>().myxeuliangSprites.assign(std::begin(kCracks), std::end(kCracks));
    if (layout.slideSeconds > 0) {
        root.Add<Rigidbody2D>().isKinematic = true;
        root.Add<MoveZhalan>().movetime = layout.slideSeconds;
    }
    if (layout.spin != 0) root.Add<RotateZhalan>().rotatespeed = layout.spin;
    for (const Row& row : layout.rows) BuildRow(root, row, layout.slideSeconds > 0);
}

/// The root's collider is the floor of the cone, and two rims lead balls onto it.
void BuildFunnel(GameObject& root) {
    constexpr float kHeight = 330;
    const kit::Node funnel = kit::Node(root).At(0, kHeight - kLayoutParentY);
    root.SetTag(arenatag::kBall);
    funnel.Picture("Cone", pieceart::kFunnel, 320, 220);
    funnel.Add<BoxCollider2D>(Vec2(110, 36));
    for (const float side : {-1.0f, 1.0f})
        funnel.Group("Rim").At(side * 100, 45).Tilt(side * 45).Add<CapsuleCollider2D>(Vec2(150, 20)).friction = 0;
    funnel.Add<ChecklittlebollHit>(BollEnum::LOUDOW, ScaleEnum::HUGE).loudouchulaiPOS =
        funnel.Group("Exit").At(0, -125);
    funnel.Add<LoudouMove>();
}

}  // namespace

void SetFenceTemplates(SpwanLittleBoll_2D& field) {
    field.zhalanItems = {Template()};
    for (const Layout& layout : kLayouts)
        field.zhalanItems.emplace_back(layout.name, [&layout](GameObject& root) { BuildLayout(root, layout); });
    field.allLoudou = {Template("Funnel", BuildFunnel)};
}

}  // namespace corvenly::arena
