/*
 * Drives UI tests by feeding pointer input and running frames, so widgets react as they would to a
 * finger. Gestures are built from press, slide and release, each of which runs at least one frame
 * before it returns.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/platform/Input.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiQueries.h"
#include "support/EngineTest.h"

namespace corvenly {

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "is " << arg.x << ", " << arg.y;
    return glm::distance(Vec2(arg), Vec2(x, y)) < 0.05f;
}

/// An empty canvas and a finger.
class UiTest : public EngineTest {
protected:
    UiTest() { canvas.Add<Canvas>(); }

    /// The screen point of a canvas position.
    static Vec2 At(float x, float y) { return {540 + x, 960 + y}; }

    // The move is fed before the press, so the press lands on `point` and not where the finger was
    // last.
    void Down(Vec2 point) {
        Input::FeedMove(point);
        Input::FeedButton(true);
        Frames();
    }
    /// Moves there at an even pace.
    void Slide(Vec2 to, int frames = 10) {
        // Read once, before the loop moves the pointer. From x 0 to 100 in 4 frames the fed points
        // are 25, 50, 75 and 100.
        const Vec2 from = Input::pointer();
        for (int i = 1; i <= frames; ++i) {
            Input::FeedMove(Lerp(from, to, float(i) / float(frames)));
            Frames();
        }
    }
    void Up() {
        Input::FeedButton(false);
        Frames();
    }
    void Tap(Vec2 point) {
        Down(point);
        Up();
    }
    void Tap(std::string_view name) {
        const TapPoint tap = FindTapPoint(name);
        // A failed assertion leaves only this helper; the calling test goes on without the tap.
        ASSERT_TRUE(tap) << name << ": " << tap.problem;
        Tap(tap.point);
    }
    void Drag(Vec2 from, Vec2 to, int frames = 10) {
        Down(from);
        Slide(to, frames);
        Up();
    }

    GameObject& canvas = GameObject::Create("Canvas");
};

}  // namespace corvenly
