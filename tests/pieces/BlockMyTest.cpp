// Block_my: lifting a piece from the tray, the drop targets, the three exchanges, taps and their
// sounds, the glide, and the square a piece is drawn and hit in.
#include "pieces/Block_my.h"

#include <gtest/gtest.h>

#include "foundation/ScreenSize.h"
#include "pieces/BlockBorder.h"
#include "pieces/BlocksManager.h"
#include "pieces/BlocksPanel.h"
#include "pieces/Board.h"
#include "pieces/PlaceOnBlocksPanel.h"
#include "support/LevelFixture.h"

namespace pellmark {
namespace {

// A 3 × 3 level on 480 × 800: cells of 161 pixels from (-1, 0); the tray's band is y 553 … 744,
// its slots start at x 170, 164 pixels apart, and a piece rests 3 pixels inside its slot.
class BlockMyTest : public test::LevelFixture {
protected:
    BlockMyTest() { StartLevel(); }

    Board_PlaceOnBlock& Cell(Vector2 grid) const { return *BoardRef().GetPlaceOnBlock(grid); }
    // Puts a piece on a cell directly, the way restored pieces are put there.
    void PutOnBoard(Block_my& piece, Vector2 grid) { piece.MoveToBoard(&Cell(grid), true, false); }
    Vector2 Rest(const PlaceOnBlocksPanel& slot) const {
        return slot.Position() + Vector2{3.0f, 3.0f};
    }
    // Lifts the piece and lets go of it when its centre (its position + half the block size,
    // 80 pixels) is exactly at `centre`.
    void DropWithCentreAt(Block_my& piece, Vector2 centre) {
        Lift(piece);
        piece.SetPosition(centre - Vector2{80, 80});
        Send(MyTouchEventType::RELEASED, centre);
    }
    // Frames of `ms` milliseconds each until `total` milliseconds have passed.
    void Run(int total, int ms = 16) {
        for (int t = 0; t < total; t += ms) {
            Frame(static_cast<float>(ms) / 1000.0f);
        }
    }
};

TEST_F(BlockMyTest, PieceLiftedFromTheTrayIsDroppedIntoTheCellUnderItsCentre) {
    Block_my& piece = PieceInSlot(0);
    Block_my& next = PieceInSlot(1);
    PlaceOnBlocksPanel* firstSlot = Tray().PlacesOnScreen()[0];

    LiftAndDrop(piece, CellCentre({1, 1}));

    EXPECT_EQ(piece.PlaceOnBlockOnBoard(), &Cell({1, 1}));
    EXPECT_EQ(Cell({1, 1}).GetBlock(), &piece);
    EXPECT_EQ(piece.PlaceOnBlockPanel(), nullptr);
    EXPECT_EQ(piece.Position(), Cell({1, 1}).Position());
    EXPECT_EQ(piece.GetPosOnBoard(), (Vector2{1, 1}));
    // It stays selected on the board, drawn above the resting pieces, with its frame around it.
    EXPECT_TRUE(piece.IsMarked());
    EXPECT_EQ(Pieces().BlockActualMarked(), &piece);
    EXPECT_EQ(piece.DrawPriority(), EDrawPriority::ACTUAL_BLOCK_BGD);
    EXPECT_FALSE(Pieces().BorderForActiveBlock()->Hide());
    EXPECT_EQ(Pieces().BorderForActiveBlock()->Position(), (piece.Position() - Vector2{3, 3}));
    EXPECT_FALSE(piece.IsHolded());
    EXPECT_TRUE(Pieces().AnyBlockWasBrabbed());
    EXPECT_EQ(TakeSounds(),
              (std::vector<SOUND_NAME>{SOUND_NAME::PICK_UP_BLOCK, SOUND_NAME::PUT_BLOCK}));

    // The piece behind it in the tray closes the gap, gliding into the freed slot.
    EXPECT_EQ(firstSlot->GetBlock(), &next);
    EXPECT_EQ(next.PlaceOnBlockPanel(), firstSlot);
    EXPECT_TRUE(firstSlot->IsGliding());
    Settle();
    EXPECT_EQ(next.Position(), Rest(*firstSlot));
}

TEST_F(BlockMyTest, SmallOrSidewaysMovementsInTheTrayDoNotLiftThePiece) {
    Block_my& piece = PieceInSlot(0);
    const Vector2 rest = piece.Position();
    const Vector2 from = CentreOf(piece);
    Send(MyTouchEventType::PRESSED, from);
    Send(MyTouchEventType::DRAG, from + Vector2{0, -30});  // under 40 pixels from the press
    EXPECT_EQ(piece.Position(), rest);
    Send(MyTouchEventType::DRAG,
         from + Vector2{-130, -20});  // mostly sideways: the tray scrolls instead
    EXPECT_EQ(piece.Position(), rest);
    EXPECT_FALSE(piece.IsDraged());
    Send(MyTouchEventType::RELEASED, from + Vector2{-130, -20});
    EXPECT_EQ(piece.PlaceOnBlockPanel(), Tray().PlacesToReorganize()[0]);
    EXPECT_FALSE(piece.IsMarked());
}

TEST_F(BlockMyTest, DropTargetsFollowTheCentreWithEdgesIncluded) {
    struct Case {
        const char* what;
        Vector2 centre;  // where the piece's centre is dropped
        std::optional<Vector2> cell;
    };
    // The grid spans x -1 … 482 and y 0 … 483; columns meet at x 160 and 321.
    const Case cases[] = {
        {"on the board's right edge", {482, 200}, Vector2{2, 1}},
        {"on the board's bottom edge", {100, 483}, Vector2{0, 2}},
        {"on the line between columns 0 and 1", {160, 50}, Vector2{0, 0}},
        {"on the line between rows 1 and 2", {250, 322}, Vector2{1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Block_my& piece = PieceInSlot(0);
        DropWithCentreAt(piece, c.centre);
        ASSERT_NE(piece.PlaceOnBlockOnBoard(), nullptr);
        EXPECT_EQ(piece.GetPosOnBoard(), *c.cell);
        EXPECT_EQ(piece.Position(), Cell(*c.cell).Position());
        Settle();
    }
}

TEST_F(BlockMyTest, DropWithoutTargetPutsThePieceBackAtOnce) {
    // From the tray, anywhere off the board: straight back into its own slot.
    Block_my& fromTray = PieceInSlot(0);
    PlaceOnBlocksPanel* slot = fromTray.PlaceOnBlockPanel();
    LiftAndDrop(fromTray, {400, 520});
    EXPECT_EQ(fromTray.PlaceOnBlockPanel(), slot);
    EXPECT_EQ(fromTray.Position(), Rest(*slot));
    EXPECT_FALSE(fromTray.IsGliding());
    EXPECT_FALSE(fromTray.IsMarked()) << "a piece in the tray never stays selected";

    // From the board, outside both board and tray: back on its cell.
    Block_my& fromBoard = PieceInSlot(1);
    PutOnBoard(fromBoard, {2, 0});
    LiftAndDrop(fromBoard, {60, 520});
    EXPECT_EQ(fromBoard.PlaceOnBlockOnBoard(), &Cell({2, 0}));
    EXPECT_EQ(fromBoard.Position(), Cell({2, 0}).Position());

    // Back onto its own cell: it settles there at the cell's exact position.
    LiftAndDrop(fromBoard, CellCentre({2, 0}) + Vector2{30, -20});
    EXPECT_EQ(fromBoard.PlaceOnBlockOnBoard(), &Cell({2, 0}));
    EXPECT_EQ(Cell({2, 0}).GetBlock(), &fromBoard);
    Settle();
    EXPECT_EQ(fromBoard.Position(), Cell({2, 0}).Position());
}

TEST_F(BlockMyTest, BoardPiecesExchangeAndTheOtherOneGlidesToTheFreedCell) {
    Block_my& a = PieceInSlot(0);
    Block_my& b = PieceInSlot(1);
    PutOnBoard(a, {0, 0});
    PutOnBoard(b, {2, 0});

    LiftAndDrop(a, CellCentre({2, 0}));
    EXPECT_EQ(a.PlaceOnBlockOnBoard(), &Cell({2, 0}));
    EXPECT_EQ(a.Position(), Cell({2, 0}).Position()) << "the dropped piece is placed at once";
    EXPECT_EQ(b.PlaceOnBlockOnBoard(), &Cell({0, 0}));
    EXPECT_EQ(Cell({0, 0}).GetBlock(), &b);
    EXPECT_TRUE(b.IsGliding());
    EXPECT_EQ(b.DrawPriority(), EDrawPriority::BLOCK_SHADOW);

    // 322 pixels at 150 ms per 100 pixels: 483 ms.
    Run(480);
    EXPECT_TRUE(b.IsGliding());
    Run(16);
    EXPECT_FALSE(b.IsGliding());
    EXPECT_EQ(b.Position(), Cell({0, 0}).Position());
    EXPECT_EQ(b.DrawPriority(), EDrawPriority::BLOCK_BGD);
}

TEST_F(BlockMyTest, TrayPieceOntoBoardPieceSendsThatOneIntoTheEmptiedSlot) {
    Block_my& onBoard = PieceInSlot(2);
    PutOnBoard(onBoard, {1, 2});
    Block_my& fromTray = PieceInSlot(0);
    PlaceOnBlocksPanel* slot = fromTray.PlaceOnBlockPanel();
    const std::vector<PlaceOnBlocksPanel*> order = Tray().PlacesOnScreen();
    std::vector<Block_my*> before;
    for (PlaceOnBlocksPanel* s : order) {
        before.push_back(s == slot ? &onBoard : s->GetBlock());
    }

    LiftAndDrop(fromTray, CellCentre({1, 2}));
    EXPECT_EQ(fromTray.PlaceOnBlockOnBoard(), &Cell({1, 2}));
    EXPECT_EQ(onBoard.PlaceOnBlockPanel(), slot);
    EXPECT_EQ(onBoard.PlaceOnBlockOnBoard(), nullptr);
    EXPECT_TRUE(onBoard.IsGliding()) << "it glides on its own, not with the slot";
    EXPECT_FALSE(slot->IsGliding());
    // The tray is not compacted: every other slot keeps its piece.
    for (size_t k = 0; k < order.size(); ++k) {
        EXPECT_EQ(order[k]->GetBlock(), before[k]) << "slot " << k;
    }
    Settle();
    EXPECT_EQ(onBoard.Position(), Rest(*slot));
}

TEST_F(BlockMyTest, BoardPieceOntoTrayPieceTakesItsSlotAndSendsItToTheCell) {
    Block_my& fromBoard = PieceInSlot(1);
    PutOnBoard(fromBoard, {0, 1});
    Block_my& inTray = PieceInSlot(0);
    PlaceOnBlocksPanel* slot = inTray.PlaceOnBlockPanel();

    LiftAndDrop(fromBoard, CentreOf(inTray));
    EXPECT_EQ(fromBoard.PlaceOnBlockPanel(), slot);
    EXPECT_EQ(slot->GetBlock(), &fromBoard);
    EXPECT_EQ(fromBoard.Position(), Rest(*slot));
    EXPECT_FALSE(fromBoard.IsMarked());
    EXPECT_EQ(inTray.PlaceOnBlockOnBoard(), &Cell({0, 1}));
    EXPECT_EQ(Cell({0, 1}).GetBlock(), &inTray);
    EXPECT_EQ(inTray.PlaceOnBlockPanel(), nullptr);
    Settle();
    EXPECT_EQ(inTray.Position(), Cell({0, 1}).Position());
}

TEST_F(BlockMyTest, BoardPieceDroppedOnAnEmptySlotGlidesIntoTheTray) {
    // Eight pieces on the board leave the tray with one piece, in its first slot.
    const std::vector<Block_my*> pieces = Pieces().Blocks();
    for (int k = 0; k < 8; ++k) {
        // Each on the cell of the next piece: nothing lies where it belongs.
        const int target = (k + 1) % 9;
        PutOnBoard(*pieces[static_cast<size_t>(k)],
                   {static_cast<float>(target / 3), static_cast<float>(target % 3)});
    }
    PlaceOnBlocksPanel* second = Tray().PlacesOnScreen()[1];
    ASSERT_EQ(second->GetBlock(), nullptr);
    Block_my& piece = *pieces[0];

    LiftAndDrop(piece, {second->Position().x + 90, 640});
    EXPECT_EQ(piece.PlaceOnBlockPanel(), second);
    EXPECT_EQ(piece.PlaceOnBlockOnBoard(), nullptr);
    EXPECT_EQ(Cell({0, 1}).GetBlock(), nullptr);
    EXPECT_TRUE(second->IsGliding());
    Settle();
    EXPECT_EQ(piece.Position(), Rest(*second));
}

TEST_F(BlockMyTest, TapsSelectBoardPiecesAndPlayTheirSounds) {
    Block_my& piece = PieceInSlot(0);
    PutOnBoard(piece, {1, 0});

    // A quick tap on an unselected board piece picks it up and puts it down again.
    Tap(CentreOf(piece));
    EXPECT_TRUE(piece.IsMarked());
    EXPECT_EQ(TakeSounds(),
              (std::vector<SOUND_NAME>{SOUND_NAME::PICK_UP_BLOCK, SOUND_NAME::PUT_BLOCK}));
    EXPECT_FALSE(Pieces().BorderForActiveBlock()->Hide());
    // Tapped again, it is only put down.
    Tap(CentreOf(piece));
    EXPECT_TRUE(piece.IsMarked());
    EXPECT_EQ(TakeSounds(), (std::vector<SOUND_NAME>{SOUND_NAME::PUT_BLOCK}));

    // A tap on a tray piece picks it up but leaves nothing selected; pressing it unselected the
    // board piece.
    Block_my& inTray = PieceInSlot(0);
    Tap(CentreOf(inTray));
    EXPECT_EQ(TakeSounds(), (std::vector<SOUND_NAME>{SOUND_NAME::PICK_UP_BLOCK}));
    EXPECT_FALSE(inTray.IsMarked());
    EXPECT_FALSE(piece.IsMarked());
    EXPECT_EQ(Pieces().BlockActualMarked(), nullptr);
    EXPECT_TRUE(Pieces().BorderForActiveBlock()->Hide());
    EXPECT_EQ(piece.DrawPriority(), EDrawPriority::BLOCK_BGD);
}

TEST_F(BlockMyTest, GlideTakes150MsPer100PixelsAndEndsExactlyOnTarget) {
    Block_my& piece = PieceInSlot(0);
    PutOnBoard(piece, {0, 0});
    const Vector2 start = piece.Position();
    const Vector2 target = start + Vector2{180, 240};  // 300 pixels: 450 ms
    piece.SetPositionWithAnim(target);
    EXPECT_EQ(piece.DrawPriority(), EDrawPriority::BLOCK_SHADOW);
    // Each frame closes the share of the distance left that the time run so far is of the
    // whole: 20 of 450 ms first, then 40, …
    piece.Update(TimeSpan::FromMilliseconds(20));
    EXPECT_NEAR(piece.Position().x, start.x + 180.0f * 20 / 450, 1e-3);
    EXPECT_NEAR(piece.Position().y, start.y + 240.0f * 20 / 450, 1e-3);
    for (int t = 20; t < 440; t += 20) {
        piece.Update(TimeSpan::FromMilliseconds(20));
    }
    EXPECT_TRUE(piece.IsGliding());
    piece.Update(TimeSpan::FromMilliseconds(20));
    EXPECT_FALSE(piece.IsGliding());
    EXPECT_EQ(piece.Position(), (start + Vector2{180, 240}));
    EXPECT_EQ(piece.DrawPriority(), EDrawPriority::BLOCK_BGD);

    // Under two thirds of a pixel is no glide at all.
    piece.SetPositionWithAnim(piece.Position() + Vector2{0.5f, 0});
    EXPECT_FALSE(piece.IsGliding());
}

TEST_F(BlockMyTest, DrawnAndHitAsTheBlockSquareWhateverItsPicturesSize) {
    // A 100-pixel picture on a level whose block size is 161.
    fake.resources.AddTexture("small", 100, 100);
    Block_my* piece =
        GameRef().Create<Block_my>(&BoardRef(), 99, Pieces().BorderForActiveBlock(), "small",
                                   Vector2{0, 0}, BlockRotation::ROT_90, 161);
    piece->LoadContent();
    piece->SetPosition({10, 20});
    piece->SetHide(true);
    EXPECT_EQ(piece->TextureSize(), (Vector2{161, 161}));
    EXPECT_EQ(piece->Item::TextureSize(), (Vector2{100, 100}));
    EXPECT_TRUE(piece->IsFingerOnIt({150, 150}));
    EXPECT_TRUE(piece->IsFingerOnIt({171, 181}));
    EXPECT_FALSE(piece->IsFingerOnIt({172, 100}));

    Frame();
    bool found = false;
    for (const TextureDraw& d : fake.DrawnTextures()) {
        if (d.texture->Path() == "small") {
            found = true;
            EXPECT_EQ(d.rect, (Rect{10, 20, 161, 161})) << "drawn although hidden";
            EXPECT_FLOAT_EQ(d.rotation, 90.0f);
            EXPECT_EQ(d.pivot, (Vector2{90.5f, 100.5f}));
        }
    }
    EXPECT_TRUE(found);
}

TEST_F(BlockMyTest, APieceWithoutItsPictureDrawsNothingButIsPressedInItsSquare) {
    Block_my* piece =
        GameRef().Create<Block_my>(&BoardRef(), 99, Pieces().BorderForActiveBlock(), "missing",
                                   Vector2{0, 0}, BlockRotation::ROT_0, 161);
    piece->LoadContent();
    piece->MoveToBoard(&Cell({1, 1}), true, false);
    EXPECT_EQ(piece->TextureSize(), (Vector2{161, 161}));
    EXPECT_TRUE(piece->IsFingerOnIt(piece->Position()));
    EXPECT_TRUE(piece->IsFingerOnIt(CentreOf(*piece)));
    EXPECT_TRUE(piece->IsFingerOnIt(piece->Position() + Vector2{161, 161}));
    EXPECT_FALSE(piece->IsFingerOnIt(piece->Position() + Vector2{162, 80}));
    Frame();
    for (const TextureDraw& d : fake.DrawnTextures()) {
        EXPECT_NE(d.texture, nullptr);
    }
}

}  // namespace
}  // namespace pellmark
