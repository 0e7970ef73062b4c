// FramePacerTest: the wait after each frame while the screen moves, and the rest once it is still.
#include "platform/sdl/FramePacer.h"

#include <gtest/gtest.h>

namespace pellmark::sdl::test {
namespace {

constexpr double kFrame = FramePacer::kFrameSeconds;

TEST(FramePacerTest, MovingFramesComeAtTheFrameRateWhateverTheyCost) {
    FramePacer pacer;
    EXPECT_DOUBLE_EQ(pacer.FrameDone(true, 0.004).atLeast, kFrame - 0.004);
    EXPECT_EQ(pacer.FrameDone(true, 0.004).restUntil, 0.0);
    // A frame longer than the period is followed by the next one at once.
    EXPECT_EQ(pacer.FrameDone(true, 0.030), (FramePacer::Wait{0.0, 0.0}));
}

TEST(FramePacerTest, AfterHalfASecondOfStillFramesTheLoopRestsUntilInputOrATenth) {
    FramePacer pacer;
    pacer.FrameDone(true, 0.001);
    for (int still = 1; still < FramePacer::kStillFramesBeforeRest; ++still) {
        EXPECT_EQ(pacer.FrameDone(false, 0.0).restUntil, 0.0) << still;
    }
    const FramePacer::Wait rest = pacer.FrameDone(false, 0.0);
    EXPECT_TRUE(pacer.Resting());
    EXPECT_EQ(rest.restUntil, FramePacer::kRestSeconds);
    // Even at rest frames never come closer than the frame period.
    EXPECT_DOUBLE_EQ(rest.atLeast, kFrame);
    EXPECT_TRUE(pacer.FrameDone(false, 0.0).restUntil > 0.0) << "rests for as long as it is still";

    // Anything drawn ends the rest, and the count of still frames starts again.
    EXPECT_EQ(pacer.FrameDone(true, 0.0).restUntil, 0.0);
    EXPECT_FALSE(pacer.Resting());
    EXPECT_EQ(pacer.FrameDone(false, 0.0).restUntil, 0.0);
}

}  // namespace
}  // namespace pellmark::sdl::test
