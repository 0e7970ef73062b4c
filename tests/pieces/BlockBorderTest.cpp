// BlockBorder: where the rotate buttons sit around the selected piece, at the screen's edges
// too, how a press, a slide off and a tap on them turn the piece, and the frame in a level
// without rotation.
#include "pieces/BlockBorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "items/Button.h"
#include "pieces/Block_my.h"
#include "pieces/BlocksManager.h"
#include "pieces/Board.h"
#include "support/LevelFixture.h"

namespace pellmark {
namespace {

using test::TestLevel;

// A 3 × 3 level with rotation on 480 × 800: cells of 161 from x -1, so the grid touches both
// screen edges; the frame is 167 pixels square.
class BlockBorderTest : public test::LevelFixture {
protected:
    // The flag lets a derived fixture run the same board without rotation. The default value keeps
    // the constructor callable without arguments, as `TEST_F` requires, and the level is already
    // running when a test body starts.
    explicit BlockBorderTest(bool withRotation = true)
        : LevelFixture({TestLevel{3, withRotation}}) {
        StartLevel();
    }

    // Puts piece 0 on the cell, unturned, and selects it with a tap.
    Block_my& SelectOnCell(Vector2 cell) {
        Block_my& piece = Piece(0);
        // Tests compare exact rotations afterwards, so the piece starts from a known one whatever
        // the level gave it or an earlier pass of a loop left behind.
        piece.SetRotation(BlockRotation::ROT_0);
        piece.MoveToBoard(BoardRef().GetPlaceOnBlock(cell), true, false);
        Tap(CentreOf(piece));
        // The tap's effects are played out and its sounds thrown away, so a test hears only the
        // sounds it causes itself.
        Settle();
        TakeSounds();
        return piece;
    }
    // The underscore keeps this apart from the fixture's `Frame()`, which runs a frame of the
    // game.
    BlockBorder& Frame_() const { return *Pieces().BorderForActiveBlock(); }
    // The middle of a clickable of the scripted run's state.
    Vector2 Middle(const std::string& name) const {
        // The rectangle is read from the current state on each call, so the point follows a button
        // that has moved below the frame.
        const nlohmann::json state = State();
        for (const auto& c : state["clickables"]) {
            if (c["name"] == name) {
                return {c["x"].get<float>() + c["w"].get<float>() / 2,
                        c["y"].get<float>() + c["h"].get<float>() / 2};
            }
        }
        // A button that is not listed ends the test with an exception, instead of a touch at some
        // meaningless point.
        throw std::out_of_range("no clickable " + name);
    }
};

TEST_F(BlockBorderTest, ButtonsSitBesideTheFrameOrBelowItAtTheScreensEdges) {
    struct Case {
        Vector2 cell;
        bool rightBelow;  // the clockwise button below the frame, turned 270°
        bool leftBelow;   // the other one below the frame, turned 90°
    };
    for (const Case& c :
         {Case{{1, 1}, false, false}, Case{{0, 1}, true, false}, Case{{2, 0}, false, true}}) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.cell.x)));
        Block_my& piece = SelectOnCell(c.cell);
        const BlockBorder& frame = Frame_();
        ASSERT_FALSE(frame.Hide());
        EXPECT_EQ(frame.Position(), (piece.Position() - Vector2{3, 3}));
        EXPECT_EQ(frame.TextureSize(), (Vector2{167, 167}));
        const Button& right = *frame.RotateRightButton();
        const Button& left = *frame.RotateLeftButton();
        EXPECT_FALSE(right.Hide());
        EXPECT_FALSE(left.Hide());
        const Vector2 f = frame.Position();
        // The frame overhangs the screen by a few pixels at the grid's edges (x −4 at the left,
        // 484 at the right, y −3 at the top); the buttons stay on the screen.
        if (c.rightBelow) {
            EXPECT_EQ(right.Position(), (Vector2{0, f.y + 167}));
            EXPECT_NEAR(right.Rotation() * 57.29578f, 270.0f, 1e-3);
        } else {
            EXPECT_EQ(right.Position(),
                      (Vector2{f.x - right.TextureSize().x, std::max(f.y, 0.0f)}));
            EXPECT_EQ(right.Rotation(), 0.0f);
        }
        if (c.leftBelow) {
            EXPECT_EQ(left.Position(), (Vector2{480 - 167, f.y + 167}));
            EXPECT_NEAR(left.Rotation() * 57.29578f, 90.0f, 1e-3);
        } else {
            EXPECT_EQ(left.Position(), (Vector2{f.x + 167, std::max(f.y, 0.0f)}));
            EXPECT_EQ(left.Rotation(), 0.0f);
        }
        EXPECT_TRUE(frame.BlockShadow()->Hide()) << "the shadow is never shown";
    }
}

// On a screen wider than 3:5 the board leaves a margin at its sides that is narrower than a
// button: the outer columns' buttons lie turned under the piece instead of leaving the screen,
// and every button is pressed where it is drawn, beside the frame or right under it.
class BlockBorderOnWideScreensTest : public test::LevelFixture,
                                     public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
    BlockBorderOnWideScreensTest()
        : LevelFixture({TestLevel{5, true}}, GetParam().first, GetParam().second) {
        StartLevel();
    }
};

TEST_P(BlockBorderOnWideScreensTest, ButtonsOfEveryColumnStayOnTheScreenNextToTheFrame) {
    const float width = static_cast<float>(GetParam().first);
    const float height = static_cast<float>(GetParam().second);
    for (const Vector2 cell : {Vector2{0, 0}, Vector2{1, 2}, Vector2{2, 4}, Vector2{4, 0}}) {
        SCOPED_TRACE(std::to_string(static_cast<int>(cell.x)) + "," +
                     std::to_string(static_cast<int>(cell.y)));
        Block_my& piece = Piece(0);
        piece.SetRotation(BlockRotation::ROT_0);
        piece.MoveToBoard(BoardRef().GetPlaceOnBlock(cell), true, false);
        Tap(CentreOf(piece));
        Settle();
        const BlockBorder& frame = *Pieces().BorderForActiveBlock();
        const Vector2 f = frame.Position();
        const Vector2 size = frame.TextureSize();
        const nlohmann::json state = State();
        int found = 0;
        for (const auto& c : state["clickables"]) {
            const std::string name = c["name"];
            if (name != "rotate-right" && name != "rotate-left") {
                continue;
            }
            ++found;
            const float x = c["x"], y = c["y"], w = c["w"], h = c["h"];
            EXPECT_TRUE(0 <= x && x + w <= width && 0 <= y && y + h <= height)
                << name << " at " << c.dump() << " leaves the " << width << "x" << height
                << " screen";
            const bool beside = (name == "rotate-right" ? std::abs(x + w - f.x) < 0.5f
                                                        : std::abs(x - (f.x + size.x)) < 0.5f) &&
                                std::abs(y - std::max(f.y, 0.0f)) < 0.5f;
            const bool under = std::abs(y - (f.y + size.y)) < 0.5f;
            EXPECT_TRUE(beside || under)
                << name << " at " << c.dump() << ", the frame at " << f.x << "," << f.y;
        }
        EXPECT_EQ(found, 2);
        Tap(CentreOf(piece));  // deselects it, turning it a quarter
        Settle();
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, BlockBorderOnWideScreensTest,
                         ::testing::Values(std::pair{768, 1024}, std::pair{600, 800},
                                           std::pair{810, 1080}, std::pair{1440, 2048}));

TEST_F(BlockBorderTest, APressClicksAtOnceAndTheReleaseTurnsWhereverTheFingerIsThen) {
    Block_my& piece = SelectOnCell({1, 1});
    Send(MyTouchEventType::PRESSED, Middle("rotate-right"));
    // `TakeSounds` also empties the list, so the check after the release sees only what came
    // later.
    EXPECT_EQ(TakeSounds(), (std::vector<SOUND_NAME>{SOUND_NAME::BUTTON_CLICK}));
    EXPECT_TRUE(Frame_().RotateRightButton()->IsPressed());
    EXPECT_FALSE(piece.IsHolded()) << "the frame took the press";
    // A frame is run with the button still held, to show that the press has not already started a
    // turn.
    Frame();
    EXPECT_EQ(piece.GetRotation(), BlockRotation::ROT_0) << "nothing turns before the release";

    // Slid off the button and released over another cell.
    Send(MyTouchEventType::DRAG, {400, 400});
    Send(MyTouchEventType::RELEASED, {400, 400});
    EXPECT_FALSE(Frame_().RotateRightButton()->IsPressed());
    // A turn takes several frames, so it is played out before the rotation is read.
    Settle();
    EXPECT_EQ(piece.GetRotation(), BlockRotation::ROT_90);
    EXPECT_EQ(TakeSounds(), std::vector<SOUND_NAME>{});
}

TEST_F(BlockBorderTest, ATapOnAButtonTurnsThePieceExactlyOnce) {
    struct Case {
        const char* button;
        BlockRotation after;
    };
    for (const Case& c : {Case{"rotate-right", BlockRotation::ROT_90},
                          Case{"rotate-left", BlockRotation::ROT_270}}) {
        SCOPED_TRACE(c.button);
        // Selecting again also sets the piece back to no rotation, so both cases start alike: one
        // turn right gives 90°, one turn left gives 270°.
        Block_my& piece = SelectOnCell({1, 1});
        Tap(Middle(c.button));
        Settle();
        EXPECT_EQ(piece.GetRotation(), c.after);
        // The click is the only sound. A pick-up or put-down sound here would mean that the tap
        // had reached the piece as well.
        EXPECT_EQ(TakeSounds(), (std::vector<SOUND_NAME>{SOUND_NAME::BUTTON_CLICK}));
        EXPECT_TRUE(piece.IsMarked());
    }
}

TEST_F(BlockBorderTest, APressBesideTheButtonsGoesToThePieces) {
    Block_my& piece = SelectOnCell({1, 1});
    Send(MyTouchEventType::PRESSED, CentreOf(piece));
    EXPECT_TRUE(piece.IsHolded());
    EXPECT_FALSE(Frame_().RotateRightButton()->IsPressed());
    EXPECT_FALSE(Frame_().RotateLeftButton()->IsPressed());
    Send(MyTouchEventType::RELEASED, CentreOf(piece));
}

TEST_F(BlockBorderTest, TheLevelsEndHidesTheFrame) {
    // Every piece home and unturned except piece 8, which the last drop puts home.
    for (Block_my* piece : Pieces().Blocks()) {
        // Piece 8 is unturned too, although it is not placed here: a piece that is home but still
        // turned would keep the level from resolving.
        piece->SetRotation(BlockRotation::ROT_0);
        if (piece->GetId() != 8) {
            piece->MoveToBoard(BoardRef().GetPlaceOnBlock(piece->GetCorrectPosOnBoard()), true,
                               false);
        }
    }
    // Selecting the middle piece brings the frame up, so that the test sees it disappear and does
    // not pass on a frame that was never shown.
    Tap(CentreOf(Piece(4)));
    ASSERT_FALSE(Frame_().Hide());
    LiftAndDrop(Piece(8), CellCentre({2, 2}));
    ASSERT_TRUE(GameRef().IsLevelResolved());
    // A piece dropped on the board normally stays selected with the frame around it; the drop that
    // resolves the level must hide the frame and both buttons instead.
    EXPECT_TRUE(Frame_().Hide());
    EXPECT_TRUE(Frame_().RotateRightButton()->Hide());
    EXPECT_TRUE(Frame_().RotateLeftButton()->Hide());
}

class FrameWithoutRotationTest : public BlockBorderTest {
protected:
    FrameWithoutRotationTest() : BlockBorderTest(false) {}
};

TEST_F(FrameWithoutRotationTest, NothingOfTheFrameIsEverDrawn) {
    Block_my& piece = SelectOnCell({1, 1});
    EXPECT_TRUE(piece.IsMarked());
    // Without rotation there are no buttons at all and the getter gives null, so code using it has
    // to check first.
    EXPECT_EQ(Frame_().RotateRightButton(), nullptr);
    // 100 pixels left of the centre is about 16 beyond the frame's edge, on the side where the
    // clockwise button would sit. The frame must turn the touch down and cope with its missing
    // buttons.
    EXPECT_FALSE(
        Frame_().onTouchEvent(MyTouchEventType::PRESSED, CentreOf(piece) - Vector2{100, 0}));
    Send(MyTouchEventType::PRESSED, CentreOf(piece));
    // The piece is dragged while the frame is drawn, so the check covers a held piece and not just
    // a resting one.
    Send(MyTouchEventType::DRAG, CentreOf(piece) + Vector2{30, 30});
    Frame();
    for (const TextureDraw& d : fake.DrawnTextures()) {
        // With position 0 `rfind` looks only at the start of the path, so `npos` means that the
        // picture is not from the "block/" folder.
        EXPECT_EQ(d.texture->Path().rfind("block/", 0), std::string::npos) << d.texture->Path();
    }
    Send(MyTouchEventType::RELEASED, CentreOf(piece));
}

}  // namespace
}  // namespace pellmark
