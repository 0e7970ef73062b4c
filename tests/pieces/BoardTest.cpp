// Board and its cells: layout on screens of every size, the cell scale, cell lookup by point and
// by grid position, the winning test and the background drawing.
#include "pieces/Board.h"

#include <gtest/gtest.h>

#include "data/XML_Manager.h"
#include "game/Game.h"
#include "game/GamePage.h"
#include "pieces/Block_my.h"
#include "support/LevelFixture.h"

namespace pellmark {
namespace {

// Two setups feed these tests. Cases that need only geometry build a board over UnstartedGame,
// with pictures registered by hand. BoardTest starts a level through the fixture and then adds
// further boards to that running game. In both, Create lays out the cells, so positions and grid
// lookup work at once, while sizes come only with a cell's LoadContent, which lookup by point
// depends on. Pieces enter cells through SetBlock, and the winning test reads them back from
// there.
Level LevelOfSize(int boardSize) {
    Level level;
    level.boardSize = boardSize;
    return level;
}

// A controller that is not started, over a fake with the catalogue and only the pictures given.
struct UnstartedGame {
    // A grid picture of `gridW` × `gridH` pixels, or none when `gridW` is 0.
    UnstartedGame(int width, int height, int gridW = 100, int gridH = 100) : fake(width, height) {
        if (gridW > 0) {
            fake.resources.AddTexture("board/board_net", gridW, gridH);
        }
    }

    // Leaves the content unloaded: positions can be checked straight away, but a test that looks
    // at a cell's size must call LoadContent on that cell itself.
    Board* MakeBoard(int boardSize, int cellSize) {
        Board* board = game.Create<Board>("board/tlo");
        board->Create(&game, LevelOfSize(boardSize), cellSize);
        return board;
    }

    // The order of these members matters, since they are initialised from top to bottom: the page
    // takes the fake's platform and the game takes the page's address. Destruction runs the other
    // way, so the game goes first and the fake last.
    test::FakePlatform fake;
    // The comma expression calls AddGameLevels for its effect and yields true. As a member
    // initialiser it runs before the page and the game are built; the constructor body, which adds
    // the grid picture, runs only after them.
    bool catalogueAdded = (AddGameLevels(fake, {test::TestLevel{}}, false), true);
    GamePage page{fake.platform()};
    Game game{0, &page};
};

// Both corners are expected values: left.x is half of what the screen width leaves over, and right
// is left plus boardSize × cellSize on each axis. For 600 wide with 3 cells of 150 that is (600 −
// 450) / 2 = 75 and 75 + 450 = 525.
struct LayoutCase {
    int screenWidth;
    int screenHeight;
    int boardSize;
    int cellSize;
    Vector2 left;
    Vector2 right;
};

class BoardLayoutTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(BoardLayoutTest, GridIsCentredWithTruncatedHalfAndTouchesTheTop) {
    const LayoutCase& c = GetParam();
    UnstartedGame unstarted(c.screenWidth, c.screenHeight);
    Board* board = unstarted.MakeBoard(c.boardSize, c.cellSize);

    EXPECT_EQ(board->PosOfLeftCorner(), c.left);
    EXPECT_EQ(board->PosOfRightCorner(), c.right);
    EXPECT_EQ(board->SizeX(), c.boardSize);
    EXPECT_EQ(board->SizeY(), c.boardSize);
    for (int i = 0; i < c.boardSize; ++i) {
        for (int j = 0; j < c.boardSize; ++j) {
            const Vector2 grid{static_cast<float>(i), static_cast<float>(j)};
            Board_PlaceOnBlock* cell = board->GetPlaceOnBlock(grid);
            ASSERT_NE(cell, nullptr);
            // The first grid coordinate is the column and the second the row. With the left corner
            // at (75, 0) and cells of 150, cell (2, 1) stands at (375, 150).
            EXPECT_EQ(cell->Position(), c.left + grid * static_cast<float>(c.cellSize));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, BoardLayoutTest,
                         ::testing::Values(
                             // Wider than the screen: overhangs by two pixels each side.
                             LayoutCase{1080, 1920, 4, 271, {-2, 0}, {1082, 1084}},
                             // A difference of -3 halves to -1, not -2.
                             LayoutCase{480, 800, 3, 161, {-1, 0}, {482, 483}},
                             LayoutCase{720, 1280, 4, 181, {-2, 0}, {722, 724}},
                             LayoutCase{600, 1000, 3, 150, {75, 0}, {525, 450}},
                             LayoutCase{480, 800, 1, 312, {84, 0}, {396, 312}}));

class BoardTest : public test::LevelFixture {
protected:
    // The pictures are registered before the level starts, so that its own board has them too; the
    // drawing test below relies on their sizes.
    BoardTest() {
        fake.resources.AddTexture("board/board_net", 100, 100);
        fake.resources.AddTexture("board/tlo", 60, 200);
        StartLevel();
        game = &GameRef();
    }

    // Adds a board next to the one the level already has. The cells are loaded here because a cell
    // without a size cannot be found by point.
    Board* MakeBoard(int boardSize, int cellSize) {
        Board* board = game->Create<Board>("board/tlo");
        board->Create(game, LevelOfSize(boardSize), cellSize);
        board->LoadContent();
        for (int i = 0; i < boardSize; ++i) {
            for (int j = 0; j < boardSize; ++j) {
                board->GetPlaceOnBlock({static_cast<float>(i), static_cast<float>(j)})
                    ->LoadContent();
            }
        }
        return board;
    }

    // `correct` is the grid cell where the piece counts as home. The other arguments are the same
    // for each piece, so tests tell pieces apart by pointer.
    Block_my* MakePiece(Board* board, Vector2 correct,
                        BlockRotation rotation = BlockRotation::ROT_0) {
        return game->Create<Block_my>(board, 0, nullptr, "piece", correct, rotation, 100);
    }

    Game* game = nullptr;
};

TEST_F(BoardTest, CellsAreListedColumnByColumnAfterTheBoard) {
    // The running level has items of its own, so places in the list are counted from here: one
    // board and 2 × 2 cells make five more.
    const size_t before = game->ItemsList().size();
    Board* board = MakeBoard(2, 100);
    const auto& items = game->ItemsList();
    ASSERT_EQ(items.size(), before + 5);
    EXPECT_EQ(items[before], board);
    EXPECT_EQ(items[before + 1], board->GetPlaceOnBlock({0, 0}));
    EXPECT_EQ(items[before + 2], board->GetPlaceOnBlock({0, 1}));
    EXPECT_EQ(items[before + 3], board->GetPlaceOnBlock({1, 0}));
    EXPECT_EQ(items[before + 4], board->GetPlaceOnBlock({1, 1}));
    EXPECT_EQ(board->GetPlaceOnBlock({2, 0}), nullptr);
    // A fractional position is refused, not truncated to cell (0, 0).
    EXPECT_EQ(board->GetPlaceOnBlock({0.5f, 0}), nullptr);
}

TEST(BoardCell, TextureIsScaledToExactlyOneCellWide) {
    // Drawn at 100 × 51 (a length that is no multiple of 100 gains a pixel): scaled by 1.5.
    UnstartedGame unstarted(480, 800, 100, 50);
    Board* board = unstarted.MakeBoard(3, 150);
    // The factor is cell width over drawn width, 150 / 100, and applies to both sides, so the
    // height becomes 51 × 1.5 = 76.5 and the cell's picture need not be square.
    board->GetPlaceOnBlock({1, 1})->LoadContent();
    EXPECT_EQ(board->GetPlaceOnBlock({1, 1})->TextureSize(), (Vector2{150, 76.5f}));
}

TEST(BoardWithoutGridTexture, CellsHaveNoSizeAndCannotBeFound) {
    UnstartedGame unstarted(480, 800, 0);
    Board* board = unstarted.MakeBoard(2, 100);
    Board_PlaceOnBlock* cell = board->GetPlaceOnBlock({1, 1});
    cell->LoadContent();
    EXPECT_EQ(cell->TextureSize(), (Vector2{0, 0}));
    // The grid starts at x = (480 − 200) / 2 = 140, so this point is inside its bounds, in column
    // 0 and row 1. It still finds nothing, because lookup goes by the size of the cells and not by
    // grid arithmetic.
    EXPECT_EQ(board->GetPlaceOnBlockNearestToVector({200, 150}), nullptr);
}

TEST_F(BoardTest, PointLookupIncludesEdgesAndPrefersTheEarlierCell) {
    Board* board = MakeBoard(3, 100);  // left corner (90, 0)
    struct Probe {
        Vector2 point;
        std::optional<Vector2> cell;
    };
    for (const Probe& p : {
             Probe{{90, 0}, Vector2{0, 0}},     // top-left corner of the grid
             Probe{{190, 50}, Vector2{0, 0}},   // on the line between columns 0 and 1
             Probe{{150, 100}, Vector2{0, 0}},  // on the line between rows 0 and 1
             Probe{{190.5f, 100.5f}, Vector2{1, 1}},
             Probe{{390, 300}, Vector2{2, 2}},   // bottom-right corner of the grid
             Probe{{89.9f, 50}, std::nullopt},   // left of the grid
             Probe{{200, 300.1f}, std::nullopt}  // below it
         }) {
        // Despite the method's name nothing snaps to the closest cell: a point 0.1 pixel outside
        // the grid already gives null.
        Board_PlaceOnBlock* cell = board->GetPlaceOnBlockNearestToVector(p.point);
        if (p.cell) {
            ASSERT_NE(cell, nullptr) << p.point.x << "," << p.point.y;
            EXPECT_EQ(cell->GetPosOnBoard(), *p.cell) << p.point.x << "," << p.point.y;
        } else {
            EXPECT_EQ(cell, nullptr) << p.point.x << "," << p.point.y;
        }
    }
}

TEST_F(BoardTest, SetBlockPlacesAtOnceOrStartsAGlide) {
    Board* board = MakeBoard(2, 100);  // left corner (140, 0)
    Block_my* piece = MakePiece(board, {0, 0});
    piece->SetPosition({0, 500});

    Board_PlaceOnBlock* cell = board->GetPlaceOnBlock({1, 0});
    cell->SetBlock(piece, false);
    EXPECT_EQ(cell->GetBlock(), piece);
    EXPECT_EQ(piece->Position(), (Vector2{240, 0}));
    EXPECT_EQ(piece->DrawPriority(), EDrawPriority::BLOCK_BGD);

    Board_PlaceOnBlock* other = board->GetPlaceOnBlock({0, 1});
    // No frame runs in this test, so the piece keeps its old position although the cell already
    // holds it. The draw priority changes at once.
    other->SetBlock(piece, true);
    EXPECT_EQ(piece->Position(), (Vector2{240, 0}));  // the glide has only begun
    EXPECT_EQ(piece->DrawPriority(), EDrawPriority::BLOCK_SHADOW);

    other->SetBlock(nullptr, true);
    EXPECT_EQ(other->GetBlock(), nullptr);
}

TEST_F(BoardTest, LevelIsResolvedOnlyWhenEveryCellHoldsItsOwnPieceUnrotated) {
    Board* board = MakeBoard(2, 100);
    std::vector<Block_my*> pieces;
    for (int i = 0; i < 2; ++i) {
        for (int j = 0; j < 2; ++j) {
            const Vector2 grid{static_cast<float>(i), static_cast<float>(j)};
            // Pieces are stored column by column, at index i × 2 + j, so pieces[0] belongs to (0,
            // 0) and pieces[3] to (1, 1).
            pieces.push_back(MakePiece(board, grid));
            board->GetPlaceOnBlock(grid)->SetBlock(pieces.back(), false);
        }
    }
    Board_PlaceOnBlock* first = board->GetPlaceOnBlock({0, 0});
    Board_PlaceOnBlock* last = board->GetPlaceOnBlock({1, 1});

    // Two pieces swapped.
    first->SetBlock(pieces[3], false);
    last->SetBlock(pieces[0], false);
    EXPECT_FALSE(first->IsOnCorrectPosAndRotOnBoard());
    // The check is called by hand at every stage. The three failing arrangements come before the
    // solved one, so a level already marked as resolved cannot blur their results.
    board->CheckIfLevelIsResolved();
    EXPECT_FALSE(game->IsLevelResolved());

    // Home again, but one still turned.
    first->SetBlock(pieces[0], false);
    last->SetBlock(pieces[3], false);
    // The piece is turned after it was placed, so the check has to read its rotation at that
    // moment, not as it was when the cell received it.
    pieces[3]->SetRotation(BlockRotation::ROT_270);
    board->CheckIfLevelIsResolved();
    EXPECT_FALSE(game->IsLevelResolved());

    // One cell empty.
    pieces[3]->SetRotation(BlockRotation::ROT_0);
    last->SetBlock(nullptr, false);
    EXPECT_FALSE(last->IsOnCorrectPosAndRotOnBoard());
    board->CheckIfLevelIsResolved();
    EXPECT_FALSE(game->IsLevelResolved());

    last->SetBlock(pieces[3], false);
    EXPECT_TRUE(last->IsOnCorrectPosAndRotOnBoard());
    board->CheckIfLevelIsResolved();
    EXPECT_TRUE(game->IsLevelResolved());
}

TEST_F(BoardTest, TouchesHaveNoEffect) {
    Board* board = MakeBoard(1, 100);
    Block_my* piece = MakePiece(board, {0, 0}, BlockRotation::ROT_90);
    board->GetPlaceOnBlock({0, 0})->SetBlock(piece, false);
    // The point lies inside the only cell, which spans x 190 to 290. False from both calls means
    // that neither takes the press.
    EXPECT_FALSE(board->onTouchEvent(MyTouchEventType::PRESSED, {200, 50}));
    EXPECT_FALSE(
        board->GetPlaceOnBlock({0, 0})->onTouchEvent(MyTouchEventType::PRESSED, {200, 50}));
    EXPECT_EQ(piece->Position(), (Vector2{190, 0}));
}

TEST_F(BoardTest, BackgroundCoversTheScreenAndCellsIgnoreTheHideFlag) {
    // The level's own board is used, since a second one from MakeBoard could add draws of the same
    // pictures and upset the exact counts.
    Board* board = game->GetBoard();
    board->SetColor({0.5f, 0.5f, 0.5f, 1.0f});
    board->GetPlaceOnBlock({1, 1})->SetHide(true);
    auto drawnOf = [this](const std::string& path) {
        std::vector<TextureDraw> out;
        for (const TextureDraw& d : fake.DrawnTextures()) {
            if (d.texture->Path() == path) {
                out.push_back(d);
            }
        }
        return out;
    };
    Frame();
    const auto background = drawnOf("board/tlo");
    ASSERT_EQ(background.size(), 1u);
    // 60 × 200 on 480 × 800: the width needs the larger factor, 8; the rest hangs below.
    EXPECT_EQ(background[0].rect, (Rect{0, 0, 480, 1600}));
    EXPECT_EQ(background[0].tint, (Color{0.5f, 0.5f, 0.5f, 1.0f}));
    // All nine cells of the 3 × 3 level are drawn, including the one hidden above.
    EXPECT_EQ(drawnOf("board/board_net").size(), 9u);

    // Hiding the board removes only the background; the cells are items of their own and go on
    // being drawn.
    board->SetHide(true);
    Frame();
    EXPECT_TRUE(drawnOf("board/tlo").empty());
    EXPECT_EQ(drawnOf("board/board_net").size(), 9u);
}

}  // namespace
}  // namespace pellmark
