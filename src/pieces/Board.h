// Board: the square grid of cells the picture is rebuilt on, with the scene's background picture;
// finds cells by point and by grid position and tells the controller when every piece is home.
#pragma once

#include <string>
#include <vector>

#include "data/Level.h"
#include "pieces/LevelItem.h"

namespace pellmark {

class Block_my;

// One cell of the grid: a square of the grid texture and the piece lying on it.
class Board_PlaceOnBlock : public Item {
public:
    Board_PlaceOnBlock(IGame* game, std::string netTextureName, Vector2 posOnBoard, int blockSize);

    Block_my* GetBlock() const { return m_block; }
    Vector2 GetPosOnBoard() const { return m_posOnBoard; }
    // Puts `block` into the cell (null empties it); the piece glides there or jumps at once.
    void SetBlock(Block_my* block, bool withBlockChangePosAnim);
    // Holds the piece that belongs here, unrotated.
    bool IsOnCorrectPosAndRotOnBoard() const;
    bool onTouchEvent(MyTouchEventType type, Vector2 pos);

    // The grid texture scaled so that it is exactly one cell wide.
    Vector2 TextureSize() const override;
    void LoadContent() override;
    // Always drawn, whatever the hide flag says.
    void Draw() override;

private:
    int m_blockSize;
    // Scales the grid texture to one cell's width.
    float m_scale = 1.0f;
    Block_my* m_block = nullptr;
    // The cell's column and row on the board.
    Vector2 m_posOnBoard;
};

class Board : public LevelItem {
public:
    static constexpr int marginOnTop = 0;

    Board(IGame* game, std::string texture);

    // Makes the level's cells (column by column, so they enter the item list in that order)
    // and lays them out: centred horizontally, touching the top of the screen.
    void Create(IGame* game, const Level& levelDataXML, int cellSize);

    // The cell at grid position `boardPos`, or null.
    Board_PlaceOnBlock* GetPlaceOnBlock(Vector2 boardPos) const;
    // The first cell, column by column, whose square holds `centerPos` (edges included), or null.
    Board_PlaceOnBlock* GetPlaceOnBlockNearestToVector(Vector2 centerPos) const;
    // Tells the controller that the level is resolved once every cell holds its own piece
    // unrotated; does nothing on a level already resolved.
    void CheckIfLevelIsResolved();
    bool onTouchEvent(MyTouchEventType type, Vector2 pos);
    void PickUpBlock(Block_my* /*block*/) {}
    void WriteBoardInOutput() {}

    Vector2 PosOfLeftCorner() const { return posOfLeftCorner; }
    Vector2 PosOfRightCorner() const { return posOfRightCorner; }
    int SizeX() const { return cellsCount_X; }
    int SizeY() const { return cellsCount_Y; }
    const Level& LevelDataXML() const { return levelDataXML; }

    using Item::SetPosition;
    void Update(TimeSpan elapsedTime) override;
    // The background, scaled to cover the whole screen from the top-left corner.
    void Draw() override;

    int cellsCount_X = 0;
    int cellsCount_Y = 0;
    // A cell's side in pixels.
    int cellsWidthAndHeight = 0;

private:
    // Lays the grid out: centred horizontally (the halved difference truncated towards zero),
    // touching the top of the screen.
    void SetPosition();

    Level levelDataXML;
    // cells[column][row]; the cells are items, owned by the controller.
    std::vector<std::vector<Board_PlaceOnBlock*>> cells;
    Vector2 posOfLeftCorner;
    Vector2 posOfRightCorner;
    static constexpr int marginBottom = 120;
    static constexpr int marginLeftAndRight = 15;
};

}  // namespace pellmark
