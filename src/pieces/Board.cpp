// Board: grid construction and layout, cell lookups, the winning test and the background drawing.
#include "pieces/Board.h"

#include <algorithm>

#include "foundation/ScreenSize.h"
#include "foundation/Textures.h"
#include "items/Math_my.h"
#include "pieces/Block_my.h"
#include "pieces/IGame.h"

namespace pellmark {

// Builds the puzzle grid, lays it out, finds its cells and tests for the win. Create has the
// controller make and own the cells, keeps plain pointers to them by column, and then positions
// them. Each cell remembers the piece lying on it and moves that piece to its own corner. Point
// lookups rely on the cell size, which is right only after LoadContent has set the scale. The win
// test asks the cells in turn and reports to the controller.
Board_PlaceOnBlock::Board_PlaceOnBlock(IGame* owner, std::string netTextureName, Vector2 posOnBoard,
                                       int blockSize)
    : Item(owner, EDrawPriority::BOARD_NET, std::move(netTextureName), {0.0f, 0.0f}),
      m_blockSize(blockSize),
      m_posOnBoard(posOnBoard) {}

// The pointer is stored before the null check, so emptying a cell only forgets the piece and
// leaves it where it is on screen.
void Board_PlaceOnBlock::SetBlock(Block_my* block, bool withBlockChangePosAnim) {
    m_block = block;
    if (block == nullptr) {
        return;
    }
    if (withBlockChangePosAnim) {
        block->SetPositionWithAnim(Position());
    } else {
        block->SetPosition(Position());
    }
}

bool Board_PlaceOnBlock::IsOnCorrectPosAndRotOnBoard() const {
    // The null test must stay first: an empty cell then answers false without touching a piece.
    return m_block != nullptr && m_block->GetCorrectPosOnBoard() == m_posOnBoard &&
           m_block->GetRotation() == BlockRotation::ROT_0;
}

bool Board_PlaceOnBlock::onTouchEvent(MyTouchEventType, Vector2) {
    return false;
}

Vector2 Board_PlaceOnBlock::TextureSize() const {
    // One factor, taken from the width, scales both axes, so a texture that isn't square keeps its
    // proportions.
    return Item::TextureSize() * m_scale;
}

void Board_PlaceOnBlock::LoadContent() {
    Item::LoadContent();
    const float width = TextureSize().x;
    // Without the grid texture the cell keeps the size (0, 0) rather than an infinite scale.
    m_scale = width > 0.0f ? static_cast<float>(m_blockSize) / width : 1.0f;
}

void Board_PlaceOnBlock::Draw() {
    if (texture == nullptr) {
        return;
    }
    game->GetPlatform().gui.DrawTexture(Math_my::GetRect(position, TextureSize(), 1.0f), texture);
}

Board::Board(IGame* owner, std::string textureFile)
    : LevelItem(owner, EDrawPriority::BOARD_BGD, std::move(textureFile), {0.0f, 0.0f}) {}

void Board::Create(IGame* owner, const Level& level, int cellSize) {
    cellsWidthAndHeight = cellSize;
    levelDataXML = level;
    cellsCount_X = level.boardSize;
    cellsCount_Y = level.boardSize;
    // The clamp keeps a negative board size from turning into a huge unsigned count.
    cells.assign(static_cast<size_t>(std::max(cellsCount_X, 0)), {});
    for (int i = 0; i < cellsCount_X; ++i) {
        for (int j = 0; j < cellsCount_Y; ++j) {
            cells[static_cast<size_t>(i)].push_back(owner->Create<Board_PlaceOnBlock>(
                Textures::Board_net, Vector2{static_cast<float>(i), static_cast<float>(j)},
                cellSize));
        }
    }
    // Must come last, as it reads the counts and cell size set above and moves the cells just
    // made.
    SetPosition();
}

void Board::SetPosition() {
    const int w = cellsWidthAndHeight * cellsCount_X;
    const int h = cellsCount_Y * cellsWidthAndHeight;
    // With a 1080 px screen and four 250 px cells, w is 1000, the left edge is 40 and the columns
    // start at 40, 290, 540 and 790.
    posOfLeftCorner = {static_cast<float>((ScreenSize::Width() - w) / 2),
                       static_cast<float>(marginOnTop)};
    // This is the bottom right corner, not the top right one.
    posOfRightCorner = posOfLeftCorner + Vector2{static_cast<float>(w), static_cast<float>(h)};
    for (size_t i = 0; i < cells.size(); ++i) {
        for (size_t j = 0; j < cells[i].size(); ++j) {
            const float step = static_cast<float>(cellsWidthAndHeight);
            cells[i][j]->SetPosition(posOfLeftCorner + Vector2{step * static_cast<float>(i),
                                                               step * static_cast<float>(j)});
        }
    }
}

Board_PlaceOnBlock* Board::GetPlaceOnBlock(Vector2 boardPos) const {
    for (const auto& column : cells) {
        for (Board_PlaceOnBlock* cell : column) {
            if (cell->GetPosOnBoard() == boardPos) {
                return cell;
            }
        }
    }
    return nullptr;
}

Board_PlaceOnBlock* Board::GetPlaceOnBlockNearestToVector(Vector2 centerPos) const {
    for (const auto& column : cells) {
        for (Board_PlaceOnBlock* cell : column) {
            // A containment test, not a distance: a point on the edge shared by two columns goes
            // to the left one, and a point off the grid finds nothing.
            if (Math_my::IsVectorInsideBox(cell->Position(), cell->TextureSize(), centerPos)) {
                return cell;
            }
        }
    }
    return nullptr;
}

void Board::CheckIfLevelIsResolved() {
    // Keeps the controller from being told twice about the same win.
    if (game->IsLevelResolved()) {
        return;
    }
    for (const auto& column : cells) {
        for (const Board_PlaceOnBlock* cell : column) {
            if (!cell->IsOnCorrectPosAndRotOnBoard()) {
                return;
            }
        }
    }
    game->SetLevelResolved(true);
}

bool Board::onTouchEvent(MyTouchEventType, Vector2) {
    return false;
}

void Board::Update(TimeSpan) {}

void Board::Draw() {
    if (texture == nullptr || hide || texture->Width() <= 0 || texture->Height() <= 0) {
        return;
    }
    const Platform& platform = game->GetPlatform();
    IGui& gui = platform.gui;
    const Color previous = gui.GetColor();
    gui.SetColor(color);
    const float tw = static_cast<float>(texture->Width());
    const float th = static_cast<float>(texture->Height());
    // The larger ratio covers both axes: a 1024 x 1024 picture on a 1080 x 1920 screen gets 1.875
    // and is drawn 1920 x 1920, running 840 px past the right edge.
    const float s = std::max(static_cast<float>(platform.screen.Width()) / tw,
                             static_cast<float>(platform.screen.Height()) / th);
    gui.DrawTexture({0.0f, 0.0f, s * tw, s * th}, texture);
    // The GUI colour outlives this call, so without the restore later draws would take on the
    // board's tint.
    gui.SetColor(previous);
}

}  // namespace pellmark
