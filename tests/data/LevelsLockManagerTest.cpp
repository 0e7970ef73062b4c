// LevelsLockManager: the first-run record and every transition of resolving a level.
#include "data/LevelsLockManager.h"

#include <gtest/gtest.h>

#include <optional>

#include "data/XML_Manager.h"
#include "support/DataFixture.h"

namespace pellmark {
namespace {

// The tables below spell out many records of lock states.
using enum LevelSaveDataState;
constexpr auto I = LOCKED_BUT_WITH_INFORMATION;
using States = std::vector<LevelSaveDataState>;

// Level ids equal their positions, and numberOfResolvedLevels starts at 0 even when world0 holds
// RESOLVED entries. The middle-level case below expects 2 after a single resolve, so the count
// must be taken anew from the states, not raised by one.
SaveData Record(const States& world0, std::optional<LevelSaveDataState> world1 = std::nullopt) {
    SaveData data;
    std::vector<LevelSaveData> levels;
    for (size_t i = 0; i < world0.size(); ++i) {
        levels.emplace_back(static_cast<int>(i), world0[i]);
    }
    data.difficultLevels.emplace_back(0, OPEN, 0, std::move(levels));
    // World 1 gets a single OPEN level with id 0 whatever its own state is, so a step into that
    // world can only lead to level 0.
    if (world1) {
        data.difficultLevels.emplace_back(1, *world1, 0, std::vector<LevelSaveData>{{0, OPEN}});
    }
    return data;
}

Level LevelWithId(int id) {
    Level level;
    level.id = id;
    return level;
}

States StatesOf(const SaveData& data) {
    States states;
    for (const LevelSaveData& level : data.difficultLevels[0].levels) {
        states.push_back(level.state);
    }
    return states;
}

class LevelsLockManagerTest : public test::DataFixture {
protected:
    // Relaunch runs first so that the catalogue is set for the new launch. The result of
    // Instance() is dropped: the call is there to create the manager, which comes into being only
    // on first use, before the static LevelsLockManager calls, which are handed no manager.
    void UseCatalogue(const std::string& world0) {
        fake.Relaunch();
        SetCatalogue({world0});
        XML_Manager::Instance();
    }
};

// Both choices go by id and not by position. World 3 stands first in the catalogue yet stays
// LOCKED, and in world 0 the level with id 0 opens although it is second.
TEST_F(LevelsLockManagerTest, FirstRunOpensTheFirstLevelOfEveryWorldAndTheWorldWithIdZero) {
    const std::vector<DifficultLevel> catalogue = {
        {3, {LevelWithId(0), LevelWithId(1)}},
        {0, {LevelWithId(2), LevelWithId(0), LevelWithId(1)}},
    };
    const SaveData data = LevelsLockManager::CreateDataForTheFirstRun(catalogue);

    EXPECT_TRUE(data.isMusicEnabled);
    EXPECT_TRUE(data.isSoundEnabled);
    EXPECT_EQ(data.lastSongIndex, 0);
    EXPECT_FALSE(data.appRated);
    ASSERT_EQ(data.difficultLevels.size(), 2u);
    EXPECT_EQ(data.difficultLevels[0],
              DifficultLevelSaveData(3, LOCKED, 0, {{0, OPEN}, {1, LOCKED}}));
    EXPECT_EQ(data.difficultLevels[1],
              DifficultLevelSaveData(0, OPEN, 0, {{2, LOCKED}, {0, OPEN}, {1, LOCKED}}));
    // -1 in both ids means that there is no next level, which is how they stand before a level is
    // resolved.
    EXPECT_EQ(LevelsLockManager::NextDifficultLevelId(), -1);
    EXPECT_EQ(LevelsLockManager::NextLevelId(), -1);
}

// Each row resolves one level of world 0 and checks two separate results: which level turns from
// LOCKED to OPEN, and which level the next ids name. With {OPEN, OPEN, LOCKED, LOCKED} and level
// 0, the walk opens position 2, while the next ids name level 1, the direct successor.
TEST_F(LevelsLockManagerTest, ResolvingALevel) {
    struct Case {
        const char* what;
        std::string catalogue;  // world 0: 'o' a level, 's' a stayLocked level
        States before;
        // The second world's state; none: the record has one world.
        std::optional<LevelSaveDataState> world1 = std::nullopt;
        int level;
        States after;
        int resolved;
        // -1 here and in nextLevel when there is nowhere to go on: the successor is missing or
        // stayLocked, and the second world is missing or LOCKED.
        int nextWorld;
        int nextLevel;
    };
    // Resolving a RESOLVED level again opens nothing, so the second row leaves position 1 LOCKED,
    // though the next ids still name it. From the last level, or before a stayLocked one, the next
    // ids go to world 1, level 0, if that world is OPEN or RESOLVED.
    const Case cases[] = {
        {.what = "first time opens the next",
         .catalogue = "ooo",
         .before = {OPEN, LOCKED, LOCKED},
         .level = 0,
         .after = {RESOLVED, OPEN, LOCKED},
         .resolved = 1,
         .nextWorld = 0,
         .nextLevel = 1},
        {.what = "second time opens nothing",
         .catalogue = "ooo",
         .before = {RESOLVED, LOCKED, LOCKED},
         .level = 0,
         .after = {RESOLVED, LOCKED, LOCKED},
         .resolved = 1,
         .nextWorld = 0,
         .nextLevel = 1},
        {.what = "the walk passes over open levels",
         .catalogue = "oooo",
         .before = {OPEN, OPEN, LOCKED, LOCKED},
         .level = 0,
         .after = {RESOLVED, OPEN, OPEN, LOCKED},
         .resolved = 1,
         .nextWorld = 0,
         .nextLevel = 1},
        {.what = "the walk passes over LOCKED_BUT_WITH_INFORMATION",
         .catalogue = "ooo",
         .before = {OPEN, I, LOCKED},
         .level = 0,
         .after = {RESOLVED, I, OPEN},
         .resolved = 1,
         .nextWorld = 0,
         .nextLevel = 1},
        {.what = "the walk may find nothing",
         .catalogue = "ooo",
         .before = {OPEN, OPEN, RESOLVED},
         .level = 0,
         .after = {RESOLVED, OPEN, RESOLVED},
         .resolved = 2,
         .nextWorld = 0,
         .nextLevel = 1},
        {.what = "a middle level",
         .catalogue = "ooooo",
         .before = {RESOLVED, OPEN, LOCKED, LOCKED, LOCKED},
         .level = 1,
         .after = {RESOLVED, RESOLVED, OPEN, LOCKED, LOCKED},
         .resolved = 2,
         .nextWorld = 0,
         .nextLevel = 2},
        {.what = "the last level without a second world",
         .catalogue = "oo",
         .before = {RESOLVED, OPEN},
         .level = 1,
         .after = {RESOLVED, RESOLVED},
         .resolved = 2,
         .nextWorld = -1,
         .nextLevel = -1},
        {.what = "the last level before an open world",
         .catalogue = "oo",
         .before = {RESOLVED, OPEN},
         .world1 = OPEN,
         .level = 1,
         .after = {RESOLVED, RESOLVED},
         .resolved = 2,
         .nextWorld = 1,
         .nextLevel = 0},
        {.what = "the last level before a resolved world",
         .catalogue = "oo",
         .before = {RESOLVED, OPEN},
         .world1 = RESOLVED,
         .level = 1,
         .after = {RESOLVED, RESOLVED},
         .resolved = 2,
         .nextWorld = 1,
         .nextLevel = 0},
        {.what = "the last level before a locked world",
         .catalogue = "oo",
         .before = {RESOLVED, OPEN},
         .world1 = LOCKED,
         .level = 1,
         .after = {RESOLVED, RESOLVED},
         .resolved = 2,
         .nextWorld = -1,
         .nextLevel = -1},
        {.what = "a stayLocked successor",
         .catalogue = "oso",
         .before = {OPEN, LOCKED, LOCKED},
         .level = 0,
         .after = {RESOLVED, LOCKED, LOCKED},
         .resolved = 1,
         .nextWorld = -1,
         .nextLevel = -1},
        {.what = "a stayLocked successor before an open world",
         .catalogue = "oso",
         .before = {OPEN, LOCKED, LOCKED},
         .world1 = OPEN,
         .level = 0,
         .after = {RESOLVED, LOCKED, LOCKED},
         .resolved = 1,
         .nextWorld = 1,
         .nextLevel = 0},
    };
    for (const Case& c : cases) {
        UseCatalogue(c.catalogue);
        // An earlier resolve leaves next ids (1, 0) behind, which every resolve replaces.
        SaveData earlier = Record(States(c.catalogue.size(), OPEN), OPEN);
        // Resolving the last position with an OPEN world 1 behind it gives (1, 0); for "ooo" that
        // position is 2.
        LevelsLockManager::MarkResolvedLevel(earlier, 0, static_cast<int>(c.catalogue.size()) - 1);
        // Makes sure the stale value is really there; otherwise a row that expects -1 could pass
        // without the resolve having written anything.
        ASSERT_EQ(LevelsLockManager::NextDifficultLevelId(), 1);

        SaveData data = Record(c.before, c.world1);
        SaveData& returned = LevelsLockManager::MarkResolvedLevel(data, 0, c.level);

        EXPECT_EQ(&returned, &data) << c.what;
        EXPECT_EQ(StatesOf(data), c.after) << c.what;
        EXPECT_EQ(data.difficultLevels[0].numberOfResolvedLevels, c.resolved) << c.what;
        // World 1's only level is OPEN even when the world itself is RESOLVED, so it adds nothing
        // to the number of solved levels.
        EXPECT_EQ(data.getNumberOfSolvedLevels(), c.resolved) << c.what;
        EXPECT_EQ(LevelsLockManager::NextDifficultLevelId(), c.nextWorld) << c.what;
        EXPECT_EQ(LevelsLockManager::NextLevelId(), c.nextLevel) << c.what;
    }
}

// World -1 stands for no current world. The first resolve leaves the next ids at (0, 1), and the
// call with -1 must keep both the record and those ids, where an ordinary resolve replaces them.
TEST_F(LevelsLockManagerTest, NoCurrentWorldChangesNothing) {
    UseCatalogue("ooo");
    SaveData data = Record({OPEN, LOCKED, LOCKED});
    LevelsLockManager::MarkResolvedLevel(data, 0, 0);
    const SaveData before = data;

    LevelsLockManager::MarkResolvedLevel(data, -1, 1);
    EXPECT_EQ(data, before);
    EXPECT_EQ(LevelsLockManager::NextDifficultLevelId(), 0);
    EXPECT_EQ(LevelsLockManager::NextLevelId(), 1);
}

// The record holds two levels while the catalogue has three, so position 2 is refused by the size
// of the record. World -2 throws although -1 is accepted as no world. The last check shows that a
// refused call leaves the record unchanged.
TEST_F(LevelsLockManagerTest, APositionOutsideTheRecordIsAnOutOfRangeError) {
    UseCatalogue("ooo");
    SaveData data = Record({OPEN, LOCKED});
    const SaveData before = data;
    EXPECT_THROW(LevelsLockManager::MarkResolvedLevel(data, 1, 0), std::out_of_range);
    EXPECT_THROW(LevelsLockManager::MarkResolvedLevel(data, 0, 2), std::out_of_range);
    EXPECT_THROW(LevelsLockManager::MarkResolvedLevel(data, -2, 0), std::out_of_range);
    EXPECT_EQ(data, before);
}

// When the level after the given one is stayLocked and is not the catalogue's last, the entries
// behind the given level turn OPEN, the stayLocked one included, except those already RESOLVED.
// For "oosoo" and level 1 these are positions 2, 3 and 4. The given level keeps its state; marking
// it is left to MarkResolvedLevel.
TEST_F(LevelsLockManagerTest, LevelsBehindAStayLockedLevelOpenWhenTheLevelBeforeItIsResolved) {
    struct Case {
        const char* what;
        std::string catalogue;
        States before;
        int level;
        States after;
    };
    const Case cases[] = {
        {.what = "every later entry opens",
         .catalogue = "oosoo",
         .before = {RESOLVED, OPEN, LOCKED, LOCKED, LOCKED},
         .level = 1,
         .after = {RESOLVED, OPEN, OPEN, OPEN, OPEN}},
        {.what = "resolved entries stay resolved",
         .catalogue = "oosoo",
         .before = {RESOLVED, OPEN, LOCKED, RESOLVED, I},
         .level = 1,
         .after = {RESOLVED, OPEN, OPEN, RESOLVED, OPEN}},
        {.what = "entries beyond the catalogue open too",
         .catalogue = "oso",
         .before = {OPEN, LOCKED, LOCKED, LOCKED},
         .level = 0,
         .after = {OPEN, OPEN, OPEN, OPEN}},
        {.what = "not when the stayLocked level is the last",
         .catalogue = "ooos",
         .before = {RESOLVED, RESOLVED, OPEN, LOCKED},
         .level = 2,
         .after = {RESOLVED, RESOLVED, OPEN, LOCKED}},
        {.what = "not when the next level is ordinary",
         .catalogue = "oooso",
         .before = {OPEN, LOCKED, LOCKED, LOCKED, LOCKED},
         .level = 0,
         .after = {OPEN, LOCKED, LOCKED, LOCKED, LOCKED}},
    };
    for (const Case& c : cases) {
        UseCatalogue(c.catalogue);
        SaveData data = Record(c.before);
        LevelsLockManager::OpenLevelsBehindStayLocked(data, c.level);
        EXPECT_EQ(StatesOf(data), c.after) << c.what;
    }

    // The level end then resolves the level; the stayLocked level is not a next level.
    UseCatalogue("oosoo");
    SaveData data = Record({RESOLVED, OPEN, LOCKED, LOCKED, LOCKED});
    LevelsLockManager::OpenLevelsBehindStayLocked(data, 1);
    LevelsLockManager::MarkResolvedLevel(data, 0, 1);
    EXPECT_EQ(StatesOf(data), (States{RESOLVED, RESOLVED, OPEN, OPEN, OPEN}));
    // The successor is OPEN in the record by now, but the catalogue still marks it stayLocked, and
    // Record added no world 1, so both ids become -1.
    EXPECT_EQ(LevelsLockManager::NextDifficultLevelId(), -1);
    EXPECT_EQ(LevelsLockManager::NextLevelId(), -1);
}

}  // namespace
}  // namespace pellmark
