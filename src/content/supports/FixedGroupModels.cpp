/*
 * Builds groups of fences, crates, tyres and the like with target slots on top, and registers them
 * as templates. A registration joins a control type, a function that draws one piece, and a list
 * of pieces. When the template is built, the function draws a piece around x = 0 from the ground
 * up, the mesh is placed on the root, and its upper bound gives the height of the slots. The slots
 * enter the control's diban piece by piece, from left to right.
 */
#include "content/supports/SupportKit.h"
#include "content/supports/Supports.h"
#include "targetmode/supports/FixedGroups.h"

namespace corvenly {
namespace {

using namespace parts;

/// One thing of a group, with its targets on top.
struct Piece {
    // Also names the mesh in its key, so the pieces of one group need different values.
    float x;
    int tiers;      ///< how many are stacked, or how tall it is
    int slots = 1;  ///< side by side, `kSlotSpacing` apart
    float z = 0;
};

constexpr float kSlotSpacing = 1.0f;

// The fences and the roadblock stretch to this width. Crates, tyres and drums have a fixed one and
// suit pieces with a single slot.
float WidthOf(const Piece& piece) {
    return kSlotSpacing * float(piece.slots);
}

// Upper face of the top plank: 1 tier gives 0.8, 2 give 1.35 and 3 give 1.9.
float RailHeight(const Piece& piece) {
    return 0.25f + 0.55f * float(piece.tiers);
}

void WoodenFence(MeshBuilder& b, const Piece& piece) {
    const float width = WidthOf(piece), height = RailHeight(piece);
    const int pickets = piece.slots * 4;
    const Outline picket = MirroredOutline({{0, 0}, {0.095f, 0}, {0.095f, height - 0.28f}, {0, height - 0.14f}});
    const Color colors[] = {kRed, kCream, kBlue, kCream, kGold, kCream, kGreen, kCream};
    for (int i = 0; i < pickets; ++i)
        b.Extrude(picket, 0.04f, colors[i % 8]).At((float(i) + 0.5f) * width / float(pickets) - width / 2, 0, 0.1f);
    b.Box({width, 0.1f, 0.06f}, kWood.Shaded(0.8f)).At(0, 0.2f, 0.05f).Repeat(2, kUp * (height - 0.6f));
    b.Box({0.12f, height - 0.05f, 0.12f}, kWood.Shaded(0.8f))
        .At(width / 2 - 0.06f, height / 2 - 0.025f, -0.04f)
        .MirrorX();
    b.BevelBox({width + 0.1f, 0.1f, 0.5f}, 0.025f, kWood).At(0, height - 0.05f, 0);
}

void IronFence(MeshBuilder& b, const Piece& piece) {
    const float width = WidthOf(piece), height = RailHeight(piece), gap = kSlotSpacing / 4;
    // One fewer than four to a slot, since the two outer places belong to the posts: 3 slots give
    // 11 bars from -1.25 to 1.25.
    const int bars = piece.slots * 4 - 1;
    const float first = gap - width / 2;
    b.Rod({first, 0.1f, 0}, {first, height - 0.05f, 0}, 0.025f, kSteel, 4).Repeat(bars, kRight * gap).Gloss();
    b.Sheet(StarOutline(0.1f, 0.045f, 4), kGold).At(first, height * 0.55f, 0.03f).Repeat(bars, kRight * gap);
    b.Box({width, 0.06f, 0.06f}, kSteel).At(0, 0.13f, 0).Repeat(2, kUp * (height - 0.38f));
    b.Box({0.11f, height - 0.05f, 0.11f}, kSteel).At(width / 2, height / 2 - 0.025f, 0).MirrorX();
    b.Frustum(0.16f, 0.09f, 0.14f, kGold, 6).At(width / 2, 0.07f, 0).MirrorX().Gloss();
    b.BevelBox({width + 0.16f, 0.09f, 0.46f}, 0.025f, kTeal).At(0, height - 0.045f, 0).Gloss();
}

void Roadblock(MeshBuilder& b, const Piece& piece) {
    const float width = WidthOf(piece), height = RailHeight(piece), stripe = kSlotSpacing / 2;
    for (int tier = 0; tier < piece.tiers; ++tier) {
        // Boards are set from the top down, so for 2 tiers they lie at 1.08 and 0.58.
        const float y = height - 0.27f - 0.5f * float(tier);
        b.Box({width, 0.3f, 0.05f}, kCream).At(0, y, 0.17f);
        b.Sheet({{0, -0.15f}, {0.25f, -0.15f}, {0.45f, 0.15f}, {0.2f, 0.15f}}, kRed)
            .At(0.025f - width / 2, y, 0.2f)
            .Repeat(piece.slots * 2, kRight * stripe);
    }
    // The inset is half the foot's width of 0.28, so the foot ends flush with the boards.
    const float leg = width / 2 - 0.14f;
    b.Box({0.11f, height - 0.1f, 0.26f}, kSteel).At(leg, height / 2, 0).MirrorX();
    b.BevelBox({0.28f, 0.12f, 0.7f}, 0.04f, kRubber).At(leg, 0.06f, 0).MirrorX();
    b.BevelBox({width + 0.08f, 0.09f, 0.46f}, 0.025f, kOrange).At(0, height - 0.045f, 0);
}

void Crates(MeshBuilder& b, const Piece& piece) {
    constexpr float kWidth = 0.86f, kHeight = 0.62f;
    const Color panels[] = {kBlue, kRed, kGreen, kPurple};
    for (int tier = 0; tier < piece.tiers; ++tier) {
        // The index grows by one with the tier, so stacked crates differ. At x = 0 the sums 7 and
        // 8 give purple, then blue. Adding 7 keeps the sum positive for x above -3.5.
        const Color panel = panels[int(std::abs(piece.x * 2 + 7) + float(tier)) % 4];
        const auto crate = [&](MeshBuilder& c) {
            c.Box({kWidth - 0.05f, kHeight - 0.02f, kWidth - 0.05f}, panel);
            c.Box({kWidth, 0.09f, kWidth}, kWood).At(0, 0.045f - kHeight / 2, 0).Repeat(2, kUp * (kHeight - 0.09f));
            c.Box({0.1f, kHeight - 0.18f, 0.1f}, kWood.Shaded(0.88f))
                .At(kWidth / 2 - 0.05f, 0, kWidth / 2 - 0.05f)
                .Around(4);
            c.Sheet(StarOutline(0.17f, 0.075f), kCream).At(0, 0, kWidth / 2 - 0.02f);
        };
        b.Group(crate).Turn(0, tier % 2 ? 7 : -4, 0).At(0, kHeight * (float(tier) + 0.5f), 0);
    }
}

void Tyres(MeshBuilder& b, const Piece& piece) {
    constexpr float kThickness = 0.29f;
    const Color colors[] = {kRubber, kRed, kCream, kRubber, kBlue, kGold};
    // Either 0 or 3, and both entries are rubber, so a stack has rubber at the bottom while stacks
    // one unit apart go on with different colours.
    const int first = int(std::abs(piece.x + 3)) % 2 * 3;
    for (int tier = 0; tier < piece.tiers; ++tier) {
        b.Lathe({{0.33f, 0}, {0.45f, 0.07f}, {0.45f, kThickness - 0.07f}, {0.33f, kThickness}},
                colors[(first + tier) % 6], 10)
            .Smooth(60)
            .At(tier % 2 ? 0.025f : -0.025f, kThickness * float(tier), 0);
    }
    // Its top is 0.01 above the tyres and so sets the slot height: 5 tyres give 5 * 0.29 + 0.01 =
    // 1.46.
    b.Cylinder(0.25f, 0.02f, kNavy, 8).At(0, kThickness * float(piece.tiers), 0);
}

void Drums(MeshBuilder& b, const Piece& piece) {
    constexpr float kHeight = 0.82f, kRadius = 0.38f;
    for (int tier = 0; tier < piece.tiers; ++tier) {
        const Color color = (int(std::abs(piece.x + 3)) + tier) % 2 ? kBlue : kTeal;
        const float y = kHeight * float(tier);
        b.Cylinder(kRadius, kHeight, color, 10).Band(-0.13f, 0.13f, kCream).At(0, y + kHeight / 2, 0).Gloss(0.7f);
        b.Cylinder(kRadius + 0.025f, 0.05f, kSteel, 10).At(0, y + 0.03f, 0).Repeat(2, kUp * (kHeight - 0.05f)).Gloss();
    }
}

using Model = void (*)(MeshBuilder&, const Piece&);

template <class Control>
void RegisterGroup(const char* name, Model model, float targetScale, std::vector<Piece> pieces) {
    // The builder can outlive this call, so it holds copies. Of `name` it copies just the pointer,
    // which suits the literals passed below.
    RegisterTemplate(ModelPath(name), [=](GameObject& root) {
        PoleControl& group = root.Add<Control>();
        for (const Piece& piece : pieces) {
            const MeshPtr mesh =
                MeshOnce(fmt::format("{} {}", name, piece.x), [&](MeshBuilder& b) { model(b, piece); });
            Solid(root, "piece", mesh, {piece.x, 0, piece.z});
            for (int i = 0; i < piece.slots; ++i) {
                // Slots are centred on the piece: at x = -1.52 with 2 slots they fall at -2.02 and
                // -1.02.
                const float x = piece.x + kSlotSpacing * (float(i) + 0.5f) - WidthOf(piece) / 2;
                // The height comes from the finished mesh, so a model must stand on y = 0 and have
                // nothing above the surface that holds the targets.
                group.diban.push_back(Slot(root, {x, mesh->bounds().max.y, piece.z}, targetScale, false));
            }
        }
    });
}

}  // namespace

void RegisterFixedGroups() {
    constexpr float kLarge = 1.25f, kPlain = 1.05f;
    RegisterGroup<PostControl>("木栅栏组合靶子", WoodenFence, kLarge, {{0, 2, 4}});
    RegisterGroup<IronFenceControl>("铁栅栏组合靶子", IronFence, kLarge, {{0, 2, 3}});
    RegisterGroup<CrateControl>("木箱组合靶子", Crates, kLarge, {{-1.05f, 1}, {0, 2}, {1.05f, 1}});
    RegisterGroup<RoadblockControl>("路障组合靶子", Roadblock, kLarge, {{0, 2, 3}});
    RegisterGroup<TyreControl>("轮胎组合靶子", Tyres, kLarge, {{-1.15f, 3}, {0, 5}, {1.15f, 3}});
    RegisterGroup<CanControl>("油桶组合靶子", Drums, kLarge, {{0, 1}});

    // The side pieces reach in to 0.52 and the middle one out to 0.5, which leaves a gap of 0.02.
    // With 2 + 1 + 2 slots the group has five.
    const std::vector<Piece> stepped{{-1.52f, 1, 2, 0.3f}, {0, 3, 1, -0.3f}, {1.52f, 1, 2, 0.3f}};
    const std::vector<Piece> winged{{-1.5f, 2, 2, -0.3f}, {0, 1, 1, 0.4f}, {1.5f, 2, 2, -0.3f}};
    RegisterGroup<PostMulitControl>("木栅栏多个组合靶子", WoodenFence, kPlain, stepped);
    RegisterGroup<IronFenceMulitControl>("铁栅栏多个组合靶子", IronFence, kPlain, winged);
    RegisterGroup<RoadblockMulitControl>("路障多个组合靶子", Roadblock, kPlain, stepped);
    RegisterGroup<CrateMulitControl>("木箱多个组合靶子", Crates, kPlain, {{-2, 1}, {-1, 2}, {0, 3}, {1, 2}, {2, 1}});
    RegisterGroup<CanMulitControl>("油桶多个组合靶子", Drums, kPlain,
                                   {{-2, 1, 1, 0.2f}, {-1, 2}, {0, 1, 1, 0.2f}, {1, 2}, {2, 1, 1, 0.2f}});
    RegisterGroup<TyreMulitControl>("轮胎多个组合靶子", Tyres, kPlain, {{-2, 5}, {-1, 3}, {0, 2}, {1, 3}, {2, 5}});
}

}  // namespace corvenly
