/*
 * Runs 3D bodies, hinges, triggers and ray queries in small scenes. Helpers build boxes sized by
 * their scale, bullets that start at a known speed, and boards that hang from hinges. A Probe
 * writes down contacts and triggers, and tests that need a reaction give it a handler. Positions
 * are set directly and frames run afterwards, except in the query test, which expects moved
 * transforms to count at once.
 */
#include "engine/physics3d/Physics.h"
#include "support/EngineTest.h"

namespace corvenly {
namespace {

/// Writes down its notices.
struct Probe : Component {
    struct Hit {
        // Kept as text, so a record can be read after the other object is gone.
        std::string other;
        Vec3 point;
    };
    void OnContact(const Contact& contact) override {
        // Recorded before the handler runs, so a handler that hides the object does not lose the
        // hit.
        hits.push_back({contact.other.name(), contact.point});
        if (onContact) onContact(contact);
    }
    void OnTrigger(Collider& other) override { triggers.push_back(other.name()); }

    std::vector<Hit> hits;
    std::vector<std::string> triggers;
    std::function<void(const Contact&)> onContact;
};

class Physics3DTest : public EngineTest {
protected:
    static GameObject& Box(std::string name, Vec3 position, Vec3 size = Vec3(1), GameObject* parent = nullptr) {
        GameObject& box = GameObject::Create(std::move(name), parent);
        box.SetLocalPosition(position);
        box.SetLocalScale(size);
        box.Add<BoxCollider>();
        return box;
    }

    /// A bullet that leaves along -z at 40 units a second.
    static GameObject& Fire(Vec3 from) {
        GameObject& bullet = GameObject::Create("bullet");
        bullet.SetPosition(from);
        bullet.Add<SphereCollider>(0.02f);
        bullet.Add<Probe>();
        auto& body = bullet.Add<Rigidbody>();
        body.mass = 0.1f;
        body.useGravity = false;
        body.continuous = true;
        // Dividing by the step makes the push the same at any step: 4 / 0.1 mass = 40 units a
        // second.
        body.AddForce({0, 0, -4 / Time::fixedStep()});
        return bullet;
    }

    /// A board one unit below a hinge at `point`.
    static GameObject& Hang(GameObject& point, Rigidbody* from, float mass) {
        // The board hangs below the hinge as a child, so the body's weight is off the pivot and
        // the board can swing.
        Box("board", {0, -1, 0}, {0.8f, 0.8f, 0.05f}, &point);
        // A null body ties the hinge to the world.
        point.Add<HingeJoint>().connectedBody = from;
        auto& body = point.Need<Rigidbody>();
        body.mass = mass;
        body.drag = 2;
        body.angularDrag = 1;
        return point;
    }
};

TEST_F(Physics3DTest, ABulletMeetsAThinMovingPlateEveryTimeAtEitherStep) {
    RandomStream random(7);
    GameObject& carrier = GameObject::Create("carrier");
    GameObject& plate = Box("plate", {}, {4, 4, 0.01f}, &carrier);
    for (int shot = 0; shot < 400; ++shot) {
        // Alternates between steps of 0.02 and 0.004 seconds. In the longer one the bullet covers
        // 0.8, eighty times the plate's thickness, so comparing end positions alone would miss it.
        Time::SetFixedStep(shot % 2 ? 0.004f : 0.02f);
        carrier.SetPosition({0, 0, 0});
        // Lets the plate settle at its starting place before the bullet exists.
        Frames(2);
        // The plate may move at up to 12 towards the bullet or away from it.
        const Vec3 drift(random.Range(-2.f, 2.f), 0, random.Range(-12.f, 12.f));
        const Vec3 from(random.Range(-1.f, 1.f), random.Range(-1.f, 1.f), random.Range(3.f, 6.f));
        GameObject& bullet = Fire(from);
        auto& probe = bullet.Need<Probe>();
        probe.onContact = [&](const Contact& contact) {
            // The contact lies on the face turned to the bullet, half the thickness of 0.01 in
            // front of the plate's middle.
            EXPECT_NEAR(contact.point.z, plate.position().z + 0.005f, 0.001f);
            EXPECT_NEAR(contact.point.y, from.y, 0.001f);
            EXPECT_GT(contact.normal.z, 0.99f);
            // Hiding the bullet at its first contact keeps the record at exactly one hit.
            bullet.SetActive(false);
        };
        for (int frame = 0; frame < 20 && probe.hits.empty(); ++frame) {
            carrier.TranslateWorld(drift * kFrame);
            Frames();
        }
        ASSERT_EQ(probe.hits.size(), 1u) << "shot " << shot;
        Destroy(bullet);
    }
}

TEST_F(Physics3DTest, ABulletPassesTriggersAndWhatItBreaksAndReboundsFromTheRest) {
    Box("egg", {0, 0, 3}, Vec3(0.1f)).Need<Collider>().isTrigger = true;
    Box("glass", {0, 0, 2}, {1, 1, 0.02f});
    Box("ghost", {0, 0, 1.95f}, {1, 1, 0.02f}).SetLayer("Ghost");
    Box("iron", {0, 0, 1.9f}, {1, 1, 0.02f});
    Physics::IgnoreLayers("Ghost", "Default");
    GameObject& bullet = Fire({0, 0, 5});
    GameObject& twin = Fire({0, 0, 5});
    auto& probe = bullet.Need<Probe>();
    probe.onContact = [](const Contact& contact) {
        // Hiding the glass inside the contact lets the bullet fly on as if nothing had been there.
        if (contact.other.name() == "glass") contact.other.object().SetActive(false);
    };
    // Long enough to reach the iron after about 0.08 seconds, and short enough that the rebound is
    // not back at the egg, which would trigger again.
    Wait(0.12f);

    EXPECT_EQ(probe.triggers, std::vector<std::string>{"egg"});
    ASSERT_EQ(probe.hits.size(), 2u);
    EXPECT_EQ(probe.hits[1].other, "iron");
    // The bullet returns at 12 of its 40 units a second.
    EXPECT_NEAR(bullet.Need<Rigidbody>().velocity().z, 12, 0.1f);
    ASSERT_EQ(twin.Need<Probe>().hits.size(), 1u) << "the glass was gone, and bullets ignore each other";

    bullet.SetActive(false);
    bullet.SetPosition({9, 9, 9});
    // Moved while inactive and then shown again, the body must have lost its old velocity.
    bullet.SetActive(true);
    Wait(0.1f);
    EXPECT_EQ(bullet.position(), Vec3(9)) << "a reused body is at rest";
}

TEST_F(Physics3DTest, ABodyLandsOnItsChildColliderSleepsAndFallsWhenTheFloorGoes) {
    GameObject& floor = Box("floor", {0, -0.5f, 0}, {200, 1, 200});
    GameObject& crate = GameObject::Create("crate");
    crate.SetPosition({0, 3, 0});
    Box("foot", {0, -1, 0}, Vec3(0.5f), &crate);
    auto& body = crate.Add<Rigidbody>();
    auto& probe = crate.Add<Probe>();
    Wait(4);
    // The foot's underside is 1 + 0.25 below the crate's origin, and the floor's top is at zero.
    EXPECT_NEAR(crate.position().y, 1.25f, 0.02f);
    EXPECT_TRUE(body.sleeping());
    ASSERT_EQ(probe.hits.size(), 1u);
    EXPECT_NEAR(probe.hits[0].point.y, 0, 0.05f);

    floor.SetActive(false);
    Wait(1);
    // The body was asleep, so it falls only if removing its support wakes it.
    EXPECT_LT(crate.position().y, -3);
}

TEST_F(Physics3DTest, AHingedBoardRidesItsPoleSwingsWhenShotAndSettles) {
    GameObject& pole = GameObject::Create("pole");
    Box("bar", {}, {6, 2, 0.2f}, &pole);
    auto& anchor = pole.Add<Rigidbody>();
    anchor.isKinematic = true;
    // The board reaches from -1.5 to -0.7 and so overlaps the bar, which ends at -1. It hangs
    // straight only if the two do not push each other apart.
    GameObject& point = Hang(pole.AddChild("dot", {1, -0.1f, 0}), &anchor, 2);
    for (int frame = 0; frame < 120; ++frame) {
        pole.TranslateWorld({0.03f, 0, 0});
        Frames();
    }
    // After 3.6 units of travel the board still hangs right below its hinge, without trailing
    // behind.
    EXPECT_LT(glm::distance(point.child(0).position(), pole.position() + Vec3(1, -1.1f, 0)), 0.01f);

    // Aimed 0.2 below the board's middle from 2 units in front, so the hit comes after about 0.05
    // seconds.
    GameObject& bullet = Fire(point.child(0).position() + Vec3(0, -0.2f, 2));
    bullet.Need<Probe>().onContact = [&](const Contact&) { bullet.SetActive(false); };
    Wait(0.3f);
    EXPECT_LT(point.child(0).position().z, -0.2f);
    // The drag set in Hang has to bring the swing to an end within this time.
    Wait(8);
    EXPECT_NEAR(point.child(0).position().z, 0, 0.05f);
    EXPECT_LT(glm::distance(point.localPosition(), Vec3(1, -0.1f, 0)), 0.01f);
}

TEST_F(Physics3DTest, AChainOfHingesHoldsTogetherBehindAMovingAnchor) {
    GameObject& top = GameObject::Create("top");
    Rigidbody* above = &top.Add<Rigidbody>();
    above->isKinematic = true;
    std::vector<GameObject*> links;
    for (int i = 0; i < 4; ++i) {
        links.push_back(&GameObject::Create("link"));
        links.back()->SetPosition({0, -2.0f * float(i), 0});
        // Each link's body becomes the anchor of the next. The last is five times as heavy as the
        // others, which strains the hinges above it.
        above = &Hang(*links.back(), above, i == 3 ? 10 : 2).Need<Rigidbody>();
    }
    for (int frame = 0; frame < 600; ++frame) {
        top.SetPosition({0, 0, std::sin(float(frame) * kFrame * 2)});
        Frames();
        ASSERT_LT(glm::distance(links[0]->position(), top.position()), 0.1f);
        // Link 3 belongs 2 units below link 2, measured in that link's own turned space.
        ASSERT_LT(glm::distance(links[3]->position(), links[2]->TransformPoint({0, -2, 0})), 0.1f);
    }
    // Link 2 loses its anchor and stays fixed in the world at -4, so link 3 still hangs at -6.
    Destroy(*links[1]);
    Wait(2);
    EXPECT_NEAR(links[3]->position().y, -6, 0.3f) << "a hinge that has lost its other end holds on to the world";
}

TEST_F(Physics3DTest, ATriggerNeedsABodyOnOneSideAndFiresOncePerEntry) {
    // Turned by 45 degrees, the pier's edge reaches out 0.707, to x = 4.293. The check, half a
    // unit wide each way, therefore touches it from x = 3.793, between the 3.7 and 3.9 tried
    // below.
    Box("pier", {5, 0, 0}).SetEulerAngles({0, 45, 0});
    GameObject& plane = GameObject::Create("plane");
    GameObject& check = Box("check", {}, Vec3(1), &plane);
    check.Need<Collider>().isTrigger = true;
    auto& probe = check.Add<Probe>();
    const auto flyTo = [&](float x) {
        plane.SetPosition({x, 0, 0});
        Frames(5);
        return probe.triggers.size();
    };
    // They overlap, but neither side has a body, so nothing fires.
    EXPECT_EQ(flyTo(5), 0u);
    plane.Add<Rigidbody>().isKinematic = true;
    EXPECT_EQ(flyTo(3.7f), 0u);
    EXPECT_EQ(flyTo(3.9f), 1u);
    // Moving deeper while still inside is no new entry. Only leaving for 8 and coming back makes
    // the second.
    EXPECT_EQ(flyTo(5), 1u);
    EXPECT_EQ(flyTo(8), 1u);
    EXPECT_EQ(flyTo(5), 2u);
}

TEST_F(Physics3DTest, QueriesSeeTheTransformsOfNowByLayer) {
    GameObject& pole = GameObject::Create("pole");
    pole.SetLayer("Target");
    pole.SetLocalScale({2, 1, 2});
    // The scale doubles the radius to 0.5 and leaves the height at 4, so the top is at y = 2.
    auto& capsule = pole.Add<CapsuleCollider>(0.25f, 4.0f);
    auto& wall = Box("wall", {0, 0, 5}).Need<Collider>();
    const auto cast = [](float y, LayerMask layers) { return Physics::Raycast({0, y, 10}, -kForward, 100, layers); };

    // Coming from z = 10, the ray meets the wall at 5.5 before the pole.
    EXPECT_EQ(cast(0, kAllLayers)->collider, &wall);
    EXPECT_NEAR(cast(1.4f, MaskOf({"Target"}))->distance, 9.5f, 0.001f);
    EXPECT_FALSE(cast(2.01f, kAllLayers));
    EXPECT_EQ(Physics::Raycast({0, 0, 5}, -kForward, 100)->collider, &capsule) << "starts inside the wall";
    // The wall is 4.5 away, just beyond the 4.4 allowed.
    EXPECT_FALSE(Physics::Raycast({0, 0, 10}, -kForward, 4.4f));
    // No frame runs between this move and the next query, which must already find the pole in
    // front of the wall.
    pole.SetPosition({0, 0, 7});
    EXPECT_EQ(cast(0, kAllLayers)->collider, &capsule);
    // Both surfaces are 0.5 from the centre, at 6.5 and 5.5, so a radius of 0.6 finds them and 0.4
    // does not.
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 6}, 0.6f), (std::vector<Collider*>{&capsule, &wall}));
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 6}, 0.4f).empty());
    EXPECT_EQ(wall.ClosestPointOnBounds({3, 0, 0}), Vec3(0.5f, 0, 4.5f));
    capsule.SetEnabled(false);
    // A collider scaled to nothing drops out of queries just like a disabled one.
    wall.object().SetLocalScale(0);
    EXPECT_FALSE(cast(0, kAllLayers));
}

TEST_F(Physics3DTest, SlowMotionIsDrawnEvenlyAndDrawingLeavesTheSimulationAlone) {
    GameObject& bullet = Fire({0, 0, 0});
    GameObject& camera = bullet.AddChild("camera", {0, 1, 0});
    Time::SetScale(0.1f);
    Frames(30);
    std::vector<float> drawn;
    // Positions are read inside the draw callback, where they are smoothed between steps. The
    // child camera shows that children follow the smoothed parent.
    for (int frame = 0; frame < 60; ++frame) engine.Frame(kFrame, [&] { drawn.push_back(camera.position().z); });
    // At a tenth of the speed, 40 becomes 4 units a second of frame time, drawn evenly though
    // steps come far apart.
    for (size_t i = 1; i < drawn.size(); ++i) EXPECT_NEAR(drawn[i - 1] - drawn[i], 4 * kFrame, 0.002f);
    // Outside drawing, the position is again exactly that of the last step.
    EXPECT_NEAR(bullet.position().z, -40 * Time::fixedNow(), 0.001f);
}

TEST_F(Physics3DTest, ABodyUnderAParentOfScaleZeroWaits) {
    GameObject& stage = GameObject::Create("stage");
    GameObject& point = Hang(stage.AddChild("dot", {1, 2, 3}), nullptr, 1);
    // The hinge must not lose its place while the stage has no size, and be back at (1, 2, 3) once
    // the scale returns.
    stage.SetLocalScale(0);
    Wait(0.2f);
    stage.SetLocalScale(1);
    Wait(0.2f);
    EXPECT_LT(glm::distance(point.position(), Vec3(1, 2, 3)), 0.01f);
}

}  // namespace
}  // namespace corvenly
