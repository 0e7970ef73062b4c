// BlocksPanel and its slots: the tray's place on screens of every size, the first fill, the
// lift-or-scroll decision, the row's glide and wrap-around, and closing up after a piece leaves.
#include "pieces/BlocksPanel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "items/Button.h"
#include "pieces/Block_my.h"
#include "pieces/BlocksManager.h"
#include "pieces/Board.h"
#include "pieces/PlaceOnBlocksPanel.h"
#include "support/LevelFixture.h"

namespace pellmark {
namespace {

using test::TestLevel;

struct ScreenCase {
    int width;
    int height;
    std::uint64_t seed;
};

class TrayLayoutTest : public test::LevelFixture, public ::testing::WithParamInterface<ScreenCase> {
protected:
    TrayLayoutTest()
        : LevelFixture({TestLevel{3}}, GetParam().width, GetParam().height, GetParam().seed) {
        StartLevel();
    }
};

TEST_P(TrayLayoutTest, RowStandsInTheTrayBesideThePreviewWithTheLastPieceRightmost) {
    const float height = static_cast<float>(GetParam().height);
    const BlocksPanel& tray = Tray();
    EXPECT_FLOAT_EQ(tray.Position().y + tray.TextureSize().y, height * 0.93f);

    // The preview's frame sits at the left edge, centred on the tray, the picture in it.
    const Item& frame = *GameRef().PreviewBgd();
    EXPECT_EQ(frame.Position().x, 0.0f);
    EXPECT_FLOAT_EQ(frame.Position().y + frame.TextureSize().y / 2,
                    tray.Position().y + tray.TextureSize().y / 2);
    const Item& preview = *GameRef().Preview();
    EXPECT_FLOAT_EQ(preview.Position().x + preview.TextureSize().x / 2, frame.TextureSize().x / 2);

    const auto& slots = tray.PlacesOnScreen();
    ASSERT_EQ(slots.size(), 9u);
    const float w = std::trunc(static_cast<float>(GetParam().width) / 480 * 3);
    const float step = static_cast<float>(GameRef().BlockSize()) + w;
    std::set<const Block_my*> pieces;
    for (size_t k = 0; k < slots.size(); ++k) {
        EXPECT_FLOAT_EQ(slots[k]->Position().x, tray.Position().x + step * static_cast<float>(k));
        // The slots' bottoms line up with the frame's, give or take the truncation.
        EXPECT_NEAR(slots[k]->Position().y + slots[k]->TextureSize().y,
                    frame.Position().y + frame.TextureSize().y, 1.0f);
        ASSERT_NE(slots[k]->GetBlock(), nullptr);
        EXPECT_EQ(slots[k]->GetBlock()->Position(), (slots[k]->Position() + Vector2{w, w}));
        pieces.insert(slots[k]->GetBlock());
    }
    EXPECT_EQ(pieces.size(), 9u);
    EXPECT_EQ(slots.back()->GetBlock(), &Piece(8)) << "the last piece made always ends the row";
}

INSTANTIATE_TEST_SUITE_P(Screens, TrayLayoutTest,
                         ::testing::Values(ScreenCase{480, 800, 1}, ScreenCase{720, 1280, 2},
                                           ScreenCase{1080, 1920, 3}, ScreenCase{480, 800, 4},
                                           ScreenCase{600, 1000, 5}));

// A 3 × 3 level on 480 × 800: the band is y 553 … 744, slots 167 wide start at x 170, 164 apart.
class BlocksPanelTest : public test::LevelFixture {
protected:
    BlocksPanelTest() { StartLevel(); }

    std::vector<float> SlotXs() const {
        std::vector<float> xs;
        for (const PlaceOnBlocksPanel* slot : Tray().PlacesOnScreen()) {
            xs.push_back(slot->Position().x);
        }
        return xs;
    }
    // Every piece in the tray rests in its slot, 3 pixels inside.
    void ExpectPiecesRestInTheirSlots() const {
        for (const PlaceOnBlocksPanel* slot : Tray().PlacesOnScreen()) {
            if (slot->GetBlock() != nullptr) {
                EXPECT_EQ(slot->GetBlock()->Position(), (slot->Position() + Vector2{3, 3}));
            }
        }
    }
    Board_PlaceOnBlock* Cell(int index) const {
        return BoardRef().GetPlaceOnBlock(
            {static_cast<float>(index / 3), static_cast<float>(index % 3)});
    }
};

TEST_F(BlocksPanelTest, TheFirstMovementOfAPressDecidesBetweenLiftAndScroll) {
    struct Case {
        const char* what;
        bool fromPiece;  // the press begins on a tray piece, else on the band beside the row
        bool allowed;    // the last release left lifting allowed
        Vector2 move;    // the finger's first movement from the press point
        bool lifted;     // the piece follows the finger
        bool flick;      // the press counts as a scroll
        float momentum;  // the row's momentum afterwards
    };
    // The finger moves 20 pixels further down after the first movement.
    const Case cases[] = {
        {"a small movement", true, true, {0, -39}, false, false, 0},
        {"straight up", true, false, {0, -45}, true, false, 0},
        {"up at a slope of one in three", true, false, {-45, -15}, true, false, 0},
        {"sideways", true, true, {-60, -10}, false, true, -60},
        {"down by more than 10", true, false, {-40, 30}, false, true, -40},
        // The tray decides once: a press that scrolls does not carry the piece along as well.
        {"down, with lifting still allowed", true, true, {-40, 30}, false, true, -40},
        {"beside the row", false, true, {0, -60}, false, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Pieces().SetAllowToMoveBlockFromBLockPanel(c.allowed);
        Block_my& piece = PieceInSlot(0);
        const Vector2 rest = piece.Position();
        // Below the row, in the band, there is no slot.
        const Vector2 press = c.fromPiece ? CentreOf(piece) : Vector2{100, 740};
        Send(MyTouchEventType::PRESSED, press);
        Send(MyTouchEventType::DRAG, press + c.move);
        Send(MyTouchEventType::DRAG, press + c.move + Vector2{0, 20});
        EXPECT_EQ(piece.Position() != rest, c.lifted);
        EXPECT_EQ(Tray().LastClickWasFlick(), c.flick);
        EXPECT_FLOAT_EQ(Tray().FlickLength(), c.momentum);
        Send(MyTouchEventType::RELEASED, press + c.move);
        EXPECT_TRUE(Pieces().AllowToMoveBlockFromBLockPanel()) << "a release in the band allows";
        Settle();
        // Nothing leaves the tray without reaching the board.
        EXPECT_NE(piece.PlaceOnBlockPanel(), nullptr);
        ExpectPiecesRestInTheirSlots();
    }
}

TEST_F(BlocksPanelTest, APressThatScrolledDoesNotLiftItsPieceLater) {
    Pieces().SetAllowToMoveBlockFromBLockPanel(true);
    Block_my& piece = PieceInSlot(0);
    const Vector2 press = CentreOf(piece);
    Send(MyTouchEventType::PRESSED, press);
    Send(MyTouchEventType::DRAG, press + Vector2{-60, -5});
    const Vector2 scrolled = piece.Position();
    // Then straight up, far enough to lift had the press not been decided already.
    Send(MyTouchEventType::DRAG, press + Vector2{-60, -100});
    Send(MyTouchEventType::DRAG, press + Vector2{-60, -120});
    EXPECT_FALSE(piece.IsDraged());
    EXPECT_EQ(piece.Position(), scrolled);
    EXPECT_TRUE(Tray().LastClickWasFlick());
    Send(MyTouchEventType::RELEASED, press + Vector2{-60, -100});
    Settle();
    EXPECT_NE(piece.PlaceOnBlockPanel(), nullptr);
    ExpectPiecesRestInTheirSlots();
}

TEST_F(BlocksPanelTest, APieceLiftedWhileTheRowSlidesStaysUnderTheFingerAndLandsThere) {
    // A wide flick to the left; the row is still sliding fast when the next press comes.
    const float band = Tray().Position().y + Tray().TextureSize().y - 8.0f;
    Down({470, band});
    for (float x = 350; x >= 110; x -= 120) {
        MoveTo({x, band});
    }
    Up();
    ASSERT_TRUE(Tray().IsMoving());
    Block_my* pressed = nullptr;
    for (const PlaceOnBlocksPanel* slot : Tray().PlacesOnScreen()) {
        const float x = slot->Position().x;
        if (slot->GetBlock() != nullptr && x > 150 && x < 300) {
            pressed = slot->GetBlock();
            break;
        }
    }
    ASSERT_NE(pressed, nullptr);
    // Pressed in its middle; the row goes on sliding in the frame of the press.
    Vector2 finger = CentreOf(*pressed);
    const Vector2 grab = finger - pressed->Position();
    Down(finger);
    const auto ExpectUnderTheFinger = [&](const char* when) {
        SCOPED_TRACE(when);
        ASSERT_TRUE(pressed->IsDraged());
        const Vector2 offset = finger - pressed->Position();
        EXPECT_NEAR(offset.x, grab.x, 1e-3);
        EXPECT_NEAR(offset.y, grab.y, 1e-3);
    };
    for (int up = 0; up < 3; ++up) {
        finger.y -= 20;
        MoveTo(finger);
    }
    ExpectUnderTheFinger("lifted");
    ASSERT_TRUE(Tray().IsMoving()) << "the row still slides";
    Frames(5);
    ExpectUnderTheFinger("the row slides on, the finger rests");
    // The finger to the middle of cell (1, 0).
    const Vector2 target = CellCentre({1, 0});
    const Vector2 start = finger;
    for (int k = 1; k <= 10; ++k) {
        finger = start + (target - start) * (static_cast<float>(k) / 10.0f);
        MoveTo(finger);
        ExpectUnderTheFinger("dragged");
    }
    TakeSounds();
    Up();
    EXPECT_EQ(pressed->GetPosOnBoard(), (Vector2{1, 0}));
    EXPECT_TRUE(pressed->IsOnBoard());
    EXPECT_EQ(TakeSounds(), (std::vector<SOUND_NAME>{SOUND_NAME::PUT_BLOCK}));
}

TEST_F(BlocksPanelTest, AFlickGlidesOnAfterTheReleaseAndStopsBelowTwoPixelsOfMomentum) {
    Block_my& piece = PieceInSlot(1);
    const Vector2 press = CentreOf(piece);
    Send(MyTouchEventType::PRESSED, press);
    Send(MyTouchEventType::DRAG, press + Vector2{-100, 0});
    Send(MyTouchEventType::RELEASED, press + Vector2{-100, 0});
    ASSERT_FLOAT_EQ(Tray().FlickLength(), -100.0f);

    // Follows one piece around the ring, undoing the jumps the wrap-around makes.
    float travelled = 0.0f;
    int frames = 0;
    while (Tray().IsMoving() && frames < 500) {
        const float before = piece.Position().x;
        Frame();
        const float d = piece.Position().x - before;
        travelled += std::fabs(d) < 200.0f ? d : 0.0f;
        ++frames;
        if (frames == 5) {
            // A press does not stop the glide.
            Send(MyTouchEventType::PRESSED, {100, 740});
            EXPECT_TRUE(Tray().IsMoving());
            Send(MyTouchEventType::RELEASED, {100, 740});
        }
    }
    // Every pixel the row moves uses up half a pixel of momentum: 2 × (100 − just under 2).
    EXPECT_NEAR(travelled, -196.0f, 1.0f);
    EXPECT_FALSE(Tray().LastClickWasFlick());
    EXPECT_FLOAT_EQ(Tray().FlickLength(), 0.0f);
}

TEST_F(BlocksPanelTest, ScrollingWrapsSlotsRoundTheRingWithTheirPieces) {
    std::map<const PlaceOnBlocksPanel*, const Block_my*> held;
    for (const PlaceOnBlocksPanel* slot : Tray().PlacesOnScreen()) {
        held[slot] = slot->GetBlock();
    }
    // Scroll far to the left, a finger's worth at a time.
    Send(MyTouchEventType::PRESSED, {450, 740});
    for (int x = 430; x >= -400; x -= 20) {
        Send(MyTouchEventType::DRAG, {static_cast<float>(x), 740});
        Frame();
    }
    Send(MyTouchEventType::RELEASED, {-400, 740});
    Settle();

    const std::vector<float> xs = SlotXs();
    for (size_t k = 1; k < xs.size(); ++k) {
        EXPECT_NEAR(xs[k] - xs[k - 1], 164.0f, 1e-3) << "no gap at " << k;
    }
    // Both screen edges are covered by the row.
    EXPECT_LE(xs.front(), 0.0f);
    EXPECT_GE(xs.back() + 167.0f, 480.0f);
    // The screen order is still the creation order, begun somewhere else on the ring.
    const auto& onScreen = Tray().PlacesOnScreen();
    const auto& made = Tray().PlacesToReorganize();
    const size_t start = static_cast<size_t>(
        std::find(onScreen.begin(), onScreen.end(), made.front()) - onScreen.begin());
    for (size_t k = 0; k < made.size(); ++k) {
        EXPECT_EQ(onScreen[(start + k) % onScreen.size()], made[k]);
    }
    for (const PlaceOnBlocksPanel* slot : Tray().PlacesOnScreen()) {
        EXPECT_EQ(slot->GetBlock(), held[slot]);
    }
    ExpectPiecesRestInTheirSlots();
}

TEST_F(BlocksPanelTest, OneLongFrameDuringAGlideKeepsTheRowOnScreen) {
    // Long frames of a hitch, a second or more among them.
    for (const float seconds : {0.999f, 0.75f, 0.5f, 1.4f}) {
        SCOPED_TRACE(seconds);
        // Two wide flicks to the left, then one long frame while the row still glides.
        for (int flick = 0; flick < 2; ++flick) {
            Send(MyTouchEventType::PRESSED, {470, 740});
            for (int x = 450; x >= 130; x -= 20) {
                Send(MyTouchEventType::DRAG, {static_cast<float>(x), 740});
                Frame();
            }
            Send(MyTouchEventType::RELEASED, {130, 740});
        }
        ASSERT_TRUE(Tray().IsMoving());
        Frame(seconds);
        const std::vector<float> xs = SlotXs();
        for (size_t k = 1; k < xs.size(); ++k) {
            EXPECT_NEAR(xs[k] - xs[k - 1], 164.0f, 1e-2) << "no gap at " << k;
        }
        EXPECT_LE(xs.front(), 0.0f);
        EXPECT_GE(xs.back() + 167.0f, 480.0f);
        ExpectPiecesRestInTheirSlots();
        Settle();
    }
}

TEST_F(BlocksPanelTest, APieceLeavingTheTrayLetsTheOthersGlideOneSlotBack) {
    const auto& slots = Tray().PlacesToReorganize();
    std::vector<Block_my*> before;
    for (const PlaceOnBlocksPanel* slot : slots) {
        before.push_back(slot->GetBlock());
    }
    Block_my& leaving = *before[2];
    leaving.MoveToBoard(Cell(4), false, false);

    for (size_t k = 0; k + 1 < slots.size(); ++k) {
        EXPECT_EQ(slots[k]->GetBlock(), k < 2 ? before[k] : before[k + 1]) << k;
        EXPECT_EQ(slots[k]->IsGliding(), k >= 2) << k;
    }
    EXPECT_EQ(slots.back()->GetBlock(), nullptr);
    // 700 ms, then the frame step that finishes the glide.
    for (int t = 0; t < 700; t += 20) {
        Frame(0.02f);
    }
    EXPECT_TRUE(slots[2]->IsGliding());
    Frame(0.02f);
    EXPECT_FALSE(slots[2]->IsGliding());
    ExpectPiecesRestInTheirSlots();
}

TEST_F(BlocksPanelTest, ASlotsGlideEndsOnTheSlotAfterLongFrames) {
    const auto& slots = Tray().PlacesToReorganize();
    slots[2]->GetBlock()->MoveToBoard(Cell(4), false, false);
    ASSERT_TRUE(slots[2]->IsGliding());
    // One frame longer than the glide, then the frame step that finishes it.
    Frame(0.999f);
    Frame(0.999f);
    EXPECT_FALSE(slots[2]->IsGliding());
    ExpectPiecesRestInTheirSlots();
}

TEST_F(BlocksPanelTest, PressingAGlidingPieceStopsItsSlotsGlideWhereItIs) {
    const auto& slots = Tray().PlacesToReorganize();
    slots[0]->GetBlock()->MoveToBoard(Cell(4), false, false);
    Block_my& gliding = *slots[0]->GetBlock();
    Frames(10);
    const Vector2 where = gliding.Position();
    ASSERT_NE(where, (slots[0]->Position() + Vector2{3, 3}));
    Send(MyTouchEventType::PRESSED, CentreOf(gliding));
    Frame();
    EXPECT_FALSE(slots[0]->IsGliding());
    EXPECT_EQ(gliding.Position(), where);
    Send(MyTouchEventType::RELEASED, CentreOf(gliding));
}

class NearlyEmptyTrayTest : public BlocksPanelTest {
protected:
    // Eight pieces on the board, none on its own cell: the last one is alone in the tray's
    // first slot.
    NearlyEmptyTrayTest() {
        const std::vector<Block_my*> pieces = Pieces().Blocks();
        for (int k = 0; k < 8; ++k) {
            pieces[static_cast<size_t>(k)]->MoveToBoard(Cell((k + 1) % 9), true, false);
        }
    }
    PlaceOnBlocksPanel* Slot(int creationIndex) const {
        return Tray().PlacesToReorganize()[static_cast<size_t>(creationIndex)];
    }
};

TEST_F(NearlyEmptyTrayTest, APieceTakenInBeyondTheOthersGlidesOnToTheFirstFreeSlot) {
    Block_my& piece = Piece(3);
    piece.MoveToBlockPanel(Slot(5), false, false, 0.0f, false);
    EXPECT_EQ(piece.PlaceOnBlockPanel(), Slot(1));
    for (int k = 2; k < 9; ++k) {
        EXPECT_EQ(Slot(k)->GetBlock(), nullptr) << k;
    }
    Settle();
    EXPECT_EQ(piece.Position(), (Slot(1)->Position() + Vector2{3, 3}));
}

TEST_F(NearlyEmptyTrayTest, APieceFromTheLeftGoesTheLongWayRoundTheRing) {
    // The piece on cell (0, 1) lies left of the second slot.
    Block_my& piece = *Cell(1)->GetBlock();
    piece.MoveToBlockPanel(Slot(1), false, false, 0.0f, false);
    const float rowY = Slot(1)->Position().y + 3;
    EXPECT_EQ(piece.Position(), (Vector2{-1, rowY})) << "it drops to the row at once";
    EXPECT_EQ(Cell(1)->GetBlock(), nullptr);

    // First leg: 400 ms towards the row's first slot.
    Frames(20, 0.02f);
    EXPECT_GT(piece.Position().x, -1.0f);
    EXPECT_LE(piece.Position().x, Slot(0)->Position().x + 3);
    Frame(0.02f);
    // Then it reappears at the row's right end and glides in from there in 700 ms.
    const float rightEnd = Tray().GetPlaceOnBlockWithTheMaxXPos()->Position().x;
    EXPECT_EQ(piece.Position(), (Vector2{rightEnd, rowY}));
    Frames(36, 0.02f);
    EXPECT_EQ(piece.Position(), (Slot(1)->Position() + Vector2{3, 3}));
    EXPECT_FALSE(Slot(1)->IsGliding());
}

}  // namespace
}  // namespace pellmark
