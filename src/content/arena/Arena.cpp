#include "content/arena/Arena.h"

#include "ballmode/field/Banners.h"
#include "ballmode/field/SpwanLittleBoll_2D.h"
#include "content/arena/ArenaParts.h"
#include "engine/physics2d/Physics2D.h"

namespace corvenly {
namespace {

using kit::Node;
using namespace arena;

constexpr TextId kMission{"1350"};
constexpr TextId kMissionHint{"1351"};

/// The scenery reaches this far beyond the screen, for when the camera shakes.
constexpr float kOverscan = 40;
constexpr float kSceneryWidth = kScreenWidth + 2 * kOverscan, kSceneryHeight = kScreenHeight + 2 * kOverscan;
/// The floor is a bowl, so that no stone hides in a corner.
constexpr float kFlatHalfWidth = 250, kBowlRise = 140;
constexpr float kCeiling = 960;
constexpr float kWallThickness = 600;
/// Shots are aimed from the top edge, so the cannon hangs as near to that as it can.
constexpr float kCannonY = 842;
constexpr float kChuteY = 510;

/// A thick slab on the left of the line from one point to another.
Node AddWall(Node parent, const char* name, Vec2 from, Vec2 to, float bounce) {
    const Vec2 along = Normalized(to - from);
    const Vec2 middle = (from + to) * 0.5f + Vec2(-along.y, along.x) * (kWallThickness / 2);
    const Node wall = parent.Group(name).At(middle.x, middle.y).Tilt(std::atan2(along.y, along.x) * kRadToDeg);
    wall.Add<BoxCollider2D>(Vec2(glm::distance(from, to) + 2 * kWallThickness, kWallThickness)).bounce = bounce;
    return wall;
}

/// Clockwise, so that each slab lies outside.
void BuildWalls(Node walls) {
    constexpr float kRim = kFloor + kBowlRise;
    AddWall(walls, "Ceiling", {-kHalfWidth, kCeiling}, {kHalfWidth, kCeiling}, 0.2f);
    AddWall(walls, "Right", {kHalfWidth, kCeiling}, {kHalfWidth, kRim}, 0.45f).object().SetTag(arenatag::kBorder);
    AddWall(walls, "RightSlope", {kHalfWidth, kRim}, {kFlatHalfWidth, kFloor}, 0.1f);
    AddWall(walls, "Floor", {kFlatHalfWidth, kFloor}, {-kFlatHalfWidth, kFloor}, 0.1f);
    AddWall(walls, "LeftSlope", {-kFlatHalfWidth, kFloor}, {-kHalfWidth, kRim}, 0.1f);
    AddWall(walls, "Left", {-kHalfWidth, kRim}, {-kHalfWidth, kCeiling}, 0.45f).object().SetTag(arenatag::kBorder);

    constexpr float kFar = 2500;
    const Vec2 corners[]{{-kFar, kFar}, {kFar, kFar}, {kFar, -kFar}, {-kFar, -kFar}};
    for (int i = 0; i < 4; ++i)
        AddWall(walls, "OuterWall", corners[i], corners[(i + 1) % 4], 0).object().SetTag(arenatag::kOuterWall);
}

/// A picture on the left, and its mirror image on the right.
void AddMirrored(Node parent, const char* name, Art art, Vec2 size, Vec2 place) {
    for (const float side : {1.0f, -1.0f})
        parent.Picture(name, art, size.x, size.y).At(place.x * side, place.y).object().SetLocalScale({side, 1, 1});
}

void BuildBackground(Node scenery) {
    scenery.Picture("Backdrop", "arena/backdrop", kSceneryWidth, kSceneryHeight);
    AddMirrored(scenery, "Wall", "arena/wall", {90, kSceneryHeight}, {-kHalfWidth - 45, 0});
    scenery.Picture("Fascia", "arena/fascia", kSceneryWidth, 344).At(0, kSceneryHeight / 2 - 172);
    scenery.Picture("Window", "arena/cannon_window", 200, 200).At(0, kCannonY);
}

void BuildFrame(Node frame) {
    AddMirrored(frame, "Chute", "arena/chute", {110, 210}, {-kHalfWidth - 15, kChuteY});
    frame.Picture("Floor", "arena/floor", kSceneryWidth, 320).At(0, kFloor - 3);
}

void BuildCannon(Node cannon, SpwanLittleBoll_2D& field) {
    const Node barrel = cannon.Group("paokou");
    barrel.Picture("Barrel", "arena/cannon_barrel", 200, 170).At(0, -158);
    cannon.Picture("Hub", "arena/cannon_hub", 240, 240);
    field.paokou = barrel;
    field.spwanpoint = cannon.Group("spwanpoint");
    field.SpwanpointPrepare = cannon.Group("SpwanpointPrepare");
}

/// A card that waits off screen to the left.
Node AddBanner(Node parent, const char* name, Hue hue, float width, float height) {
    return parent.Tile(name, hue, width, height).At(-1000, 120);
}

MissionNOTICE& BuildBanners(Node layer) {
    const Node mission = AddBanner(layer, "MissionNOTICE", Hue::Red, 880, 400);
    mission.Label("Title", kMission, font::kTitle).Size(800, 100).At(0, 116);
    for (int size = 0; size < 3; ++size)
        mission.Icon("Stone", pieceart::kStones[size], 84 + 22 * float(size)).At(-130 + 124 * float(size), 0);
    mission.Label("Hint", kMissionHint, font::kSmall + 4).Size(800, 60).At(0, -118);

    const Node stage = AddBanner(layer, "StageNotice", Hue::Blue, 620, 330);
    stage.Label("Title", text::kLevel, font::kTitle).Size(540, 90).At(0, 92);
    for (const float side : {-1.0f, 1.0f}) stage.Icon("Star", icon::kStar, 96).At(side * 220, -34).Tilt(side * -12);
    auto& stageNotice = stage.Add<StageNotice>();
    stageNotice.stage = stage.Label("stage", "1", 160).Size(320, 170).At(0, -34).Tint(palette::kGold);

    auto& missionNotice = mission.Add<MissionNOTICE>();
    missionNotice.stageNotice = stageNotice;
    return missionNotice;
}

}  // namespace

SpwanLittleBoll_2D& BuildArena(const kit::CanvasLayers& canvas) {
    const Node root = Node(*canvas.pages.object().parent()).Group("Arena").Behind();
    root.Add<Unmirrored>();  // the cannon fires where the screen is tapped
    auto& field = root.Add<SpwanLittleBoll_2D>();
    SetPieceTemplates(field);
    SetFenceTemplates(field);
    SetEffectTemplates(field);

    // Back to front. The loaded piece shows in the cannon's hub, between its window and its ring.
    BuildBackground(root.Group("Scenery"));
    field.littleBollParaqnt = root.Group("littleBollParaqnt");
    field.zhalanParant = root.Group("zhalanParant").At(0, kLayoutParentY);
    BuildFrame(root.Group("Frame"));
    BuildCannon(root.Group("Cannon").At(0, kCannonY), field);
    field.effectLayer = root.Group("Blasts");
    field.moneyLayer = root.Group("Money");
    field.missionNotice = BuildBanners(root.Group("Banners"));
    field.menuEffectLayer = canvas.effects;

    BuildWalls(root.Group("Walls"));
    field.startSpwapos1 = root.Group("startSpwapos1").At(-kHalfWidth + 90, kChuteY);
    field.startSpwapos2 = root.Group("startSpwapos2").At(kHalfWidth - 90, kChuteY);

    GameObject& screen = canvas.canvas.object();
    field.uicamera = screen.parent()->AddChild("uicamera", SpwanLittleBoll_2D::kCameraRest);
    screen.Need<Canvas>().SetCamera(field.uicamera.get());
    return field;
}

}  // namespace corvenly
