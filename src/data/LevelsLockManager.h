// LevelsLockManager: the unlocking rules — the first-run progress record, what resolving a level
// opens, and which level comes next. Class-level only; it changes the shared progress record in
// place and leaves writing the file to the caller.
#pragma once

#include <vector>

#include "data/Level.h"
#include "data/SaveData.h"

namespace pellmark {

class LevelsLockManager {
public:
    LevelsLockManager() = delete;

    // At first run a level is OPEN when its catalogue id is below this.
    static constexpr int NUMBERS_OPEN_LEVELS_IN_FIRST_RUN = 1;

    // World and position of the level that follows the last resolved one; -1: none.
    static int NextDifficultLevelId() { return nextDifficultLevelId; }
    static int NextLevelId() { return nextLevelId; }

    // One world entry per catalogue world (OPEN for id 0, else LOCKED) with one level entry per
    // catalogue level (OPEN when its id is below NUMBERS_OPEN_LEVELS_IN_FIRST_RUN, else LOCKED).
    static SaveData CreateDataForTheFirstRun(const std::vector<DifficultLevel>& diffLevelsData);

    // Marks level `resolvedLevelId` of world `diffLevelId` RESOLVED, recounts the world's
    // resolved levels and opens what follows; a world of -1 changes nothing. Returns `data`.
    // Positions outside the record throw std::out_of_range; changes made before stay.
    static SaveData& MarkResolvedLevel(SaveData& data, int diffLevelId, int resolvedLevelId);
    static SaveData& OpenNextLevel(SaveData& data, int diffLevelId, int resolvedLevelId,
                                   bool isLevelResolvedSecondTime);
    // Chooses the next level from catalogue world 0 and opens the first LOCKED entry at or after
    // it, or moves on to an open next world. True when a next level was chosen.
    static bool CheckIfOpenNextLevel(SaveData& data, int diffLevelId, int resolvedLevelId,
                                     bool isLevelResolvedSecondTime);

    // What the level end does first, before MarkResolvedLevel: when the level after
    // `resolvedLevelId` in world 0 is stayLocked and is not the world's last, every entry of
    // world 0 from there on becomes OPEN, so that the levels window shows them as unavailable
    // rather than locked. Entries already RESOLVED stay RESOLVED.
    static void OpenLevelsBehindStayLocked(SaveData& data, int resolvedLevelId);

    // Brings a record read from the file up to the catalogue: missing worlds and missing level
    // entries are added by the first-run rules, and the first added level of a world is opened
    // when the entry before it is RESOLVED and it is not stayLocked. Entries beyond the
    // catalogue's end are kept.
    static void CompleteDataFromCatalogue(SaveData& data,
                                          const std::vector<DifficultLevel>& catalogue);

    // Forgets the next level, as at process start.
    static void Reset();

private:
    static LevelSaveData FirstRunLevel(const Level& level);
    static DifficultLevelSaveData FirstRunWorld(const DifficultLevel& world);
    static const DifficultLevel& CatalogueWorld0();

    static inline int nextDifficultLevelId = -1;
    static inline int nextLevelId = -1;
};

}  // namespace pellmark
