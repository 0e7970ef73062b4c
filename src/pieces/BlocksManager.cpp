// BlocksManager: piece creation, touch routing and the save records.
#include "pieces/BlocksManager.h"

#include <string>

#include "pieces/BlockBorder.h"
#include "pieces/Block_my.h"
#include "pieces/Board.h"
#include "pieces/IGame.h"

namespace pellmark {

BlocksManager::BlocksManager(IGame* owner, Board* levelBoard)
    : board(levelBoard), game(owner), m_rand(owner->GetPlatform().random.NewRandom()) {}

std::string BlocksManager::BlockTexturePath(int diffId, int levelId, int column, int row) {
    return "Images/diff_" + std::to_string(diffId + 1) + "/lvl" + std::to_string(levelId + 1) +
           "/k" + std::to_string(column + 1) + std::to_string(row + 1);
}

void BlocksManager::CreateBlocks(int levelId, int diffId, int n, int blockSize) {
    m_borderForActiveBlock = game->Create<BlockBorder>(blockSize);
    m_borderForActiveBlock->SetHide(true);
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            const BlockRotation rotation = RandomRotation();
            blocks.push_back(game->Create<Block_my>(
                board, i * n + j, m_borderForActiveBlock, BlockTexturePath(diffId, levelId, i, j),
                Vector2{static_cast<float>(i), static_cast<float>(j)}, rotation, blockSize));
        }
    }
}

BlockRotation BlocksManager::RandomRotation() {
    if (!m_blocksCanBeRotated) {
        return BlockRotation::ROT_0;
    }
    return TurnedClockwise(BlockRotation::ROT_0, m_rand.Next(0, 4));
}

bool BlocksManager::onTouchEvent(MyTouchEventType type, Vector2 pos) {
    if (m_blockActualMarked != nullptr && m_blockActualMarked->onTouchEventForBorder(type, pos)) {
        return true;
    }
    // The flag is read afresh for every piece: a release reaches the held piece and then,
    // once it has let go, every piece after it.
    for (Block_my* block : blocks) {
        if (m_anyBlockIsHolded && !block->IsHolded()) {
            continue;
        }
        if (block->onTouchEvent(type, pos)) {
            if (m_blockActualMarked != nullptr && m_blockActualMarked != block) {
                m_blockActualMarked->SetMarked(false);
            }
            break;
        }
    }
    return false;
}

Block_my* BlocksManager::HeldBlock() const {
    for (Block_my* block : blocks) {
        if (block->IsHolded()) {
            return block;
        }
    }
    return nullptr;
}

void BlocksManager::RestoreBlocksPosition(const std::vector<BlockPositionToSave>& blocksPos) {
    for (const BlockPositionToSave& record : blocksPos) {
        Block_my* block = nullptr;
        for (Block_my* candidate : blocks) {
            if (candidate->GetId() == record.blockId) {
                block = candidate;
                break;
            }
        }
        if (block == nullptr || !record.isOnBoard ||
            !record.NamesCellOnBoard(board->cellsCount_X)) {
            continue;
        }
        Board_PlaceOnBlock* cell = board->GetPlaceOnBlock(record.positionOnBoard);
        // A damaged file may put two pieces on one cell: the first keeps it, and the other
        // stays in the tray rather than sharing the cell.
        if (cell == nullptr || (cell->GetBlock() != nullptr && cell->GetBlock() != block)) {
            continue;
        }
        block->SetRotation(record.rotation);
        block->MoveToBoard(cell, {.withoutAnim = true});
    }
    m_blockActualMarked = nullptr;
}

std::vector<BlockPositionToSave> BlocksManager::GetBlocksPosition() const {
    std::vector<BlockPositionToSave> out;
    out.reserve(blocks.size());
    for (const Block_my* block : blocks) {
        out.emplace_back(block->GetId(), block->IsOnBoard(), block->GetPosOnBoard(),
                         block->GetRotation());
    }
    return out;
}

void BlocksManager::OnLevelResolved() {
    m_borderForActiveBlock->SetHide(true);
    // No touch reaches the pieces after this, not even the release of a press in progress: a
    // piece still under the finger goes to its place now.
    for (Block_my* block : blocks) {
        block->LetGo();
    }
    m_anyBlockIsHolded = false;
}

}  // namespace pellmark
