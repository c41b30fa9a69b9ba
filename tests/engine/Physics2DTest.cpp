/*
 * Runs 2D bodies inside a walled box and checks contacts, triggers, queries and rest. The canvas
 * is scaled by 0.01: walls are given in its units, pieces in world units, and both end up as its
 * children. A Tally on an object counts the notices it gets and can pass contacts on to a handler,
 * which the last test uses to destroy and move pieces in the middle of delivery.
 */
#include "engine/physics2d/Physics2D.h"
#include "support/EngineTest.h"

namespace corvenly {
namespace {

/// Counts its notices.
struct Tally : Component {
    void OnContact2D(const Contact2D& contact) override {
        ++begins;
        // Counted before the handler runs, so the count is right even if the handler throws.
        if (onContact) onContact(contact.other.object());
    }
    void OnContactStay2D(const Contact2D&) override { ++stays; }
    void OnTrigger2D(Collider2D&) override { ++entries; }
    void OnTriggerExit2D(Collider2D&) override { ++exits; }

    int begins = 0, stays = 0, entries = 0, exits = 0;
    std::function<void(GameObject& other)> onContact;
};

/// A box 9 wide and 14 high on a canvas, with the middle of its floor at the origin.
class Physics2DTest : public EngineTest {
protected:
    Physics2DTest() {
        // Member initialisers run before this body, so the canvas exists already. The floor
        // reaches from -100 to 0, the ceiling starts at 1400 and the sides at 450 either way, or
        // 14 and 4.5 in the world.
        canvas.SetLocalScale(0.01f);
        Wall({0, -50}, {1100, 100});
        Wall({0, 1450}, {1100, 100});
        Wall({-500, 700}, {100, 1600});
        Wall({500, 700}, {100, 1600});
    }

    /// In canvas units.
    GameObject& Wall(Vec2 position, Vec2 size) {
        GameObject& wall = canvas.AddChild("wall", Vec3(position, 0));
        wall.Add<BoxCollider2D>(size);
        return wall;
    }

    /// In world units.
    Rigidbody2D& Piece(Vec2 position, Vec2 size = Vec2(1)) {
        GameObject& piece = GameObject::Create("piece");
        piece.SetPosition(Vec3(position, 0));
        // Parented only after being placed, so the position stays in world units under the scaled
        // canvas.
        piece.SetParent(&canvas);
        piece.Add<CapsuleCollider2D>(size);
        piece.Add<Tally>();
        return piece.Add<Rigidbody2D>();
    }

    static Tally& TallyOf(const Component& piece) { return piece.object().Need<Tally>(); }
    static Vec3 At(const Component& piece) { return piece.object().position(); }

    GameObject& canvas = GameObject::Create("canvas");
};

TEST_F(Physics2DTest, PiecesFiredIntoAPileStayInTheBoxAndComeToRest) {
    RandomStream random(3);
    std::vector<Rigidbody2D*> pieces;
    for (int i = 0; i < 80; ++i) {
        const float width = random.Range(0.4f, 1.2f);
        // Every fifth piece is 0.7 high whatever its width, and the others are round.
        pieces.push_back(&Piece({0, 12}, {width, i % 5 ? width : 0.7f}));
        pieces.back()->AddForce(Vec2(Euler(0, 0, random.Range(0.f, 360.f)) * kRight) * 2000.0f);
        Frames(6);
    }
    Wait(25);
    for (const Rigidbody2D* piece : pieces) {
        EXPECT_LT(std::abs(At(*piece).x), 4.5f);
        EXPECT_NEAR(At(*piece).y, 5, 5);
        EXPECT_TRUE(piece->sleeping());
    }
}

TEST_F(Physics2DTest, AFastPieceMeetsAThinFenceAndASmallPiece) {
    // The fence is only 0.04 thick in the world, with its underside at 9.98.
    Wall({0, 1000}, {900, 4});
    for (int shot = 0; shot < 20; ++shot) {
        Rigidbody2D& target = Piece({0, 7}, Vec2(0.2f));
        // Shifting the start by 0.04 per shot varies where the steps fall relative to the
        // obstacles. At a speed of 40, a step of 0.02 seconds covers 0.8, four times the size of a
        // piece.
        Rigidbody2D& fired = Piece({0, 3 + 0.04f * float(shot)}, Vec2(0.2f));
        target.gravityScale = fired.gravityScale = 0;
        fired.AddForce({0, 2000});
        Frames(2);
        EXPECT_NEAR(fired.velocity().y, 40, 0.01f);
        Wait(0.5f);
        EXPECT_GE(TallyOf(fired).begins, 1);
        // The struck target, of radius 0.1, ends just below the fence, at 9.88 if it touches. Had
        // it passed through, it would be higher.
        EXPECT_NEAR(At(target).y, 9.8f, 0.15f);
        Destroy(target.object());
        Destroy(fired.object());
        Frames();
    }
}

TEST_F(Physics2DTest, APieceFollowsItsSwitchItsSizeAndItsTransform) {
    Rigidbody2D& piece = Piece({0, 3});
    auto& collider = piece.object().Need<Collider2D>();
    piece.simulated = false;
    Wait(0.5f);
    EXPECT_NEAR(At(piece).y, 3, 1e-4f);
    // With simulation off the piece neither falls nor shows up in queries.
    EXPECT_TRUE(Physics2D::OverlapCircle({0, 3}, 1).empty());

    piece.simulated = true;
    Wait(2);
    EXPECT_NEAR(At(piece).y, 0.5f, 0.02f);
    collider.size = Vec2(2);
    Wait(2);
    // The doubled collider has a radius of 1, so the resting piece is lifted from 0.5 to 1. The
    // contact with the floor goes on, and no second begin is counted.
    EXPECT_NEAR(At(piece).y, 1, 0.02f);
    EXPECT_EQ(TallyOf(piece).begins, 1);
    EXPECT_GT(TallyOf(piece).stays, 100);
    EXPECT_NEAR(collider.ClosestPoint({4, 1}).x, 1, 0.01f);
    // The circle reaches down to 1.9 and the top of the piece is at 2, so they overlap.
    EXPECT_EQ(Physics2D::OverlapCircle({0, 2.5f}, 0.6f), std::vector<Collider2D*>{&collider});

    // Neither a position far outside nor a scale of zero may spoil the body for what follows.
    piece.object().SetPosition(Vec3(100000));
    Wait(0.2f);
    piece.object().SetPosition({2, 5, 0});
    piece.object().SetLocalScale(0);
    Wait(0.2f);
    // Under the canvas scale of 0.01 this makes a factor of 0.5: the size of 2 becomes 1 and the
    // piece rests at 0.5.
    piece.object().SetLocalScale(50);
    Wait(2);
    EXPECT_LT(glm::distance(At(piece), Vec3(2, 0.5f, 0)), 0.02f);
}

TEST_F(Physics2DTest, ASlidingFencePushesASleepingPieceAndMeetsTheBorderOnce) {
    Rigidbody2D& piece = Piece({0, 0.5f});
    GameObject& layout = canvas.AddChild("layout");
    layout.Add<Rigidbody2D>().isKinematic = true;
    auto& tally = layout.Add<Tally>();
    Wall({-200, 60}, {20, 100}).SetParent(&layout);
    // Two blocks on the same body reach the right border together: 140 frames of 0.03 move them
    // 4.2, and half a width of 0.5 takes them past 4.5. The body must still hear of that border
    // once.
    for (float y : {400.0f, 600.0f}) Wall({0, y}, {100, 50}).SetParent(&layout);
    Wait(2);
    ASSERT_TRUE(piece.sleeping());
    int borderContacts = 0;
    tally.onContact = [&](GameObject& other) { borderContacts += other.name() == "wall"; };

    for (int frame = 0; frame < 140; ++frame) {
        layout.TranslateWorld({0.03f, 0, 0});
        Frames();
        // Ahead of the fence's middle by the radius of 0.5, so the piece was pushed along and not
        // passed over.
        ASSERT_GT(At(piece).x, layout.child(0).position().x + 0.5f);
        ASSERT_LT(piece.velocity().x, 3.5f);
    }
    EXPECT_EQ(borderContacts, 1);
}

TEST_F(Physics2DTest, AMovingTriggerWithoutABodyFindsASleepingPiece) {
    Rigidbody2D& piece = Piece({0, 0.5f});
    GameObject& beam = Wall({-200, 0}, {20, 200});
    beam.Need<Collider2D>().isTrigger = true;
    auto& tally = beam.Add<Tally>();
    Wait(2);
    for (int frame = 0; frame < 60; ++frame) {
        // The beam travels 3.6, from -2 to 1.6, and so enters and leaves the piece, which spans
        // -0.5 to 0.5.
        beam.TranslateWorld({0.06f, 0, 0});
        Frames();
    }
    EXPECT_TRUE(piece.sleeping());
    EXPECT_EQ(tally.entries, 1);
    EXPECT_EQ(tally.exits, 1);
    EXPECT_EQ(TallyOf(piece).entries, 1);
}

TEST_F(Physics2DTest, NoNoticeIsAboutAPieceThatAnEarlierOneRecycled) {
    // At 0.9 apart, pieces of size 1 overlap, so the middle one touches both neighbours at once
    // and two contacts are due.
    std::vector<Rigidbody2D*> pieces{&Piece({0, 5}), &Piece({0.9f, 5}), &Piece({-0.9f, 5})};
    int merges = 0;
    for (Rigidbody2D* piece : pieces) {
        TallyOf(*piece).onContact = [&, piece](GameObject& other) {
            ++merges;
            // The partner is destroyed and the piece moves away, so the other pending contact
            // describes something that no longer holds. It must be dropped, which keeps merges at
            // 1.
            other.SetActive(false);
            Destroy(other);
            piece->object().SetActive(false);
            piece->object().SetPosition({3, 10, 0});
            piece->object().SetActive(true);
            Piece({-3, 10});
            throw std::runtime_error("a fault in a handler");
        };
    }
    Frames(4);
    EXPECT_EQ(merges, 1);
    EXPECT_EQ(TallyOf(*pieces[0]).begins, 1) << "the older piece hears first";
    // Declares the one error that the throwing handler causes.
    expectedErrors = 1;
}

}  // namespace
}  // namespace corvenly
