// The game scene on storage that refuses writes (full, read-only): the level end and the way
// back to the menu go on as usual, nothing solved or placed is lost, and what could not be
// written is written at the next chance.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "data/BlocksPositionFile.h"
#include "data/SaveDataFile.h"
#include "data/XML_Manager.h"
#include "menu/MenuScene.h"
#include "panels/NextLevelPanel.h"
#include "pieces/Block_my.h"
#include "pieces/BlocksManager.h"
#include "support/LevelFixture.h"
#include "support/TempDir.h"

namespace pellmark {
namespace {

constexpr const char* kFull = "No space left on device";

class StorageFaultTest : public test::LevelFixture {
protected:
    // Three levels of 2 × 2 pieces.
    StorageFaultTest() : LevelFixture(std::vector<test::TestLevel>(3, test::TestLevel(2))) {}

    // The level states as the progress file on the storage holds them.
    std::vector<LevelSaveDataState> StatesOnStorage() const {
        SaveData read;
        SaveDataFile::Read(test::ReadWholeFile(fake.dataDir / "PellmarkSaveData.xml"), "progress",
                           read);
        std::vector<LevelSaveDataState> states;
        for (const LevelSaveData& level : read.WorldAt(0).levels) {
            states.push_back(level.state);
        }
        return states;
    }
    int LogLinesContaining(const std::string& text) const {
        return static_cast<int>(
            std::count_if(fake.log.lines.begin(), fake.log.lines.end(),
                          [&](const std::string& line) { return line.find(text) != line.npos; }));
    }
    // Moves piece 0 onto the cell of piece 1, so that the level is started but not solved.
    void PlaceOnePiece() {
        LiftAndDrop(Piece(0), CellCentre(Piece(1).GetCorrectPosOnBoard()));
        Settle();
        ASSERT_TRUE(Piece(0).IsOnBoard());
    }
    void Back() {
        fake.SetBackKeyHeld(true);
        Frame();
        fake.SetBackKeyHeld(false);
        Frame();
        Frame();  // the scene switch
    }
};

// The chances a record waiting in memory gets to be written.
enum class Chance { NextLevelStart, MenuStart, AppGoingAway, AnyOtherWrite };

class SolvedOnFullStorage : public StorageFaultTest, public ::testing::WithParamInterface<Chance> {
protected:
    void Take(Chance chance) {
        switch (chance) {
            case Chance::NextLevelStart:
                GameRef().NextLevel();  // what the panel's button does
                ASSERT_EQ(GameRef().ActualLevelId(), 1);
                break;
            case Chance::MenuStart:
                Back();
                ASSERT_EQ(fake.engine.CurrentSceneName(), kMenuSceneName);
                break;
            case Chance::AppGoingAway:
                fake.engine.Suspend();
                break;
            case Chance::AnyOtherWrite:
                XML_Manager::Instance().SaveBlocksPositionInWorld(
                    *XML_Manager::Instance().Load_BlocksPositionInTheWorld(0));
                break;
        }
    }
};

TEST_P(SolvedOnFullStorage, TheLevelEndGoesOnAndTheLevelIsSavedAtTheNextChance) {
    StartLevel(0);
    PlaceOnePiece();
    GameRef().SaveBlocksPosition();  // a positions record for the write of another kind

    fake.app.writeFault = kFull;
    Solve();
    ASSERT_TRUE(GameRef().IsLevelResolved());
    const std::vector<SOUND_NAME> sounds = TakeSounds();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), SOUND_NAME::LEVEL_RESOLVED), 1);
    EXPECT_FALSE(GameRef().GetNextLevelPanel()->Hide());
    EXPECT_EQ(fake.analytics.EventNames().back(), "level_up");
    EXPECT_EQ(LogLinesContaining("could not be saved"), 1);
    EXPECT_EQ(LogLinesContaining(kFull), 1);
    EXPECT_EQ(State()["progress"]["unsaved"], true);
    Frames(3);
    EXPECT_EQ(StatesOnStorage(),
              (std::vector<LevelSaveDataState>{LevelSaveDataState::OPEN, LevelSaveDataState::LOCKED,
                                               LevelSaveDataState::LOCKED}));

    fake.app.writeFault.reset();
    Take(GetParam());
    EXPECT_EQ(StatesOnStorage(), (std::vector<LevelSaveDataState>{LevelSaveDataState::RESOLVED,
                                                                  LevelSaveDataState::OPEN,
                                                                  LevelSaveDataState::LOCKED}));
    EXPECT_FALSE(XML_Manager::Instance().HasUnsavedChanges());
    EXPECT_EQ(LogLinesContaining("could not be saved"), 1) << "one line for the one fault";
}

INSTANTIATE_TEST_SUITE_P(Chances, SolvedOnFullStorage,
                         ::testing::Values(Chance::NextLevelStart, Chance::MenuStart,
                                           Chance::AppGoingAway, Chance::AnyOtherWrite));

TEST_F(StorageFaultTest, LeavingALevelWhoseBoardCannotBeWrittenLeavesAndKeepsTheBoard) {
    StartLevel(0);
    PlaceOnePiece();
    const Vector2 cell = Piece(0).GetPosOnBoard();
    fake.app.writeFault = kFull;
    Back();
    EXPECT_EQ(fake.engine.CurrentSceneName(), kMenuSceneName);
    EXPECT_EQ(LogLinesContaining("The pieces of level 1 could not be saved"), 1);
    EXPECT_FALSE(std::filesystem::exists(fake.dataDir / "blocksPosInWorld0.xml"));

    // Back in the level within the same run, the board is as it was left.
    StartLevel(0);
    ASSERT_TRUE(Piece(0).IsOnBoard());
    EXPECT_EQ(Piece(0).GetPosOnBoard(), cell);

    // The next write that gets through takes the board along.
    fake.app.writeFault.reset();
    XML_Manager::Instance().SaveData(XML_Manager::Instance().LoadSavedData());
    const BlocksPositionInWorld onStorage = BlocksPositionFile::Read(
        test::ReadWholeFile(fake.dataDir / "blocksPosInWorld0.xml"), "positions", 0);
    ASSERT_TRUE(onStorage.levelsList.at(0).blocksPosition);
    EXPECT_TRUE(std::any_of(
        onStorage.levelsList[0].blocksPosition->begin(),
        onStorage.levelsList[0].blocksPosition->end(), [&](const BlockPositionToSave& p) {
            return p.blockId == Piece(0).GetId() && p.isOnBoard && p.positionOnBoard == cell;
        }));
}

TEST_F(StorageFaultTest, TheAppGoingAwaySavesTheHalfDoneBoard) {
    StartLevel(0);
    PlaceOnePiece();
    fake.engine.Suspend();
    const BlocksPositionInWorld onStorage = BlocksPositionFile::Read(
        test::ReadWholeFile(fake.dataDir / "blocksPosInWorld0.xml"), "positions", 0);
    ASSERT_TRUE(onStorage.levelsList.at(0).blocksPosition);
    EXPECT_EQ(fake.engine.CurrentSceneName(), "GameScene") << "the player stays where they were";
}

}  // namespace
}  // namespace pellmark
