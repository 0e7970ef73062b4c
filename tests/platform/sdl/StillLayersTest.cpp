// StillLayersTest: which start of a frame is drawn from the held picture of its still layers.
#include "platform/sdl/StillLayers.h"

#include <gtest/gtest.h>

#include "platform/sdl/SdlTestSupport.h"

namespace pellmark::sdl::test {
namespace {

using Plan = StillLayers::Plan;

// A frame of `still` pictures that never move, then one piece at `pieceX`, then `after` more
// still pictures on top of it.
class StillLayersTest : public ::testing::Test {
protected:
    DrawList Frame(float pieceX, int still = 4, int after = 0, float firstAlpha = 1.0f) {
        RecordingGui gui;
        gui.BeginPass();
        for (int i = 0; i < still; ++i) {
            gui.SetColor({1, 1, 1, i == 0 ? firstAlpha : 1.0f});
            gui.DrawTexture({static_cast<float>(i), 0, 10, 10}, picture.get());
        }
        gui.SetColor(Color::White());
        gui.DrawTexture({pieceX, 50, 10, 10}, picture.get());
        for (int i = 0; i < after; ++i) {
            gui.Label({0, 90, 100, 10}, "on top " + std::to_string(i));
        }
        return gui.Recorded();
    }

    std::unique_ptr<SdlTexture> picture = MakeTexture(SolidSurface(2, 2, {1, 2, 3, 255}));
    StillLayers layers;
};

TEST_F(StillLayersTest, AStillFrameIsHeldWholeFromItsThirdDrawingOn) {
    EXPECT_EQ(layers.Next(Frame(0)), (Plan{0, false}));
    EXPECT_EQ(layers.Next(Frame(0)), (Plan{0, false}));
    EXPECT_EQ(layers.Next(Frame(0)), (Plan{5, true}));
    EXPECT_EQ(layers.Next(Frame(0)), (Plan{5, false}));
}

TEST_F(StillLayersTest, WhileAPieceMovesEverythingBelowItIsHeldAndOnlyItAndWhatIsAboveAreDrawn) {
    EXPECT_EQ(layers.Next(Frame(1, 4, 2)), (Plan{0, false}));
    EXPECT_EQ(layers.Next(Frame(2, 4, 2)), (Plan{0, false}));
    EXPECT_EQ(layers.Next(Frame(3, 4, 2)), (Plan{4, true}));
    for (float x = 4; x < 10; ++x) {
        EXPECT_EQ(layers.Next(Frame(x, 4, 2)), (Plan{4, false})) << x;
    }
    EXPECT_EQ(layers.Held().size(), 4u);
    // The piece is let go: once the whole frame is still for three frames it is held whole.
    EXPECT_EQ(layers.Next(Frame(10, 4, 2)), (Plan{4, false}));
    EXPECT_EQ(layers.Next(Frame(10, 4, 2)), (Plan{4, false}));
    EXPECT_EQ(layers.Next(Frame(10, 4, 2)), (Plan{7, true}));
}

TEST_F(StillLayersTest, AChangeUnderTheHeldLayersDrawsDirectlyUntilTheyAreStillAgain) {
    for (int i = 0; i < 3; ++i) {
        layers.Next(Frame(0));
    }
    ASSERT_EQ(layers.Held().size(), 5u);
    // The bottom picture fades in over a few frames: nothing is held while it changes.
    EXPECT_EQ(layers.Next(Frame(0, 4, 0, 0.5f)), (Plan{0, false}));
    EXPECT_EQ(layers.Next(Frame(0, 4, 0, 0.6f)), (Plan{0, false}));
    EXPECT_EQ(layers.Next(Frame(0, 4, 0, 0.7f)), (Plan{0, false}));
    EXPECT_TRUE(layers.Held().empty());
    EXPECT_EQ(layers.Next(Frame(0, 4, 0, 0.7f)), (Plan{0, false}));
    EXPECT_EQ(layers.Next(Frame(0, 4, 0, 0.7f)), (Plan{5, true}));
}

TEST_F(StillLayersTest, TooFewStillCommandsAreNotWorthHolding) {
    for (float x = 0; x < 6; ++x) {
        EXPECT_EQ(layers.Next(Frame(x, StillLayers::kMinHeld - 1)), (Plan{0, false})) << x;
    }
}

TEST_F(StillLayersTest, AfterTheHeldPictureIsLostItIsMadeAgainFromScratch) {
    for (int i = 0; i < 4; ++i) {
        layers.Next(Frame(0));
    }
    layers.Forget();
    EXPECT_TRUE(layers.Held().empty());
    EXPECT_EQ(layers.Next(Frame(0)), (Plan{0, false}));
    EXPECT_EQ(layers.Next(Frame(0)), (Plan{0, false}));
    EXPECT_EQ(layers.Next(Frame(0)), (Plan{5, true}));
}

}  // namespace
}  // namespace pellmark::sdl::test
