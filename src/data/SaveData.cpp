// SaveData: counting and access by position.
#include "data/SaveData.h"

#include "data/PositionCheck.h"

namespace pellmark {

// Gives access to worlds and levels by position through one range check, and adds up the solved
// levels. The const and non-const forms raise the same error for the same bad position.
LevelSaveData& DifficultLevelSaveData::LevelAt(int position) {
    return EntryAt(levels, position, "level", "progress record's world");
}

const LevelSaveData& DifficultLevelSaveData::LevelAt(int position) const {
    return EntryAt(levels, position, "level", "progress record's world");
}

int SaveData::getNumberOfSolvedLevels() const {
    int sum = 0;
    for (const DifficultLevelSaveData& world : difficultLevels) {
        // Relies on each world's stored count, not on its level states: counts of 3 and 2 give 5.
        sum += world.numberOfResolvedLevels;
    }
    return sum;
}

DifficultLevelSaveData& SaveData::WorldAt(int position) {
    return EntryAt(difficultLevels, position, "world", "progress record");
}

const DifficultLevelSaveData& SaveData::WorldAt(int position) const {
    return EntryAt(difficultLevels, position, "world", "progress record");
}

}  // namespace pellmark
