// Block_my's quarter turns: the queue, the angle drawn frame by frame, the rotation the save
// files and the winning test read, the level's end during and after a turn, and taps that turn.
#include <gtest/gtest.h>

#include "pieces/Block_my.h"
#include "pieces/BlocksManager.h"
#include "pieces/Board.h"
#include "support/LevelFixture.h"

namespace pellmark {
namespace {

using test::TestLevel;

class BlockRotationTest : public test::LevelFixture {
protected:
    explicit BlockRotationTest(int boardSize = 3)
        : LevelFixture({TestLevel{boardSize, true}, TestLevel{}}) {
        StartLevel();
    }

    // A piece on the board, unturned, on a cell that is not its own.
    Block_my& IdlePieceOnBoard() {
        Block_my& piece = Piece(0);
        piece.SetRotation(BlockRotation::ROT_0);
        PutOnBoard(piece, {1, 1});
        return piece;
    }
};

TEST_F(BlockRotationTest, QueuedTurnsFollowOneAnotherAndTheRotationStepsAheadAtEachStart) {
    Block_my& piece = IdlePieceOnBoard();
    for (int i = 0; i < 3; ++i) {
        piece.RotateToRight();
    }
    struct Step {
        int ms;
        float drawn;
        BlockRotation rotation;
        size_t queued;
    };
    const Step steps[] = {
        {50, 0.0f, BlockRotation::ROT_90,
         2},  // the first turn starts; it shows from the next frame on
        {50, 22.5f, BlockRotation::ROT_90, 2},     //
        {100, 67.5f, BlockRotation::ROT_90, 2},    //
        {50, 90.0f, BlockRotation::ROT_180, 1},    // ends, and the next starts in the same frame
        {200, 180.0f, BlockRotation::ROT_270, 0},  // ends exactly; the third starts
        {100, 225.0f, BlockRotation::ROT_270, 0},  //
        {100, 270.0f, BlockRotation::ROT_270, 0},  // three quarter turns clockwise
        {100, 270.0f, BlockRotation::ROT_270, 0},  // and at rest
    };
    for (const Step& s : steps) {
        piece.Update(TimeSpan::FromMilliseconds(s.ms));
        EXPECT_NEAR(piece.CurrentRotationInDeg(), s.drawn, 1e-3);
        EXPECT_EQ(piece.GetRotation(), s.rotation);
        EXPECT_EQ(piece.QueuedTurns(), s.queued);
    }
    EXPECT_FALSE(piece.IsTurning());
}

TEST_F(BlockRotationTest, TurnsAddUpWithoutBeingReducedToOneRevolution) {
    struct Case {
        bool right;
        float target;
        BlockRotation rotation;
    };
    for (const Case& c : {Case{false, -450.0f, BlockRotation::ROT_270},
                          Case{true, 450.0f, BlockRotation::ROT_90}}) {
        Block_my& piece = IdlePieceOnBoard();
        for (int i = 0; i < 5; ++i) {
            c.right ? piece.RotateToRight() : piece.RotateToLeft();
        }
        for (int i = 0; i < 30; ++i) {
            piece.Update(TimeSpan::FromMilliseconds(50));
        }
        EXPECT_EQ(piece.TargetRotationInDeg(), c.target);
        EXPECT_EQ(piece.GetRotation(), c.rotation);
        EXPECT_NEAR(piece.CurrentRotationInDeg(), c.target, 1e-3);
    }
}

TEST_F(BlockRotationTest, AFrameThatOvershootsTheTurnDrawsItsTargetExactly) {
    Block_my& piece = IdlePieceOnBoard();
    piece.RotateToLeft();
    piece.Update(TimeSpan::FromMilliseconds(16));  // starts
    piece.Update(TimeSpan::FromMilliseconds(190));
    EXPECT_TRUE(piece.IsTurning());
    piece.Update(TimeSpan::FromMilliseconds(30));
    EXPECT_FALSE(piece.IsTurning());
    EXPECT_FLOAT_EQ(piece.CurrentRotationInDeg(), -90.0f);
    EXPECT_EQ(piece.GetRotation(), BlockRotation::ROT_270);
}

TEST_F(BlockRotationTest, SetRotationIsDrawnAtOnceAndATurnCountsAsTouchingThePieces) {
    Block_my& piece = IdlePieceOnBoard();
    piece.SetRotation(BlockRotation::ROT_180);
    EXPECT_FALSE(piece.IsTurning());
    Frame();
    bool drawn = false;
    for (const TextureDraw& d : fake.DrawnTextures()) {
        if (d.texture->Path() == "Images/diff_1/lvl1/k11") {
            drawn = true;
            EXPECT_NEAR(d.rotation, 180.0f, 1e-3);
        }
    }
    EXPECT_TRUE(drawn);

    Pieces().SetAnyBlockWasBrabbed(false);
    piece.RotateToRight();
    EXPECT_FALSE(Pieces().AnyBlockWasBrabbed()) << "a request alone touches nothing";
    Frame();
    EXPECT_TRUE(Pieces().AnyBlockWasBrabbed());
}

TEST_F(BlockRotationTest, TapsTurnPiecesClockwiseOnceAReleaseInTheTrayAllowedIt) {
    Block_my& piece = IdlePieceOnBoard();
    // Right after the start nothing has been released in the tray: a tap turns nothing.
    ASSERT_FALSE(Pieces().AllowToMoveBlockFromBLockPanel());
    Tap(CentreOf(piece));
    Settle();
    EXPECT_EQ(piece.GetRotation(), BlockRotation::ROT_0);

    // A tap on a tray piece is released in the tray: it turns, and so do board pieces since.
    Block_my& inTray = PieceInSlot(0);
    const BlockRotation trayBefore = inTray.GetRotation();
    Tap(CentreOf(inTray));
    EXPECT_EQ(inTray.GetRotation(), TurnedClockwise(trayBefore, 1));
    Settle();
    Tap(CentreOf(piece));
    Tap(CentreOf(piece));
    Settle();
    EXPECT_EQ(piece.GetRotation(), BlockRotation::ROT_180);
    EXPECT_NEAR(piece.CurrentRotationInDeg(), 180.0f, 1e-3);
}

TEST_F(BlockRotationTest, DraggingAPieceDoesNotTurnIt) {
    Block_my& inTray = PieceInSlot(0);
    const BlockRotation before = inTray.GetRotation();
    LiftAndDrop(inTray, CellCentre({2, 2}));
    Settle();
    EXPECT_EQ(inTray.GetRotation(), before);
    EXPECT_FALSE(inTray.IsTurning());
}

class OnePieceRotationTest : public BlockRotationTest {
protected:
    OnePieceRotationTest() : BlockRotationTest(1) {}
};

TEST_F(OnePieceRotationTest, TheTurnThatEndsAtZeroResolvesTheLevelInItsLastFrame) {
    Block_my& piece = Piece(0);
    piece.SetRotation(BlockRotation::ROT_270);
    PutOnBoard(piece, {0, 0});
    EXPECT_FALSE(GameRef().IsLevelResolved()) << "home, but still turned";

    piece.RotateToRight();
    Frame(0.1f);  // starts the turn
    Frame(0.1f);
    Frame(0.05f);
    EXPECT_FALSE(GameRef().IsLevelResolved());
    Frame(0.05f);  // 200 ms exactly
    EXPECT_TRUE(GameRef().IsLevelResolved());
    EXPECT_EQ(TakeSounds(), (std::vector<SOUND_NAME>{SOUND_NAME::LEVEL_RESOLVED}));
}

TEST_F(OnePieceRotationTest, AfterTheLevelEndsPendingTurnsAreDroppedOnePerFrame) {
    Block_my& piece = Piece(0);
    piece.SetRotation(BlockRotation::ROT_0);
    PutOnBoard(piece, {0, 0});
    ASSERT_TRUE(GameRef().IsLevelResolved());
    Pieces().SetAnyBlockWasBrabbed(false);

    for (int i = 0; i < 3; ++i) {
        piece.RotateToRight();
    }
    for (size_t left : {2u, 1u, 0u}) {
        Frame();
        EXPECT_EQ(piece.QueuedTurns(), left);
        EXPECT_FALSE(piece.IsTurning());
    }
    EXPECT_EQ(piece.GetRotation(), BlockRotation::ROT_0);
    EXPECT_FALSE(Pieces().AnyBlockWasBrabbed());
}

}  // namespace
}  // namespace pellmark
