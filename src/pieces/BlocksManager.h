// BlocksManager: the pieces of the level on screen; creates them, routes touches to the selection
// frame and the pieces, and turns their places into save records and back.
#pragma once

#include <vector>

#include "data/BlocksPosition.h"
#include "foundation/Enums.h"
#include "platform/Geometry.h"
#include "platform/Random.h"

namespace pellmark {

class Block_my;
class BlockBorder;
class Board;
class IGame;

class BlocksManager {
public:
    // Draws the starting rotations from a new generator of the platform's source.
    BlocksManager(IGame* game, Board* board);

    // The selection frame and the n × n pieces, column by column, each with its picture path
    // and a random starting rotation.
    void CreateBlocks(int m_levelId, int m_diffId, int boardCellCount, int blockSize);
    // ROT_0 without drawing in a level without rotation.
    BlockRotation RandomRotation();
    // True only when the selection frame took the event; a piece that takes it stops the
    // routing but not the controller's.
    bool onTouchEvent(MyTouchEventType type, Vector2 pos);
    // Puts saved board pieces back into their cells at once with their saved rotation; saved
    // tray pieces and records naming no cell of this board change nothing.
    void RestoreBlocksPosition(const std::vector<BlockPositionToSave>& blocksPos);
    std::vector<BlockPositionToSave> GetBlocksPosition() const;
    // Hides the selection frame and lets go of a piece still held.
    void OnLevelResolved();

    // "Images/diff_<world + 1>/lvl<level + 1>/k<column + 1><row + 1>".
    static std::string BlockTexturePath(int diffId, int levelId, int column, int row);

    const std::vector<Block_my*>& Blocks() const { return blocks; }
    BlockBorder* BorderForActiveBlock() const { return m_borderForActiveBlock; }
    bool AnyBlockWasBrabbed() const { return anyBlockWasGrabbed; }
    void SetAnyBlockWasBrabbed(bool grabbed) { anyBlockWasGrabbed = grabbed; }
    Block_my* BlockActualMarked() const { return m_blockActualMarked; }
    void SetBlockActualMarked(Block_my* block) { m_blockActualMarked = block; }
    bool BlockCanBeRotated() const { return m_blocksCanBeRotated; }
    void SetBlockCanBeRotated(bool canBeRotated) { m_blocksCanBeRotated = canBeRotated; }
    void SetAnyBlockIsHolded(bool holded) { m_anyBlockIsHolded = holded; }
    // The piece a finger holds, or null.
    Block_my* HeldBlock() const;
    bool AllowToMoveBlockFromBLockPanel() const { return m_allowToMoveBlockFromBLockPanel; }
    void SetAllowToMoveBlockFromBLockPanel(bool allow) { m_allowToMoveBlockFromBLockPanel = allow; }

private:
    // The pieces are items, owned by the controller.
    std::vector<Block_my*> blocks;
    Board* board;
    IGame* game;
    // A piece was touched in this level; only then are the pieces' places saved.
    bool anyBlockWasGrabbed = false;
    // The selected piece ("actual" as in current), or null.
    Block_my* m_blockActualMarked = nullptr;
    BlockBorder* m_borderForActiveBlock = nullptr;
    Random m_rand;
    bool m_blocksCanBeRotated = false;
    // A piece is held under the finger; the others ignore the touch.
    bool m_anyBlockIsHolded = false;
    // The tray has decided that the press lifts a piece rather than scrolls.
    bool m_allowToMoveBlockFromBLockPanel = false;
};

}  // namespace pellmark
