#include "content/supports/Range.h"

#include "content/supports/SupportKit.h"
#include "engine/physics3d/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "targetmode/levels/TargetManager.h"

namespace corvenly {
namespace {

using namespace parts;

// A stand is modelled about its line's anchor, with the top of its deck at y = 0.
constexpr float kHalfWidth = envelope::kHalfWidth + 0.25f;
constexpr float kHalfDepth = envelope::kHalfDepth + 0.1f;
constexpr float kDeckThickness = 0.22f;
constexpr float kLegX = kHalfWidth - 0.12f;
constexpr float kLegZ = kHalfDepth - 0.15f;
constexpr float kLegRadius = 0.11f;
constexpr float kClothZ = -0.1f;
constexpr float kSunburstRadius = 2.45f;
constexpr int kRays = 11;
constexpr float kAwningDrop = 0.36f, kAwningReach = 0.4f;
constexpr Color kNight = Rgb(0x35307F), kDusk = Rgb(0x4A43A3);

/// A fan of points round the lower half of a circle, or with a negative `depth` round the upper half.
Outline HalfOval(float radius, float depth, int steps) {
    Outline outline;
    for (Vec3 point : ArcPath(1, 180, 360, steps)) outline.push_back({point.x * radius, point.y * depth});
    return outline;
}

void Deck(MeshBuilder& b, Color rim) {
    constexpr int kPlanks = 10;
    constexpr float kPlank = (2 * kHalfWidth - 0.2f) / kPlanks, kEdge = kHalfDepth - 0.1f;
    b.BevelBox({2 * kHalfWidth, kDeckThickness, 2 * kHalfDepth}, 0.04f, rim)
        .At(0, -kDeckThickness / 2 - 0.005f, 0)
        .Glow(0.15f);
    for (int i = 0; i < kPlanks; ++i) {
        const float x = 0.1f - kHalfWidth + kPlank * float(i);
        b.Face({{x, 0, -kEdge}, {x, 0, kEdge}, {x + kPlank, 0, kEdge}, {x + kPlank, 0, -kEdge}},
               kWood.Shaded(i % 2 ? 1.08f : 0.98f));
    }
    const float y = -kDeckThickness / 2 + 0.03f, z = kHalfDepth + 0.005f;
    Bulbs(b, {0.2f - kHalfWidth, y, z}, {kHalfWidth - 0.2f, y, z}, 15, 0.055f);
}

/// A striped, scalloped awning under the deck's front edge.
void Awning(MeshBuilder& b, Color color) {
    constexpr int kStripes = 11;
    constexpr float kStripe = 2 * kHalfWidth / kStripes;
    for (int i = 0; i < kStripes; ++i) {
        const Color cloth = i % 2 ? kCream : color;
        const float x = kStripe * float(i) - kHalfWidth;
        const Vec3 top{x, -kDeckThickness, kHalfDepth}, hem = top + Vec3(0, -kAwningDrop, kAwningReach),
                                                        across = kRight * kStripe;
        b.Face({top, hem, hem + across, top + across}, cloth).TwoSided().Glow(0.2f);
        b.Sheet(HalfOval(kStripe / 2, 0.2f, 5), cloth.Shaded(0.94f)).At(hem + across / 2.0f).Glow(0.2f);
    }
}

void Legs(MeshBuilder& b, float height, Color color) {
    StripedRod(b, {kLegX, -height, kLegZ}, {kLegX, -0.1f, kLegZ}, kLegRadius, color, 0.5f).MirrorX().MirrorZ();
    b.Frustum(0.26f, 0.15f, 0.3f, kGold, 6).At(kLegX, 0.15f - height, kLegZ).MirrorX().MirrorZ().Gloss();
}

/// A flagpole on each back corner of the deck.
void Pennants(MeshBuilder& b, Color color) {
    constexpr float kTop = 2.9f;
    b.Rod({kLegX, 0, -kLegZ}, {kLegX, kTop, -kLegZ}, 0.035f, kCream, 4).MirrorX();
    b.Sphere(0.08f, kGold, 6).At(kLegX, kTop, -kLegZ).MirrorX().Gloss();
    b.Sheet({{0, 0}, {0, -0.42f}, {-0.7f, -0.24f}}, color).At(kLegX, kTop - 0.1f, -kLegZ).MirrorX().Glow(0.3f);
}

/// A dark sunburst at the back of the deck, against which the targets stand out.
void Sunburst(MeshBuilder& b, Color rim) {
    const Vec3 middle{0, 0, -kHalfDepth - 0.02f};
    const std::vector<Vec3> edge = ArcPath(kSunburstRadius, 0, 180, kRays);
    for (size_t i = 0; i < kRays; ++i)
        b.Face({{}, edge[i], edge[i + 1]}, i % 2 ? kDusk : kNight).At(middle).Glow(0.5f).TwoSided();
    b.Tube(edge, 0.1f, rim, 4).At(middle).Glow(0.2f);
    for (size_t i = 1; i < kRays; ++i) {
        const Vec3 at = middle + edge[i] + kForward * 0.11f;
        Bulbs(b, at, at, 1, 0.07f);
    }
    b.Extrude(StarOutline(0.38f, 0.18f), 0.08f, kGold).At(middle + Vec3(0, kSunburstRadius + 0.2f, 0.14f)).Glow(0.35f);
}

/// A starry backcloth, which keeps the scenery from behind the first line's targets.
void Backcloth(MeshBuilder& b, float height) {
    constexpr int kFolds = 12;
    constexpr float kFold = 2 * kLegX / kFolds;
    for (int i = 0; i < kFolds; ++i)
        b.Box({kFold, height - 0.1f, 0.04f}, i % 2 ? kDusk : kNight)
            .At(kFold * (float(i) + 0.5f) - kLegX, -height / 2 - 0.05f, kClothZ)
            .Glow(0.5f);
    for (int row = 0; row < 2; ++row)
        b.Sheet(StarOutline(0.07f, 0.03f), Rgb(0x8F88E0))
            .At(-1.8f + 0.45f * float(row), -1.05f - 0.5f * float(row), kClothZ + 0.03f)
            .Repeat(5 - row, kRight * 0.9f)
            .Glow();
}

/// Curtains tied to the booth's posts, and three rows of painted waves between them.
void BoothDressing(MeshBuilder& b, float height) {
    for (int fold = 0; fold < 4; ++fold) {
        const float inner = float(fold + 1), outer = float(fold), tie = 1.15f - height;
        b.Sheet({{-0.3f * outer, 0},
                 {-0.3f * inner, 0},
                 {-0.24f * inner, tie * 0.55f},
                 {-0.06f * inner, tie},
                 {-0.12f * inner, -height},
                 {-0.12f * outer, -height},
                 {-0.06f * outer, tie},
                 {-0.24f * outer, tie * 0.55f}},
                kRed.Shaded(fold % 2 ? 0.72f : 0.9f))
            .At(kLegX - 0.05f, 0, kLegZ - 0.12f)
            .MirrorX();
    }
    b.Box({0.32f, 0.09f, 0.04f}, kGold).At(kLegX - 0.17f, 1.15f - height, kLegZ - 0.1f).MirrorX();

    const Color waters[] = {Rgb(0x8FDCF5), Rgb(0x4FB4F0), Rgb(0x2F7FDC)};
    for (int row = 0; row < 3; ++row) {
        const int crests = 7 + row;
        const float crest = 2 * kLegX / float(crests), top = 0.95f - 0.33f * float(row), z = 0.3f * float(row);
        b.Box({2 * kLegX, top, 0.04f}, waters[row]).At(0, top / 2 - height, z - 0.02f).Glow(0.3f);
        b.Sheet(HalfOval(crest / 2, -0.22f, 5), waters[row])
            .At(crest / 2 - kLegX, top - height, z)
            .Repeat(crests, kRight * crest)
            .Glow(0.3f);
    }
}

/// Strings of flags between the front legs of a tall stand.
void Bunting(MeshBuilder& b, float y) {
    constexpr int kFlags = 10;
    const Color colors[] = {kRed, kGold, kBlue, kCream, kGreen};
    const auto along = [&](int i) {
        const float t = 2 * float(i) / kFlags - 1;
        return Vec3(t * kLegX, y - 0.45f * (1 - t * t), kLegZ);
    };
    for (int i = 0; i < kFlags; ++i) {
        const Vec3 from = along(i), to = along(i + 1);
        b.Face({from, (from + to) / 2.0f - kUp * 0.42f, to}, colors[i % 5]).Glow(0.3f);
    }
}

/// The first line's floor.
void Apron(MeshBuilder& b, float /*height*/, Color color) {
    Deck(b, color);
}

/// The booth behind the first line, whose roof carries the second.
void Booth(MeshBuilder& b, float height, Color color) {
    Deck(b, kBlue);
    Awning(b, color);
    Legs(b, height, color);
    Backcloth(b, height);
    BoothDressing(b, height);
    Sunburst(b, kGold);
}

void Tower(MeshBuilder& b, float height, Color color) {
    Deck(b, color.Shaded(0.85f));
    Awning(b, color);
    Legs(b, height, color);
    Bunting(b, -1.1f);
    Pennants(b, color);
    Sunburst(b, color);
}

struct Stand {
    void (*model)(MeshBuilder&, float height, Color);
    Color color;
    bool permanent;  ///< also shown while its line is empty
};

constexpr std::array<Stand, 5> kStands{{
    {Apron, kRed, true},
    {Booth, kRed, true},
    {Tower, kOrange, false},
    {Tower, kTeal, false},
    {Tower, kPurple, false},
}};

/// The deck and, on a raised stand, the four legs and two boxes that fill most of the sunburst.
std::vector<Bounds> StandBoxes(float height) {
    std::vector<Bounds> boxes{{{-kHalfWidth, -kDeckThickness, -kHalfDepth}, {kHalfWidth, 0, kHalfDepth}}};
    if (height <= kDeckThickness) return boxes;
    for (Vec2 corner : {Vec2(0.9f, 0.45f), Vec2(0.5f, 0.87f)}) {
        const Vec2 size = corner * kSunburstRadius;
        boxes.push_back({{-size.x, 0, -kHalfDepth - 0.1f}, {size.x, size.y, -kHalfDepth}});
    }
    for (float x : {-kLegX, kLegX})
        for (float z : {-kLegZ, kLegZ})
            boxes.push_back({{x - kLegRadius, -height, z - kLegRadius}, {x + kLegRadius, 0, z + kLegRadius}});
    return boxes;
}

/// What a stand's mesh fills solid, for the drawing to leave out what stands behind: the deck, the awning, the middle
/// of the sunburst and the booth's backcloth.
std::vector<std::vector<Vec3>> StandSolids(const Stand& style, float height) {
    constexpr float kBevel = 0.04f;
    std::vector<std::vector<Vec3>> solids{
        SolidBox({{kBevel - kHalfWidth, kBevel - kDeckThickness - 0.005f, kBevel - kHalfDepth},
                  {kHalfWidth - kBevel, -0.005f - kBevel, kHalfDepth - kBevel}})};
    if (style.model == Apron) return solids;
    const Vec3 top{kHalfWidth, -kDeckThickness, kHalfDepth}, hem = top + Vec3(0, -kAwningDrop, kAwningReach);
    solids.push_back({top, top * Vec3(-1, 1, 1), hem, hem * Vec3(-1, 1, 1)});
    // The half disc of rays, corner for corner.
    std::vector<Vec3> rays = ArcPath(kSunburstRadius, 0, 180, kRays);
    for (Vec3& corner : rays) corner.z = -kHalfDepth - 0.02f;
    solids.push_back(std::move(rays));
    if (style.model == Booth)
        solids.push_back(SolidBox({{-kLegX, -height, kClothZ - 0.02f}, {kLegX, -0.1f, kClothZ + 0.02f}}));
    return solids;
}

}  // namespace

TargetManager& BuildTargetManager(GameObject& parent) {
    GameObject& range = parent.AddChild("TargetManager");
    std::vector<Ref<GameObject>> anchors, stands;
    for (size_t i = 0; i < kLineAnchors.size(); ++i) {
        const Vec3 place = kLineAnchors[i];
        const Stand& style = kStands[i];
        const std::string name = fmt::format("stand{}", i + 1);
        const MeshPtr mesh = MeshOnce(name, [&](MeshBuilder& b) { style.model(b, place.y, style.color); });
        GameObject& stand = Solid(range, name, mesh, place, StandBoxes(place.y));
        stand.SetLayer("Default");  // it stops a bullet, but earns a rifle no slow motion
        stand.Get<MeshRenderer>()->solids = StandSolids(style, place.y);
        stand.SetActive(style.permanent);
        stands.push_back(style.permanent ? nullptr : &stand);
        anchors.push_back(range.AddChild(fmt::format("line{}", i + 1), place));
    }
    // The booth's backcloth stops bullets too.
    const float boothHeight = kLineAnchors[1].y;
    range.At("stand2").Add<BoxCollider>(Vec3(2 * kLegX, boothHeight - kDeckThickness, 0.04f),
                                        Vec3(0, -boothHeight / 2, kClothZ));

    auto& manager = range.Add<TargetManager>();
    manager.polePosList = std::move(anchors);
    manager.standList = std::move(stands);
    return manager;
}

}  // namespace corvenly
