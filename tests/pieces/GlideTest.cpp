// A piece's glide against the finger and the tray: a grab ends the glide, a drop rests where the
// piece is linked, and a glide into the tray lands on its slot wherever the row has moved.
#include <gtest/gtest.h>

#include "pieces/Block_my.h"
#include "pieces/BlocksManager.h"
#include "pieces/BlocksPanel.h"
#include "pieces/Board.h"
#include "pieces/PlaceOnBlocksPanel.h"
#include "support/LevelFixture.h"

namespace pellmark {
namespace {

// A 3 × 3 level on 480 × 800: cells of 161 pixels from (-1, 0); the tray's band is y 553 … 744
// and a piece rests 3 pixels inside its slot.
class GlideTest : public test::LevelFixture {
protected:
    GlideTest() { StartLevel(); }

    Board_PlaceOnBlock& Cell(Vector2 grid) const { return *BoardRef().GetPlaceOnBlock(grid); }
    void PutOnBoard(Block_my& piece, Vector2 grid) { piece.MoveToBoard(&Cell(grid), true, false); }
    // Presses the piece's middle and moves the finger to `to` in `steps` frames: from the second
    // step on (the first only starts the drag) the piece must be where the finger has carried
    // it, keeping the offset at which it was grabbed.
    void DragAlongAndCheck(Block_my& piece, Vector2 to, int steps) {
        const Vector2 from = CentreOf(piece);
        Down(from);
        Frame();
        const Vector2 start = piece.Position();
        for (int k = 1; k <= steps; ++k) {
            const Vector2 finger =
                from + (to - from) * (static_cast<float>(k) / static_cast<float>(steps));
            MoveTo(finger);
            if (k > 1) {
                const Vector2 expected = start + (finger - from);
                EXPECT_NEAR(piece.Position().x, expected.x, 0.01f) << "step " << k;
                EXPECT_NEAR(piece.Position().y, expected.y, 0.01f) << "step " << k;
            }
        }
        Up();
    }
    // Two board pieces exchanged: the one returned glides from (2, 0) to (0, 0), 322 pixels in
    // 483 ms; six frames into its glide.
    Block_my& GlidingPiece() {
        Block_my& a = PieceInSlot(0);
        Block_my& b = PieceInSlot(1);
        PutOnBoard(a, {0, 0});
        PutOnBoard(b, {2, 0});
        LiftAndDrop(a, CellCentre({2, 0}));
        Frames(6);
        EXPECT_TRUE(b.IsGliding());
        return b;
    }
};

// Frames from the press to the drop: steps of about 20 pixels, as a finger moves, and a quick
// drop two frames on.
class GrabWhileGlidingTest : public GlideTest, public ::testing::WithParamInterface<int> {};

TEST_P(GrabWhileGlidingTest, ThePieceFollowsTheFingerAndRestsWhereItIsDropped) {
    Block_my& b = GlidingPiece();
    DragAlongAndCheck(b, CellCentre({1, 2}), GetParam());
    EXPECT_EQ(b.PlaceOnBlockOnBoard(), &Cell({1, 2}));
    EXPECT_EQ(Cell({0, 0}).GetBlock(), nullptr);
    Frames(60);
    EXPECT_FALSE(b.IsGliding());
    EXPECT_EQ(b.Position(), Cell({1, 2}).Position()) << "drawn on the cell it is linked to";
}

INSTANTIATE_TEST_SUITE_P(Steps, GrabWhileGlidingTest, ::testing::Values(9, 2));

TEST_F(GlideTest, APiecePressedWhileItGlidesAndLetGoUnmovedGoesOnToItsPlace) {
    Block_my& b = GlidingPiece();
    // Held still past the tap time, then let go.
    Down(CentreOf(b));
    Frames(25);
    Up();
    Frames(60);
    EXPECT_EQ(b.PlaceOnBlockOnBoard(), &Cell({0, 0}));
    EXPECT_EQ(b.Position(), Cell({0, 0}).Position());
    EXPECT_FALSE(b.IsGliding());
}

TEST_F(GlideTest, APieceDroppedOnItsOwnCellFollowsTheNextDragAtOnce) {
    Block_my& piece = PieceInSlot(0);
    PutOnBoard(piece, {1, 1});
    // Nudged within its own cell and let go: it settles back at once, with no glide.
    Drag(CentreOf(piece), CentreOf(piece) + Vector2{30, 20});
    EXPECT_EQ(piece.Position(), Cell({1, 1}).Position());
    EXPECT_FALSE(piece.IsGliding());
    DragAlongAndCheck(piece, CellCentre({2, 2}), 12);
    EXPECT_EQ(piece.PlaceOnBlockOnBoard(), &Cell({2, 2}));
}

// A 3 × 3 rotation level with every piece on its own cell and piece 0 a quarter short of home.
class LastTurnTest : public test::LevelFixture {
protected:
    LastTurnTest() : LevelFixture({test::TestLevel{3, true}}) {
        StartLevel();
        for (Block_my* piece : Pieces().Blocks()) {
            piece->SetRotation(piece->GetId() == 0 ? BlockRotation::ROT_270 : BlockRotation::ROT_0);
            piece->MoveToBoard(BoardRef().GetPlaceOnBlock(piece->GetCorrectPosOnBoard()), true,
                               false);
        }
    }
};

TEST_F(LastTurnTest, APieceStillHeldWhenTheLevelEndsGoesToItsCell) {
    Block_my& held = Piece(4);
    Piece(0).RotateToRight();
    // Piece 4 is dragged off its cell while the last turn ends and resolves the level.
    Send(MyTouchEventType::PRESSED, CentreOf(held));
    for (float dx : {20.0f, 40.0f, 60.0f}) {
        Send(MyTouchEventType::DRAG, CentreOf(held) + Vector2{dx, 0});
    }
    ASSERT_TRUE(held.IsDraged());
    Frames(20);
    ASSERT_TRUE(GameRef().IsLevelResolved());
    // No release reaches the pieces any more: the piece has been let go already.
    EXPECT_FALSE(held.IsHolded());
    EXPECT_FALSE(held.IsDraged());
    Frames(30);
    EXPECT_EQ(held.Position(), BoardRef().GetPlaceOnBlock({1, 1})->Position());
}

// On 1440 × 2560 a glide from the board into the tray takes about 3 s, longer than a short
// scroll of the row.
class BigScreenGlideTest : public test::LevelFixture {
protected:
    BigScreenGlideTest() : LevelFixture({test::TestLevel{3}}, 1440, 2560) { StartLevel(); }
};

TEST_F(BigScreenGlideTest, ABoardPieceGlidingIntoTheTrayLandsOnItsSlotWhileTheRowScrolls) {
    Block_my& onBoard = PieceInSlot(1);
    onBoard.MoveToBoard(BoardRef().GetPlaceOnBlock({0, 0}), true, false);
    Block_my& fromTray = PieceInSlot(0);
    PlaceOnBlocksPanel* slot = fromTray.PlaceOnBlockPanel();
    // The tray piece dropped on the board piece sends that one gliding into its slot.
    LiftAndDrop(fromTray, CellCentre({0, 0}));
    ASSERT_EQ(onBoard.PlaceOnBlockPanel(), slot);
    ASSERT_TRUE(onBoard.IsGliding());
    // While it glides, a finger below the slots scrolls the row 100 pixels to the left.
    const float y = Tray().Position().y + Tray().TextureSize().y - 8;
    Drag({1400, y}, {1300, y});
    Frames(20);
    ASSERT_TRUE(onBoard.IsGliding()) << "the fixture needs the glide to outlast the scroll";
    Frames(250);
    ASSERT_FALSE(Tray().IsMoving());
    EXPECT_FALSE(onBoard.IsGliding());
    EXPECT_EQ(onBoard.PlaceOnBlockPanel(), slot);
    EXPECT_EQ(onBoard.Position(), (slot->Position() + Vector2{9, 9}));
}

}  // namespace
}  // namespace pellmark
