// BlocksPosition: file names, default entries and the cell check.
#include "data/BlocksPosition.h"

namespace pellmark {

// Builds a world's piece-position record with an entry for each catalogue level. A default record
// starts empty and is filled by the same appending step that completes a shorter one.
bool BlockPositionToSave::NamesCellOnBoard(int boardSize) const {
    const auto inside = [boardSize](float v) {
        return v >= 0.0f && v < static_cast<float>(boardSize);
    };
    return isOnBoard && inside(positionOnBoard.x) && inside(positionOnBoard.y);
}

BlocksPositionInWorld::BlocksPositionInWorld(
    int worldId_, std::optional<std::vector<BlocksPositionInLevel>> levels)
    : fileName(FileNameFor(worldId_)),
      worldId(worldId_),
      levelsList(levels ? std::move(*levels) : std::vector<BlocksPositionInLevel>{}) {}

std::string BlocksPositionInWorld::FileNameFor(int worldId) {
    return "blocksPosInWorld" + std::to_string(worldId) + ".xml";
}

BlocksPositionInWorld BlocksPositionInWorld::WithDefaultEntries(int worldId,
                                                                const DifficultLevel& world) {
    BlocksPositionInWorld record(worldId, std::nullopt);
    record.AddMissingEntries(world);
    return record;
}

void BlocksPositionInWorld::AddMissingEntries(const DifficultLevel& world) {
    // Starting at the current size leaves existing entries untouched and keeps each index equal to
    // the level's position: with 3 entries and 5 levels, positions 3 and 4 are added, while a
    // longer record stays as it is.
    for (size_t p = levelsList.size(); p < world.levels.size(); ++p) {
        levelsList.emplace_back(world.levels[p].id, true, std::nullopt);
    }
}

}  // namespace pellmark
