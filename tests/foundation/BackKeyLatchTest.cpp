// BackKeyLatch: one back action after the key is let go, none when the hold time runs out in the
// frame of the release; the menu's 1 s and the game scene's 2 s hold.
#include "foundation/BackKeyLatch.h"

#include <gtest/gtest.h>

namespace pellmark {
namespace {

struct Hold {
    float holdTime;
    float frameSeconds;
    int heldFrames;
    int actions;  // back actions from the release on
};

TEST(BackKeyLatch, ActsOnceAfterTheReleaseUnlessTheHoldTimeRunsOutInThatFrame) {
    const Hold holds[] = {
        {1.0f, 0.1f, 3, 1},  // a short press
        {1.0f, 0.5f, 2, 1},  // the timer reaches the hold time exactly: still a press
        {1.0f, 0.6f, 2, 0},  // 1.2 s at the release: held too long for the menu
        {2.0f, 0.6f, 2, 1},  // ... but not for the game scene
        {2.0f, 1.5f, 2, 0},  // 3 s at the release
    };
    for (const Hold& h : holds) {
        BackKeyLatch latch(h.holdTime);
        int actions = 0;
        for (int i = 0; i < h.heldFrames; ++i) {
            actions += latch.Update(h.frameSeconds, true);
        }
        EXPECT_EQ(actions, 0) << "while held, hold " << h.holdTime << " s";
        for (int i = 0; i < 4; ++i) {
            actions += latch.Update(h.frameSeconds, false);
        }
        EXPECT_EQ(actions, h.actions) << "hold " << h.holdTime << " s, " << h.heldFrames
                                      << " frames of " << h.frameSeconds << " s";
    }
}

}  // namespace
}  // namespace pellmark
