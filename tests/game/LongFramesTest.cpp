// Frames of a second and longer, as a loaded phone or a throttled page gives them: each counts
// its whole length, so the tray's glide, a piece's glide and turns and the level-end panel all
// come to their end.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "foundation/TimeSpan.h"
#include "pieces/Block_my.h"
#include "pieces/BlocksManager.h"
#include "pieces/BlocksPanel.h"
#include "pieces/Board.h"
#include "pieces/PlaceOnBlocksPanel.h"
#include "support/LevelFixture.h"

namespace pellmark {
namespace {

using test::TestLevel;

// A 3 × 3 rotation level on 480 × 800, played with frames of the parameter's milliseconds.
class LongFramesTest : public test::LevelFixture, public ::testing::WithParamInterface<int> {
protected:
    LongFramesTest() : LevelFixture({TestLevel{3, true}}) { StartLevel(); }

    void LongFrames(int n) { Frames(n, static_cast<float>(GetParam()) / 1000.0f); }
};

TEST_P(LongFramesTest, TheTraysGlideStopsWithEveryPieceInItsSlot) {
    const float y = Tray().Position().y + Tray().TextureSize().y - 8.0f;
    Drag({470, y}, {130, y});
    ASSERT_TRUE(Tray().IsMoving());
    LongFrames(3);
    EXPECT_FALSE(Tray().IsMoving());
    EXPECT_FALSE(Tray().LastClickWasFlick());
    for (const PlaceOnBlocksPanel* slot : Tray().PlacesOnScreen()) {
        EXPECT_EQ(slot->GetBlock()->Position(), (slot->Position() + Vector2{3, 3}));
    }
}

TEST_P(LongFramesTest, GlidesAndQueuedTurnsFinish) {
    Block_my& piece = Piece(4);
    piece.MoveToBoard(BoardRef().GetPlaceOnBlock({2, 2}), true, false);
    // Across the screen: a glide of well over a second.
    const Vector2 target = BoardRef().GetPlaceOnBlock({0, 0})->Position();
    piece.SetPosition({400, 700});
    piece.SetPositionWithAnim(target);
    ASSERT_TRUE(piece.IsGliding());
    const BlockRotation start = piece.GetRotation();
    for (int k = 0; k < 5; ++k) {
        piece.RotateToRight();
    }
    LongFrames(2);
    EXPECT_FALSE(piece.IsGliding());
    EXPECT_EQ(piece.Position(), target);
    EXPECT_FALSE(piece.IsTurning());
    EXPECT_EQ(piece.QueuedTurns(), 0u);
    // Five quarter turns clockwise are one.
    EXPECT_EQ(static_cast<int>(piece.GetRotation()), (static_cast<int>(start) + 1) % 4);
}

TEST_P(LongFramesTest, TheLevelEndPanelShowsAndTakesPresses) {
    Solve();
    ASSERT_TRUE(GameRef().IsLevelResolved());
    LongFrames(2);
    const nlohmann::json state = State();
    ASSERT_FALSE(state["panel"].is_null());
    EXPECT_EQ(state["panel"]["opacity"], 1.0);
    bool back = false;
    for (const auto& c : state["clickables"]) {
        back = back || c["name"] == "back";
    }
    EXPECT_TRUE(back) << state["clickables"].dump();
}

// Just under a second, a second, a second and a bit, and several seconds.
INSTANTIATE_TEST_SUITE_P(Lengths, LongFramesTest, ::testing::Values(999, 1000, 1010, 2000, 5000),
                         [](const auto& instance) {
                             return std::to_string(instance.param) + "ms";
                         });

}  // namespace
}  // namespace pellmark
