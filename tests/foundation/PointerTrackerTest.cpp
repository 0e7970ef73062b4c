// PointerTracker: a press followed frame by frame, as both scene hosts see it.
#include "foundation/PointerTracker.h"

#include <gtest/gtest.h>

#include <iterator>

#include "support/FakePlatform.h"

namespace pellmark {
namespace {

using Step = PointerTracker::Step;

TEST(PointerTracker, RecordsFirstThenSendsOnlyMovesUntilThePointerLeavesTheScreen) {
    struct Frame {
        Vector2 pos;
        bool onScreen;
        Step step;
        float stepX;  // checked after a Moved step
    };
    const Frame frames[] = {
        {{100, 500}, true, Step::Recorded, 0},   {{100, 500}, true, Step::Stayed, 0},
        {{130, 480}, true, Step::Moved, 30},     {{110, 480}, true, Step::Moved, -20},
        {{110, 480}, true, Step::Stayed, 0},     {{-5, 480}, false, Step::LeftScreen, 0},
        {{-5, 480}, false, Step::LeftScreen, 0},
    };
    PointerTracker tracker;
    for (size_t i = 0; i < std::size(frames); ++i) {
        const Frame& f = frames[i];
        ASSERT_EQ(tracker.Follow(f.pos, f.onScreen), f.step) << "frame " << i;
        if (f.step == Step::Moved) {
            EXPECT_EQ(tracker.StepX(), f.stepX) << "frame " << i;
        }
    }
    // The next press starts over, wherever the last one ended.
    tracker.Forget();
    EXPECT_EQ(tracker.Follow({300, 300}, true), Step::Recorded);
    EXPECT_EQ(tracker.Follow({310, 300}, true), Step::Moved);
    EXPECT_EQ(tracker.StepX(), 10.0f);
}

// A press in the screen's corner, (0, 0), is followed like any other: its first motion counts.
TEST(PointerTracker, APressAtTheCornerRecordsItsPlace) {
    PointerTracker tracker;
    EXPECT_EQ(tracker.Follow({0, 0}, false), Step::Recorded);
    EXPECT_EQ(tracker.Follow({50, 20}, true), Step::Moved);
    EXPECT_EQ(tracker.StepX(), 50.0f);
}

// The release frame takes the pointer's last motion, if it moved since the last step, and ends
// the press: the next Follow records afresh.
TEST(PointerTracker, TheReleaseCarriesItsOwnMotionAndEndsThePress) {
    struct Release {
        const char* name;
        bool pressed;  // a press was followed from (100, 500)
        Vector2 at;    // where the pointer is let go, in screen coordinates
        bool moved;
        float stepX;
    };
    const Release releases[] = {
        {"moved", true, {250, 520}, true, 150},
        {"moved straight down", true, {100, 600}, true, 0},
        {"in place", true, {100, 500}, false, 0},
        {"off the screen", true, {-5, 500}, false, 0},
        {"with no press followed", false, {250, 520}, false, 0},
    };
    test::FakePlatform fake;
    for (const Release& r : releases) {
        PointerTracker tracker;
        if (r.pressed) {
            fake.PointerMove({100, 500});
            ASSERT_EQ(tracker.Follow(fake.platform().input), Step::Recorded) << r.name;
        }
        fake.PointerMove(r.at);
        EXPECT_EQ(tracker.FollowRelease(fake.platform().input), r.moved) << r.name;
        if (r.moved) {
            EXPECT_EQ(tracker.StepX(), r.stepX) << r.name;
        }
        fake.PointerMove({300, 300});
        EXPECT_EQ(tracker.Follow(fake.platform().input), Step::Recorded) << r.name;
    }
}

// Both hosts deliver what these say, on the fake's 480 x 800 screen.
TEST(PointerTracker, ConversionFlipsYAndTheOnScreenTestIsStrict) {
    test::FakePlatform fake;
    EXPECT_EQ(PointerTracker::ConvertMousePos({30, 700, 5}), (Vector3{30, 100, 5}));
    EXPECT_TRUE(PointerTracker::IsMouseOnScreen({1, 1, 0}));
    EXPECT_FALSE(PointerTracker::IsMouseOnScreen({0, 1, 0}));
    EXPECT_FALSE(PointerTracker::IsMouseOnScreen({479.5f, 800, 0}));

    fake.PointerMove({30, 100});
    EXPECT_EQ(PointerTracker::ScreenPointer(fake.platform().input), (Vector2{30, 100}));
    PointerTracker tracker;
    EXPECT_EQ(tracker.Follow(fake.platform().input), Step::Recorded);
    fake.PointerMove({-5, 100});
    EXPECT_EQ(tracker.Follow(fake.platform().input), Step::LeftScreen);
}

}  // namespace
}  // namespace pellmark
