// The one selection of a level: touches that end on a piece they did not start on never leave
// a second piece selected, so the exchange that follows gives the right result.
#include <gtest/gtest.h>

#include "items/Button.h"
#include "pieces/BlockBorder.h"
#include "pieces/Block_my.h"
#include "pieces/BlocksManager.h"
#include "pieces/BlocksPanel.h"
#include "pieces/Board.h"
#include "pieces/PlaceOnBlocksPanel.h"
#include "support/LevelFixture.h"

namespace pellmark {
namespace {

using test::TestLevel;

// A 3 × 3 rotation level on 480 × 800: cells of 161 pixels from (-1, 0), the board ends at
// y 483, the tray's band is y 553 … 744 and the solution picture stands at its left end.
class SelectionTest : public test::LevelFixture {
protected:
    SelectionTest() : LevelFixture({TestLevel{3, true}}) { StartLevel(); }

    // Every piece's own flag agrees with the piece set's record, and at most one is set.
    void ExpectOneSelectionAtMost() const {
        int selected = 0;
        for (const Block_my* piece : Pieces().Blocks()) {
            EXPECT_EQ(piece->IsMarked(), piece == Pieces().BlockActualMarked())
                << "piece " << piece->GetId();
            if (piece->IsMarked()) {
                ++selected;
                EXPECT_TRUE(piece->IsOnBoard()) << "a selected piece rests in the tray";
            }
        }
        EXPECT_LE(selected, 1);
    }
    // A tray piece wholly on screen and clear of the solution picture.
    Block_my& VisibleTrayPiece() const {
        const float previewRight = GameRef().PreviewBgd()->TextureSize().x;
        for (const PlaceOnBlocksPanel* slot : Tray().PlacesOnScreen()) {
            Block_my* piece = slot->GetBlock();
            if (piece != nullptr && piece->Position().x > previewRight &&
                piece->Position().x + 161 < 480) {
                return *piece;
            }
        }
        throw std::logic_error("no tray piece in sight");
    }
    // The tray piece whose hit rectangle holds `p`, if any.
    const Block_my* TrayPieceAt(Vector2 p) const {
        for (const Block_my* piece : Pieces().Blocks()) {
            if (piece->PlaceOnBlockPanel() != nullptr && piece->IsFingerOnIt(p)) {
                return piece;
            }
        }
        return nullptr;
    }
};

// Gestures whose TAP reaches a tray piece that no press is holding.
enum class StrayTap {
    OnThePictureOverAHiddenTrayPiece,
    FromAnEmptyCellInOneFrame,
    OffTheBottomEdge
};

class StrayTapTest : public SelectionTest, public ::testing::WithParamInterface<StrayTap> {
protected:
    void Perform(StrayTap gesture) {
        switch (gesture) {
            case StrayTap::OnThePictureOverAHiddenTrayPiece: {
                // A short scroll brings the row round, so that slots lie under the picture.
                const float y = Tray().Position().y + Tray().TextureSize().y - 8;
                Drag({470, y}, {330, y});
                Settle();
                const Button& preview = *GameRef().Preview();
                const Vector2 middle = preview.Position() + preview.TextureSize() * 0.5f;
                ASSERT_NE(TrayPieceAt(middle), nullptr) << "the fixture needs a piece there";
                Tap(middle);
                break;
            }
            case StrayTap::FromAnEmptyCellInOneFrame:
                // A quick flick: pressed on an empty cell, let go over a tray piece in the
                // next frame, before any movement was seen.
                Down(CellCentre({0, 0}));
                fake.PointerMove(CentreOf(VisibleTrayPiece()));
                fake.PointerUp();
                Frame();
                break;
            case StrayTap::OffTheBottomEdge:
                // Pressed on empty ground, slid off the screen's bottom (which lets go at
                // once) and let go again over a tray piece.
                Down({400, 520});
                Frame();
                MoveTo({400, 800});
                fake.PointerMove(CentreOf(VisibleTrayPiece()));
                Up();
                break;
        }
    }
};

TEST_P(StrayTapTest, LeavesOneSelectionAndTheNextExchangeGivesTheTablesResult) {
    // Piece a goes onto the board and stays selected there.
    Block_my& a = VisibleTrayPiece();
    const Vector2 cell{1, 1};
    DropOnCell(a.GetId(), cell);
    ASSERT_EQ(a.GetPosOnBoard(), cell);
    ASSERT_TRUE(a.IsMarked());

    Perform(GetParam());
    Settle();
    ExpectOneSelectionAtMost();

    // A tray piece dragged onto a: the dragged piece takes the cell, a takes its slot.
    Block_my& dragged = VisibleTrayPiece();
    PlaceOnBlocksPanel* slot = dragged.PlaceOnBlockPanel();
    TakeSounds();
    DropOnCell(dragged.GetId(), cell);
    EXPECT_EQ(TakeSounds(),
              (std::vector<SOUND_NAME>{SOUND_NAME::PICK_UP_BLOCK, SOUND_NAME::PUT_BLOCK}));
    EXPECT_EQ(dragged.PlaceOnBlockOnBoard(), BoardRef().GetPlaceOnBlock(cell));
    EXPECT_EQ(dragged.Position(), BoardRef().GetPlaceOnBlock(cell)->Position());
    EXPECT_EQ(a.PlaceOnBlockPanel(), slot);
    EXPECT_EQ(a.Position(), (slot->Position() + Vector2{3, 3}));
    EXPECT_TRUE(dragged.IsMarked());
    EXPECT_FALSE(a.IsMarked());
    ExpectOneSelectionAtMost();
    // The rotate buttons stand beside the selected piece on the board, at the frame's height.
    const Button& right = *Pieces().BorderForActiveBlock()->RotateRightButton();
    EXPECT_FALSE(right.Hide());
    EXPECT_EQ(right.Position().y, dragged.Position().y - 3);
}

std::string GestureName(const ::testing::TestParamInfo<StrayTap>& info) {
    switch (info.param) {
        case StrayTap::OnThePictureOverAHiddenTrayPiece:
            return "OnThePictureOverAHiddenTrayPiece";
        case StrayTap::FromAnEmptyCellInOneFrame:
            return "FromAnEmptyCellInOneFrame";
        case StrayTap::OffTheBottomEdge:
            return "OffTheBottomEdge";
    }
    return "";
}

INSTANTIATE_TEST_SUITE_P(Gestures, StrayTapTest,
                         ::testing::Values(StrayTap::OnThePictureOverAHiddenTrayPiece,
                                           StrayTap::FromAnEmptyCellInOneFrame,
                                           StrayTap::OffTheBottomEdge),
                         GestureName);

TEST_F(SelectionTest, SelectingAPieceUnselectsTheOneBefore) {
    Block_my& a = PieceInSlot(0);
    Block_my& b = PieceInSlot(1);
    PutOnBoard(a, {0, 0});
    PutOnBoard(b, {2, 0});
    a.SetMarked(true);
    b.SetMarked(true);
    EXPECT_FALSE(a.IsMarked());
    EXPECT_EQ(Pieces().BlockActualMarked(), &b);
    // Unselecting a piece that is not the selected one leaves the selection and its frame.
    Tap(CentreOf(a));
    ASSERT_EQ(Pieces().BlockActualMarked(), &a);
    ASSERT_FALSE(Pieces().BorderForActiveBlock()->Hide());
    EXPECT_FALSE(b.IsMarked());
    b.SetMarked(false);
    EXPECT_TRUE(a.IsMarked());
    EXPECT_EQ(Pieces().BlockActualMarked(), &a);
    EXPECT_FALSE(Pieces().BorderForActiveBlock()->Hide());
}

}  // namespace
}  // namespace pellmark
