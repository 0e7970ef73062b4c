// BlocksManager: the pieces a level gets (ids, places, pictures, starting rotations), how touches
// reach them, and the save records written and restored.
#include "pieces/BlocksManager.h"

#include <gtest/gtest.h>

#include <set>

#include "pieces/BlockBorder.h"
#include "pieces/Block_my.h"
#include "pieces/BlocksPanel.h"
#include "pieces/Board.h"
#include "pieces/PlaceOnBlocksPanel.h"
#include "support/LevelFixture.h"

namespace pellmark {
namespace {

using test::TestLevel;

TEST(BlocksManagerPaths, PicturePathsCountFromOneWithoutLeadingZeros) {
    EXPECT_EQ(BlocksManager::BlockTexturePath(0, 0, 0, 0), "Images/diff_1/lvl1/k11");
    EXPECT_EQ(BlocksManager::BlockTexturePath(0, 0, 0, 1), "Images/diff_1/lvl1/k12");
    EXPECT_EQ(BlocksManager::BlockTexturePath(0, 0, 1, 2), "Images/diff_1/lvl1/k23");
    EXPECT_EQ(BlocksManager::BlockTexturePath(1, 11, 3, 0), "Images/diff_2/lvl12/k41");
    // From eleven cells a side on, two pieces share a path.
    EXPECT_EQ(BlocksManager::BlockTexturePath(0, 0, 0, 10),
              BlocksManager::BlockTexturePath(0, 0, 10, 0));
}

class BlocksManagerTest : public test::LevelFixture {
protected:
    explicit BlocksManagerTest(std::vector<TestLevel> levels = {TestLevel{3}})
        : LevelFixture(std::move(levels)) {}
};

TEST_F(BlocksManagerTest, PiecesComeColumnByColumnWithTheirCellsAndAllStartInTheTray) {
    StartLevel();
    const auto& blocks = Pieces().Blocks();
    ASSERT_EQ(blocks.size(), 9u);
    std::set<const PlaceOnBlocksPanel*> slots;
    for (size_t k = 0; k < blocks.size(); ++k) {
        const Block_my& piece = *blocks[k];
        const int id = static_cast<int>(k);
        EXPECT_EQ(piece.GetId(), id);
        EXPECT_EQ(piece.GetCorrectPosOnBoard(),
                  (Vector2{static_cast<float>(id / 3), static_cast<float>(id % 3)}));
        EXPECT_EQ(piece.TextureName(), BlocksManager::BlockTexturePath(0, 0, id / 3, id % 3));
        EXPECT_EQ(piece.GetRotation(), BlockRotation::ROT_0) << "no rotation in this level";
        ASSERT_NE(piece.PlaceOnBlockPanel(), nullptr);
        EXPECT_EQ(piece.PlaceOnBlockPanel()->GetBlock(), &piece);
        slots.insert(piece.PlaceOnBlockPanel());
    }
    EXPECT_EQ(slots.size(), 9u);
    EXPECT_TRUE(Pieces().BorderForActiveBlock()->Hide());
    EXPECT_EQ(Pieces().BorderForActiveBlock()->RotateRightButton(), nullptr);
    EXPECT_FALSE(Pieces().AnyBlockWasBrabbed());
}

TEST_F(BlocksManagerTest, RestoredBoardPiecesComeBackTurnedAndTheRestStaysInTheTray) {
    StartLevel();
    const std::vector<BlockPositionToSave> saved = {
        {4, true, {2, 0}, BlockRotation::ROT_180},
        {0, false, {0, 0}, BlockRotation::ROT_90},   // in the tray: nothing to do
        {7, true, {0, 2}, BlockRotation::ROT_0},     //
        {42, true, {1, 1}, BlockRotation::ROT_90},   // no such piece
        {1, true, {3, 0}, BlockRotation::ROT_90},    // a cell this board does not have
        {2, true, {0.5f, 0}, BlockRotation::ROT_0},  // nor this
        {3, true, {2, 0}, BlockRotation::ROT_90},    // a cell already taken by piece 4
    };
    Pieces().RestoreBlocksPosition(saved);

    EXPECT_EQ(Cell({2, 0}).GetBlock(), &Piece(4));
    EXPECT_EQ(Piece(4).PlaceOnBlockOnBoard(), &Cell({2, 0}));
    EXPECT_EQ(Piece(4).GetRotation(), BlockRotation::ROT_180);
    EXPECT_FALSE(Piece(4).IsTurning()) << "drawn turned at once";
    EXPECT_EQ(Piece(4).Position(), Cell({2, 0}).Position());
    EXPECT_EQ(Cell({0, 2}).GetBlock(), &Piece(7));
    for (int id : {0, 1, 2, 3, 5, 6, 8}) {
        EXPECT_NE(Piece(id).PlaceOnBlockPanel(), nullptr) << id;
        EXPECT_EQ(Piece(id).GetRotation(), BlockRotation::ROT_0) << id;
    }
    EXPECT_EQ(Cell({1, 1}).GetBlock(), nullptr);
    // The tray closed up at once: the seven pieces left fill its first seven slots.
    const auto& slots = Tray().PlacesToReorganize();
    for (size_t k = 0; k < slots.size(); ++k) {
        EXPECT_EQ(slots[k]->GetBlock() != nullptr, k < 7) << "slot " << k;
        EXPECT_FALSE(slots[k]->IsGliding());
    }
    EXPECT_EQ(Pieces().BlockActualMarked(), nullptr);
}

TEST_F(BlocksManagerTest, SaveRecordsFollowThePiecesOrder) {
    StartLevel();
    Piece(2).SetRotation(BlockRotation::ROT_90);
    PutOnBoard(Piece(2), {1, 2});
    const auto records = Pieces().GetBlocksPosition();
    ASSERT_EQ(records.size(), 9u);
    for (size_t k = 0; k < records.size(); ++k) {
        EXPECT_EQ(records[k].blockId, static_cast<int>(k));
        EXPECT_EQ(records[k].isOnBoard, k == 2);
    }
    EXPECT_EQ(records[2], (BlockPositionToSave{2, true, {1, 2}, BlockRotation::ROT_90}));
    EXPECT_EQ(records[5], (BlockPositionToSave{5, false, {0, 0}, BlockRotation::ROT_0}));

    // During a turn the record already holds the rotation it ends at.
    Piece(2).RotateToLeft();
    Frame();
    ASSERT_TRUE(Piece(2).IsTurning());
    EXPECT_EQ(Pieces().GetBlocksPosition()[2].rotation, BlockRotation::ROT_0);
}

TEST_F(BlocksManagerTest, WhileAPieceIsHeldOnlyItSeesTheEventsAndTheReleaseReachesTheRest) {
    StartLevel();
    // Two pieces on the board, the second one under the first one's drop point.
    Block_my& a = Piece(3);
    Block_my& b = Piece(5);
    PutOnBoard(a, {0, 0});
    PutOnBoard(b, {1, 0});
    // b is selected first; a press on a unselects it.
    Tap(CentreOf(b));
    ASSERT_TRUE(b.IsMarked());
    Send(MyTouchEventType::PRESSED, CentreOf(a));
    EXPECT_TRUE(a.IsHolded());
    EXPECT_FALSE(b.IsMarked());
    EXPECT_FALSE(b.IsHolded());
    // A drag over b moves a alone.
    Send(MyTouchEventType::DRAG, CentreOf(a) + Vector2{30, 0});
    Send(MyTouchEventType::DRAG, CentreOf(b));
    EXPECT_EQ(b.Position(), Cell({1, 0}).Position());
    Send(MyTouchEventType::RELEASED, CentreOf(b));
    // Dropped on b: the two exchange.
    EXPECT_EQ(a.PlaceOnBlockOnBoard(), &Cell({1, 0}));
    EXPECT_EQ(b.PlaceOnBlockOnBoard(), &Cell({0, 0}));
    EXPECT_FALSE(a.IsHolded());

    // A release with nothing held still reaches the selected piece, which settles in its cell.
    Settle();
    a.SetPosition(a.Position() + Vector2{12, 7});
    Send(MyTouchEventType::RELEASED, {400, 700});
    EXPECT_EQ(a.Position(), Cell({1, 0}).Position());
    EXPECT_EQ(a.PlaceOnBlockOnBoard(), &Cell({1, 0}));
}

TEST_F(BlocksManagerTest, APressGoesToTheFirstPieceInCreationOrderUnderTheFinger) {
    StartLevel();
    // Piece 6 is drawn above piece 2 where they overlap, but 2 comes first in the list.
    Block_my& early = Piece(2);
    Block_my& late = Piece(6);
    PutOnBoard(early, {0, 0});
    PutOnBoard(late, {1, 0});
    late.SetPosition(early.Position() + Vector2{40, 0});
    late.SetDrawPriority(EDrawPriority::ACTUAL_BLOCK_BGD);
    Send(MyTouchEventType::PRESSED, early.Position() + Vector2{100, 50});
    EXPECT_TRUE(early.IsHolded());
    EXPECT_FALSE(late.IsHolded());
    Send(MyTouchEventType::RELEASED, early.Position() + Vector2{100, 50});
}

class RotationLevelPieces : public BlocksManagerTest {
protected:
    RotationLevelPieces() : BlocksManagerTest({TestLevel{6, true}}) {}
};

TEST_F(RotationLevelPieces, StartingRotationsAreDrawnUniformlyFromAllFour) {
    StartLevel();
    std::map<BlockRotation, int> seen;
    for (const Block_my* piece : Pieces().Blocks()) {
        ++seen[piece->GetRotation()];
    }
    // 36 draws: each of the four comes up, none takes the lion's share.
    ASSERT_EQ(seen.size(), 4u);
    for (const auto& [rotation, count] : seen) {
        EXPECT_GE(count, 3) << ToString(rotation);
        EXPECT_LE(count, 18) << ToString(rotation);
    }
    EXPECT_NE(Pieces().BorderForActiveBlock()->RotateRightButton(), nullptr);
}

}  // namespace
}  // namespace pellmark
