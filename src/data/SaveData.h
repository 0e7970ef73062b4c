// SaveData: the player's progress record (switches, last song, flags and the lock state of every
// level of every world), one shared object that is changed in place and written whole.
#pragma once

#include <vector>

#include "foundation/Enums.h"

namespace pellmark {

struct LevelSaveData {
    LevelSaveData() = default;
    LevelSaveData(int id_, LevelSaveDataState state_) : id(id_), state(state_) {}
    bool operator==(const LevelSaveData&) const = default;

    int id = 0;  // the level's catalogue id
    LevelSaveDataState state = LevelSaveDataState::LOCKED;
};

struct DifficultLevelSaveData {
    DifficultLevelSaveData() = default;
    DifficultLevelSaveData(int id_, LevelSaveDataState state_, int numberOfResolvedLevels_,
                           std::vector<LevelSaveData> levels_)
        : id(id_),
          state(state_),
          numberOfResolvedLevels(numberOfResolvedLevels_),
          levels(std::move(levels_)) {}
    bool operator==(const DifficultLevelSaveData&) const = default;

    // The entry at `position`; throws std::out_of_range naming the position and the count.
    LevelSaveData& LevelAt(int position);
    const LevelSaveData& LevelAt(int position) const;

    int id = 0;  // the world's catalogue id
    LevelSaveDataState state = LevelSaveDataState::LOCKED;
    int numberOfResolvedLevels = 0;     // as last counted by the progression rules
    std::vector<LevelSaveData> levels;  // by catalogue position
};

struct SaveData {
    SaveData() = default;
    bool operator==(const SaveData&) const = default;

    // The sum of numberOfResolvedLevels over all worlds.
    int getNumberOfSolvedLevels() const;

    // The world at `position`; throws std::out_of_range naming the position and the count.
    DifficultLevelSaveData& WorldAt(int position);
    const DifficultLevelSaveData& WorldAt(int position) const;

    int lastSongIndex = 0;
    bool isMusicEnabled = true;
    bool isSoundEnabled = true;
    bool appRated = false;
    bool anotherAppDownloaded = false;                    // carried through the file only
    std::vector<DifficultLevelSaveData> difficultLevels;  // by catalogue position
};

}  // namespace pellmark
