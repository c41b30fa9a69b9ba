/*
 * Makes the parts that supports are put together from: meshes, solid pieces, target slots and
 * movers. Solid pieces go through `Solid`, which gives mesh, tag, layer and colliders, and some
 * callers then change the tag. Slots, shields and trophies get one hidden child per look, and a
 * look builds itself only once it is shown. Apart from `KeepLevel`, the movers are set up by
 * `AddMover`, which leaves them switched off.
 */
#include "content/supports/SupportKit.h"

#include "content/models/TargetModels.h"
#include "engine/physics3d/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "targetmode/supports/SupportInfo.h"
#include "targetmode/weapons/BreakScript.h"

namespace corvenly::parts {
namespace {

void AddBox(GameObject& object, const Bounds& box) {
    object.Add<BoxCollider>(box.size(), box.center());
}

/// The box that a bullet must meet. It is never slimmer or lower than a hand can aim at: on the farthest line, about
/// six pixels of drag in a window 540 wide. Extra height goes on top, clear of the plate.
Bounds HitBox(Bounds box) {
    // A box 0.4 wide and 0.5 high lacks 0.16 and 0.06: it grows by 0.08 on either side and by 0.06
    // at the top. Its depth stays as it is.
    constexpr float kLeastSize = 0.56f;
    const Vec3 lack = glm::max(kLeastSize - box.size(), 0.0f);
    box.min -= Vec3(lack.x / 2, 0, 0);
    box.max += Vec3(lack.x / 2, lack.y, 0);
    return box;
}

/// One of the many looks that a holder offers. It takes its mesh and its collider only when it is shown, so that the
/// hidden ones cost next to nothing.
class Look : public Component {
public:
    Look(MeshPtr (*model)(int), int index, const char* tag, bool hanging)
        : model_(model), index_(index), tag_(tag), hanging_(hanging) {}

private:
    void OnCreate() override {
        const MeshPtr mesh = model_(index_);
        object().SetTag(tag_);
        object().SetLayer("Target");
        // Brings the top of the mesh to the holder's origin: a mesh that reaches up to 0.9 is
        // moved down by 0.9. The collider is in the same local space and moves along.
        if (hanging_) object().SetLocalPosition(-kUp * mesh->bounds().max.y);
        object().Add<MeshRenderer>(mesh);
        AddBox(object(), HitBox(mesh->bounds()));
    }

    MeshPtr (*model_)(int);
    int index_;
    // Only the pointer is kept, so the text must outlive the look; string literals do.
    const char* tag_;
    bool hanging_;
};

// The model's number is the count of children so far, so the first look gets 0. A holder with
// other children would shift every number, and looks must be added in the order of their models.
void AddLook(GameObject& holder, std::string name, MeshPtr (*model)(int), const char* tag, bool hanging = false) {
    const int index = holder.childCount();
    GameObject& look = holder.AddChild(std::move(name));
    // Must come before the component is added, or the look would count as shown and build its mesh
    // at once.
    look.SetActive(false);
    look.Add<Look>(model, index, tag, hanging);
}

/// A look for each value of a kind, under the value's name.
template <class Kind>
void AddLooks(GameObject& holder, MeshPtr (*model)(int), const char* tag, bool hanging = false) {
    // Negative values get no look and use up no number. The rest match their models only if the
    // table lists them upwards from 0 without gaps.
    for (const EnumTable::Entry& kind : EnumTableOf(Kind{}).entries())
        if (kind.value >= 0) AddLook(holder, kind.name, model, tag, hanging);
}

GameObject& Tagged(GameObject& object, const char* tagAndLayer) {
    object.SetTag(tagAndLayer);
    object.SetLayer(tagAndLayer);
    return object;
}

// The dish lies wholly below y = 0, so what stands at the slot's origin rests level with its rim.
MeshPtr PlateMesh() {
    return MeshOnce([](MeshBuilder& b) {
        b.Lathe({{0.2f, -0.09f}, {0.36f, -0.05f}, {0.36f, 0}}, kGold, 10).Gloss(0.6f);
    });
}

// The tyre is 0.1 deep, so its face is at 0.05 and the wedges at 0.055 just clear it.
MeshPtr WheelMesh() {
    return MeshOnce([](MeshBuilder& b) {
        b.Cylinder(kWheelRadius, 0.1f, kRubber, 10).Along(kForward);
        Wedges(b, kWheelRadius * 0.68f, 4, {kCream, kRed}).At(0, 0, 0.055f);
    });
}

// Sets the fields that moves and turns have in common. Both switches start off, so a caller that
// wants one on, as `Shuttle` does, sets it afterwards.
template <class Mover>
Mover& AddMover(GameObject& object, eAxis axis, float range, float speed) {
    auto& mover = object.Add<Mover>();
    mover.axis = axis;
    mover.maxOffset = range;
    mover.speed = speed;
    mover.isPlay = mover.isSwing = false;
    return mover;
}

// Speed is inverse to the period: twice the period halves it, and a period of zero is not allowed.
// The cycle constant comes from the mover's own class, so moves and turns may differ in it.
template <class Mover>
Mover& AddSine(GameObject& object, eAxis axis, float reach, float period) {
    Mover& mover = AddMover<Mover>(object, axis, reach, Mover::kSmoothCycle / period);
    mover.isSmoothness = true;
    return mover;
}

}  // namespace

MeshPart StripedRod(MeshBuilder& b, Vec3 from, Vec3 to, float radius, Color color, float stripe) {
    const float length = glm::length(to - from);
    // The count is always odd, so both ends show the main colour. A rod of 2.3 with stripes of 0.3
    // gets 3 * 2 + 1 = 7, each about 0.33 long. A stripe as long as the rod gives 1, a plain rod.
    const int stripes = int(length / stripe / 2) * 2 + 1;
    std::vector<Vec2> profile;
    for (int i = 0; i <= stripes; ++i) profile.push_back({radius, length * float(i) / float(stripes)});
    // With 7 stripes, a point at the very top would come out as number 7, which is odd and so
    // cream. The factor just below 1 keeps it in number 6.
    const auto paint = [=](Vec3 at) { return int(at.y / length * float(stripes) * 0.9999f) % 2 ? kCream : color; };
    // The paint goes by height along y, so it is applied before the rod is turned and moved into
    // place.
    return b.Lathe(profile, color, 6).Smooth(70).PaintFaces(paint).Gloss(0.4f).Along(to - from).At(from);
}

void Bulbs(MeshBuilder& b, Vec3 from, Vec3 to, int count, float radius) {
    // Fifteen bulbs have 14 gaps between them. A single bulb would divide by zero, hence the lower
    // limit of 1.
    b.Disc(radius, Rgb(0xFFF6B8), 6).Glow().At(from).Repeat(count, (to - from) / float(std::max(count - 1, 1)));
}

// Whatever changes a mesh must be part of its key, or two different parts would share one. Sizes
// count to three decimals: 1.2001 and 1.2002 give the same key.
std::string MeshKey(std::string_view shape, Vec2 size, const std::vector<Color>& colors) {
    std::string key = fmt::format("support {} {:.3f} {:.3f}", shape, size.x, size.y);
    for (Color color : colors) key += fmt::format(" {},{},{}", color.r, color.g, color.b);
    return key;
}

// Each wedge spans two of the lathe's sides. `colors` must not be empty, as its first entry is
// read.
MeshPart Wedges(MeshBuilder& b, float radius, int count, const std::vector<Color>& colors) {
    return b.Lathe({{radius, 0}, {0, 0.002f}}, colors[0], 2 * count).Sectors(count, colors).Along(kForward);
}

// Has no collider, so bullets pass through it.
GameObject& Trim(GameObject& parent, std::string name, MeshPtr mesh, Vec3 position) {
    GameObject& part = parent.AddChild(std::move(name), position);
    part.Add<MeshRenderer>(std::move(mesh));
    return part;
}

GameObject& Solid(GameObject& parent, std::string name, MeshPtr mesh, Vec3 position, const std::vector<Bounds>& boxes) {
    // The mesh is copied into `Trim`, not moved, because its bounds may be needed below.
    GameObject& part = Tagged(Trim(parent, std::move(name), mesh, position), "MetalPole");
    if (boxes.empty()) AddBox(part, mesh->bounds());
    for (const Bounds& box : boxes) AddBox(part, box);
    return part;
}

GameObject& Pole(GameObject& parent, Vec3 from, Vec3 to, Color color, float radius, bool striped) {
    const float length = glm::length(to - from);
    const MeshPtr mesh = MeshOnce(MeshKey(striped ? "pole" : "rod", {length, radius}, {color}), [&](MeshBuilder& b) {
        StripedRod(b, {}, kUp * length, radius, color, striped ? 0.3f : length);
    });
    // The box is fitted while the pole still stands along y and then turns with it, so a slanting
    // pole keeps a slim collider.
    GameObject& pole = Solid(parent, "pole", mesh, from);
    const Vec3 direction = Normalized(to - from);
    // Straight down is the opposite of `kUp`, where the shortest turn has no definite axis, so a
    // half turn about z is given outright.
    pole.SetLocalRotation(direction.y < -0.999f ? Euler(0, 0, 180) : Quat(kUp, direction));
    return pole;
}

GameObject& Hub(GameObject& parent, Vec3 position, float radius, Color color) {
    const MeshPtr mesh = MeshOnce(MeshKey("hub", {radius, 0}, {color}), [&](MeshBuilder& b) {
        b.Lathe({{radius, -0.06f}, {radius, 0.03f}, {radius * 0.85f, 0.07f}}, color, 12).Along(kForward).Gloss(0.6f);
        b.Sheet(StarOutline(radius * 0.7f, radius * 0.32f), color == kGold ? kRed : kGold).At(0, 0, 0.075f).Glow(0.3f);
    });
    return Solid(parent, "hub", mesh, position);
}

GameObject& Base(GameObject& parent, Vec3 position, float radius, Color color) {
    const MeshPtr mesh = MeshOnce(MeshKey("base", {radius, 0}, {color}), [&](MeshBuilder& b) {
        // The gold takes in the side and the ledge, whose middle is at 0.09; the cone above has
        // the main colour.
        b.Lathe({{radius, 0}, {radius, 0.08f}, {radius * 0.85f, 0.1f}, {radius * 0.4f, 0.3f}}, color, 10)
            .PaintFaces([&](Vec3 at) { return at.y < 0.095f ? kGold : color; })
            .Gloss(0.5f);
    });
    return Solid(parent, "base", mesh, position);
}

GameObject& Pedestal(GameObject& parent, Vec3 position) {
    const MeshPtr mesh = MeshOnce([](MeshBuilder& b) {
        b.Frustum(0.17f, 0.12f, 0.22f, kNavy, 6).At(0, 0.11f, 0).Flat().Gloss();
        b.Torus(0.06f, 0.02f, kSteel, 6, 3).Along(kForward).At(0, 0.26f, 0);
    });
    GameObject& weight = Solid(parent, "pedestal", mesh, position);
    // Only the tag changes; the layer remains the "MetalPole" that `Solid` set.
    weight.SetTag("iron");
    weight.Add<PedestalInfo>().HP = 8;
    weight.Add<BreakScript>();
    return weight;
}

GameObject& Chassis(GameObject& parent, std::string name, Vec3 position, float length, Color color, MoverList& wheels,
                    float unitsPerSecond) {
    const MeshPtr mesh = MeshOnce(MeshKey("chassis", {length, 0}, {color}), [&](MeshBuilder& b) {
        b.BevelBox({length, 0.26f, 0.56f}, 0.06f, color).At(0, 0.28f, 0).Gloss(0.6f);
        b.Box({length - 0.1f, 0.05f, 0.6f}, kGold).At(0, kChassisHeight - 0.025f, 0);
        b.Sheet(StarOutline(0.1f, 0.045f), kCream).At(0, 0.28f, 0.285f);
    });
    GameObject& cart = parent.AddChild(std::move(name), position);
    Solid(cart, "body", mesh);
    for (float side : {-1.0f, 1.0f}) {
        for (float z : {-0.33f, 0.33f}) {
            GameObject& wheel = Trim(cart, "wheel", WheelMesh(), {side * (length / 2 - 0.22f), kWheelRadius, z});
            // Rolling without slipping takes distance over radius, in radians: at a radius of 0.2,
            // one unit a second would be 5 radians, or about 286 degrees.
            PoleRotate& rotator = Spin(wheel, eAxis::z, unitsPerSecond / kWheelRadius * kRadToDeg);
            rotator.type = ERotateType::LunTai;
            // The list is the caller's and is added to, not cleared, so several carts can share
            // one.
            wheels.push_back(rotator);
        }
    }
    return cart;
}

GameObject& Slot(GameObject& parent, Vec3 position, float scale, bool plate, std::string name) {
    GameObject& slot = parent.AddChild(std::move(name), position);
    // Set on the slot, so that target and plate shrink together.
    slot.SetLocalScale(scale);
    GameObject& holder = slot.AddChild("holder");
    holder.Add<TargetInfo>();
    AddLooks<ETargetType>(holder, models::Target, "Target");
    // Beside the holder, not above it: a plate that breaks must leave its target to be burst and scored.
    if (plate) Tagged(Solid(slot, "plate", PlateMesh()), "BaseBoard").Add<BoardInfo>();
    return slot;
}

void MakeShield(GameObject& object, bool hanging) {
    object.Add<DamBoardInfo>();
    AddLooks<EDamBoardType>(object, models::Shield, "DamBoard", hanging);
}

void MakeTrophy(GameObject& object) {
    // Names count from 1 but models from 0: "trophy1" shows model 0.
    for (int number = 1; number <= models::kTrophyKinds; ++number)
        AddLook(object, fmt::format("trophy{}", number), models::Trophy, "Trophy");
}

PoleMove& Glide(GameObject& object, eAxis axis, float reach, float period) {
    return AddSine<PoleMove>(object, axis, reach, period);
}

// There and back over twice the reach makes 4 * reach, and the speed is ten times that distance
// per second. A reach of 1 and a period of 8 give an offset of 2 and a speed of 5.
PoleMove& Shuttle(GameObject& object, eAxis axis, float reach, float period) {
    PoleMove& mover = AddMover<PoleMove>(object, axis, 2 * reach, 40 * reach / period);
    mover.isSwing = true;
    return mover;
}

PoleRotate& Rock(GameObject& object, eAxis axis, float degrees, float period) {
    return AddSine<PoleRotate>(object, axis, degrees, period);
}

PoleRotate& Spin(GameObject& object, eAxis axis, float degreesPerSecond) {
    constexpr float kFramesPerSecond = 60;
    // The speed is in hundredths of a degree per frame: 30 degrees a second become 30 / 60 * 100 =
    // 50.
    return AddMover<PoleRotate>(object, axis, 0, degreesPerSecond / kFramesPerSecond * 100);
}

// Sets no axis, range or speed; the type alone selects the behaviour.
PoleRotate& KeepLevel(GameObject& object) {
    auto& rotator = object.Add<PoleRotate>();
    rotator.type = ERotateType::DiBan;
    return rotator;
}

}  // namespace corvenly::parts
