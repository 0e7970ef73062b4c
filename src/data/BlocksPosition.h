// BlocksPosition: the saved piece positions of one world (BlocksPositionInWorld), of one of its
// levels (BlocksPositionInLevel) and of one piece (BlockPositionToSave).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/Level.h"
#include "foundation/Enums.h"
#include "platform/Geometry.h"

namespace pellmark {

struct BlockPositionToSave {
    BlockPositionToSave() = default;
    BlockPositionToSave(int blockId_, bool isOnBoard_, Vector2 posOnTheBoard,
                        BlockRotation rotation_)
        : blockId(blockId_),
          isOnBoard(isOnBoard_),
          positionOnBoard(posOnTheBoard),
          rotation(rotation_) {}
    bool operator==(const BlockPositionToSave&) const = default;

    // True when the record puts the piece on a cell that a board of `boardSize` cells a side
    // has. A saved board record that fails this (the level's board shrank) is to be skipped.
    bool NamesCellOnBoard(int boardSize) const;

    int blockId = 0;
    bool isOnBoard = false;
    Vector2 positionOnBoard;  // (column, row) of the cell; (0, 0) for a piece in the tray
    BlockRotation rotation = BlockRotation::ROT_0;
};

struct BlocksPositionInLevel {
    BlocksPositionInLevel() = default;
    BlocksPositionInLevel(int levelId_, bool isDefault_,
                          std::optional<std::vector<BlockPositionToSave>> listOfBlocksPos)
        : levelId(levelId_), isDefault(isDefault_), blocksPosition(std::move(listOfBlocksPos)) {}
    bool operator==(const BlocksPositionInLevel&) const = default;

    int levelId = 0;        // the level's catalogue id; entries are found by position, not by it
    bool isDefault = true;  // no saved positions; then blocksPosition is empty
    std::optional<std::vector<BlockPositionToSave>> blocksPosition;
};

struct BlocksPositionInWorld {
    BlocksPositionInWorld() = default;
    BlocksPositionInWorld(int worldId_, std::optional<std::vector<BlocksPositionInLevel>> levels);
    bool operator==(const BlocksPositionInWorld&) const = default;

    // "blocksPosInWorld" + the world id + ".xml".
    static std::string FileNameFor(int worldId);
    // A record with one default entry for every level of `world`, in catalogue order.
    static BlocksPositionInWorld WithDefaultEntries(int worldId, const DifficultLevel& world);
    // Appends default entries for the levels of `world` beyond the record's last entry.
    void AddMissingEntries(const DifficultLevel& world);

    std::string fileName;                           // the file's name within the storage directory
    int worldId = 0;                                // the world's position in the catalogue
    std::vector<BlocksPositionInLevel> levelsList;  // by level position
};

}  // namespace pellmark
