/*
 * Rebuilds the yardstick's pile from engine objects and times a frame of it. Both piles share
 * their shapes, step and settling time, so the ratio shows what the engine adds to bare Box2D.
 */
#include "Bench.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace corvenly::bench {
namespace {

/// As in the yardstick.
constexpr float kFriction = 0.2f;

/// A frame, with one step, of the yardstick's pile as pieces on a canvas.
double Pile() {
    Engine engine;
    GameObject& canvas = GameObject::Create("canvas");
    canvas.Add<Canvas>();
    for (const Wall& wall : PileWalls()) {
        const Vec2 size = wall.size * Canvas::kUnitsPerWorldUnit;
        GameObject& side = AddRect(canvas, "wall", wall.center * Canvas::kUnitsPerWorldUnit, size);
        side.Add<BoxCollider2D>(size).friction = kFriction;
    }
    for (const Circle& circle : PileCircles()) {
        GameObject& piece = GameObject::Create("piece");
        piece.SetPosition(Vec3(circle.position, 0));
        piece.SetParent(&canvas);
        const Vec2 size(circle.radius * 2);
        piece.Add<Image>().rectTransform().SetSize(size);
        // Equal width and height make the capsule a circle.
        piece.Add<CapsuleCollider2D>(size).friction = kFriction;
        auto& body = piece.Add<Rigidbody2D>();
        // The area, to match the yardstick's density of 1: radius 0.5 gives about 0.785.
        body.mass = kPi * circle.radius * circle.radius;
        // The yardstick's bodies stay awake too; sleeping ones would make this side look cheap.
        body.canSleep = false;
    }
    for (int i = 0; i < kSettlingSteps; ++i) engine.Frame(kPileStep);
    return Measure(20, [&] { engine.Frame(kPileStep); });
}

const Case kCase("pile", 1.4, Pile);

}  // namespace
}  // namespace corvenly::bench
