// LevelsLockManager: first run, resolving, opening and completing the progress record.
#include "data/LevelsLockManager.h"

#include <algorithm>

#include "data/PositionCheck.h"
#include "data/XML_Manager.h"

namespace pellmark {

// Applies the unlocking rules to a progress record, using the catalogue to decide which levels may
// open. Resolving a level runs from MarkResolvedLevel through OpenNextLevel to
// CheckIfOpenNextLevel, which changes entries in place and leaves its choice of next level in two
// static fields shared by the class. Those fields hold -1 until a choice is made. First-run
// creation and the completion of an older record build new entries with the same two helpers, so
// both follow the same rules.
LevelSaveData LevelsLockManager::FirstRunLevel(const Level& level) {
    return LevelSaveData(level.id, level.id < NUMBERS_OPEN_LEVELS_IN_FIRST_RUN
                                       ? LevelSaveDataState::OPEN
                                       : LevelSaveDataState::LOCKED);
}

DifficultLevelSaveData LevelsLockManager::FirstRunWorld(const DifficultLevel& world) {
    std::vector<LevelSaveData> levels;
    levels.reserve(world.levels.size());
    for (const Level& level : world.levels) {
        levels.push_back(FirstRunLevel(level));
    }
    return DifficultLevelSaveData(
        world.id, world.id == 0 ? LevelSaveDataState::OPEN : LevelSaveDataState::LOCKED, 0,
        std::move(levels));
}

const DifficultLevel& LevelsLockManager::CatalogueWorld0() {
    // EntryAt throws std::out_of_range when the catalogue holds no world.
    return EntryAt(XML_Manager::Instance().DifficultLevelsList(), 0, "world", "catalogue");
}

SaveData LevelsLockManager::CreateDataForTheFirstRun(
    const std::vector<DifficultLevel>& diffLevelsData) {
    nextDifficultLevelId = -1;
    nextLevelId = -1;
    SaveData data;
    data.isMusicEnabled = true;
    data.isSoundEnabled = true;
    data.lastSongIndex = 0;
    for (const DifficultLevel& world : diffLevelsData) {
        data.difficultLevels.push_back(FirstRunWorld(world));
    }
    return data;
}

SaveData& LevelsLockManager::MarkResolvedLevel(const Game* game, SaveData& data, int diffLevelId,
                                               int resolvedLevelId) {
    if (diffLevelId == -1) {
        return data;
    }
    DifficultLevelSaveData& world = data.WorldAt(diffLevelId);
    LevelSaveData& entry = world.LevelAt(resolvedLevelId);
    // Read before the overwrite, since it alone tells a first win from a replay, and a replay must
    // not open another level.
    const LevelSaveDataState previous = entry.state;
    entry.state = LevelSaveDataState::RESOLVED;
    // Counting afresh instead of adding one keeps the total right when a level is resolved again.
    world.numberOfResolvedLevels = static_cast<int>(std::count_if(
        world.levels.begin(), world.levels.end(),
        [](const LevelSaveData& level) { return level.state == LevelSaveDataState::RESOLVED; }));
    return OpenNextLevel(game, data, diffLevelId, resolvedLevelId,
                         previous == LevelSaveDataState::RESOLVED);
}

SaveData& LevelsLockManager::OpenNextLevel(const Game* /*game*/, SaveData& data, int diffLevelId,
                                           int resolvedLevelId, bool isLevelResolvedSecondTime) {
    // Cleared first because CheckIfOpenNextLevel sets the fields only when it finds a next level;
    // otherwise the previous choice would remain.
    nextDifficultLevelId = -1;
    nextLevelId = -1;
    CheckIfOpenNextLevel(data, diffLevelId, resolvedLevelId, isLevelResolvedSecondTime);
    return data;
}

bool LevelsLockManager::CheckIfOpenNextLevel(SaveData& data, int diffLevelId, int resolvedLevelId,
                                             bool isLevelResolvedSecondTime) {
    // World 0's catalogue list decides the range and the stayLocked flags whatever diffLevelId is.
    const std::vector<Level>& catalogue = CatalogueWorld0().levels;
    const int next = resolvedLevelId + 1;
    if (next >= 0 && next < static_cast<int>(catalogue.size()) &&
        !catalogue[static_cast<size_t>(next)].stayLocked) {
        nextLevelId = next;
        nextDifficultLevelId = diffLevelId;
        if (isLevelResolvedSecondTime) {
            return true;
        }
        std::vector<LevelSaveData>& levels = data.WorldAt(diffLevelId).levels;
        // The entry opened can lie beyond the chosen next level: after level 2 is first resolved,
        // with 3 already OPEN and 4 LOCKED, the next level is 3 but 4 is opened. Stopping at the
        // first LOCKED entry opens at most one level per win.
        for (size_t p = static_cast<size_t>(next); p < levels.size(); ++p) {
            if (levels[p].state == LevelSaveDataState::LOCKED) {
                levels[p].state = LevelSaveDataState::OPEN;
                break;
            }
        }
        return true;
    }
    // Reached when the resolved level was the last one or the level after it is stayLocked.
    // Nothing is unlocked from here on; the next world is chosen only if its record is already
    // OPEN or RESOLVED.
    const int nextWorld = diffLevelId + 1;
    if (nextWorld < 0 || nextWorld >= static_cast<int>(data.difficultLevels.size())) {
        return false;
    }
    const LevelSaveDataState worldState =
        data.difficultLevels[static_cast<size_t>(nextWorld)].state;
    if (worldState != LevelSaveDataState::OPEN && worldState != LevelSaveDataState::RESOLVED) {
        return false;
    }
    nextLevelId = 0;
    nextDifficultLevelId = nextWorld;
    return true;
}

void LevelsLockManager::OpenLevelsBehindStayLocked(SaveData& data, int resolvedLevelId) {
    const std::vector<Level>& catalogue = CatalogueWorld0().levels;
    const int next = resolvedLevelId + 1;
    // The "- 1" leaves out the last level: with 10 levels, a stayLocked level 8 opens entries 8
    // and 9, but a stayLocked level 9 changes nothing.
    if (next < 0 || next >= static_cast<int>(catalogue.size()) - 1 ||
        !catalogue[static_cast<size_t>(next)].stayLocked) {
        return;
    }
    std::vector<LevelSaveData>& levels = data.WorldAt(0).levels;
    for (size_t p = static_cast<size_t>(next); p < levels.size(); ++p) {
        if (levels[p].state != LevelSaveDataState::RESOLVED) {
            levels[p].state = LevelSaveDataState::OPEN;
        }
    }
}

void LevelsLockManager::CompleteDataFromCatalogue(SaveData& data,
                                                  const std::vector<DifficultLevel>& catalogue) {
    for (size_t w = 0; w < catalogue.size(); ++w) {
        const DifficultLevel& world = catalogue[w];
        if (w >= data.difficultLevels.size()) {
            data.difficultLevels.push_back(FirstRunWorld(world));
            continue;
        }
        std::vector<LevelSaveData>& levels = data.difficultLevels[w].levels;
        // Taken before the loop grows the list, because the check below needs the border between
        // old and new entries.
        const size_t firstAdded = levels.size();
        for (size_t p = firstAdded; p < world.levels.size(); ++p) {
            levels.push_back(FirstRunLevel(world.levels[p]));
        }
        // With 5 saved entries, 7 catalogue levels and entry 4 RESOLVED, entry 5 is opened here.
        // Replaying level 4 would not do it, as a repeated win opens nothing. The firstAdded > 0
        // test also guards the index firstAdded - 1.
        if (firstAdded > 0 && firstAdded < world.levels.size() &&
            levels[firstAdded - 1].state == LevelSaveDataState::RESOLVED &&
            !world.levels[firstAdded].stayLocked &&
            levels[firstAdded].state == LevelSaveDataState::LOCKED) {
            levels[firstAdded].state = LevelSaveDataState::OPEN;
        }
    }
}

void LevelsLockManager::Reset() {
    nextDifficultLevelId = -1;
    nextLevelId = -1;
}

}  // namespace pellmark
