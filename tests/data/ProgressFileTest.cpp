// Progress file through XML_Manager: first run, reading once, recovering a damaged file, a grown
// catalogue, failed writes, and the `state` report of the record.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "data/LevelsLockManager.h"
#include "data/SaveDataFile.h"
#include "data/SceneReport.h"
#include "data/XML_Manager.h"
#include "support/DataFixture.h"

namespace pellmark {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;
// The tests below spell out many records of lock states.
using enum LevelSaveDataState;

constexpr const char* kProgressFile = "PellmarkSaveData.xml";

std::vector<LevelSaveDataState> States(const SaveData& data, int world = 0) {
    std::vector<LevelSaveDataState> states;
    for (const LevelSaveData& level : data.WorldAt(world).levels) {
        states.push_back(level.state);
    }
    return states;
}

// A progress file holding world 0 with these states, level ids counting from 0.
std::string ProgressFile(const std::vector<LevelSaveDataState>& states) {
    // Sound off and song 3 differ from the first-run values, sound on and song 0, so a test can
    // tell what was read from the file from what was filled in.
    SaveData data;
    data.isSoundEnabled = false;
    data.lastSongIndex = 3;
    std::vector<LevelSaveData> levels;
    for (size_t i = 0; i < states.size(); ++i) {
        levels.emplace_back(static_cast<int>(i), states[i]);
    }
    data.difficultLevels.emplace_back(0, OPEN, 0, std::move(levels));
    return SaveDataFile::Write(data);
}

class ProgressFileTest : public test::DataFixture {
protected:
    std::vector<std::string> AsideFiles() const {
        std::vector<std::string> aside;
        for (const std::string& name : FileNames()) {
            if (name.starts_with(std::string(kProgressFile) + ".damaged-")) {
                aside.push_back(name);
            }
        }
        return aside;
    }
};

// The load alone creates the file; the test makes no SaveData call. The record holds both worlds,
// but the file holds only world 0, so the second world is checked in memory and is absent from the
// text.
TEST_F(ProgressFileTest, FirstRunCreatesTheRecordAndWritesItAtOnce) {
    SetCatalogue({"ooo", "oo"});
    const SaveData& data = XML_Manager::Instance().LoadSavedData();

    // Compared byte for byte: the root element's spelling, the text False before the world's id
    // and the indentation are all part of the format, so a change to any of them fails here.
    EXPECT_EQ(FileText(kProgressFile),
              "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
              "<dfficultLevels>\n"
              "  <EnabledSound>True</EnabledSound>\n"
              "  <EnabledMusic>True</EnabledMusic>\n"
              "  <lastSongIndex>0</lastSongIndex>\n"
              "  <AppRated>False</AppRated>\n"
              "  <DownloadedAnotherApp>False</DownloadedAnotherApp>\n"
              "  <difficultLevel>False<id>0</id><state>OPEN</state>"
              "<numberOfResolvedLevels>0</numberOfResolvedLevels><levels>"
              "<level><id>0</id><state>OPEN</state></level>"
              "<level><id>1</id><state>LOCKED</state></level>"
              "<level><id>2</id><state>LOCKED</state></level>"
              "</levels></difficultLevel>\n"
              "</dfficultLevels>\n");
    ASSERT_EQ(data.difficultLevels.size(), 2u);
    EXPECT_EQ(data.difficultLevels[1].state, LOCKED);
    EXPECT_EQ(States(data, 1), (std::vector<LevelSaveDataState>{OPEN, LOCKED}));
    EXPECT_FALSE(fake.log.Contains("Loaded levels from path: " + PathOf(kProgressFile)));
}

TEST_F(ProgressFileTest, TheFileIsReadOnceAndEveryCallGetsTheSameRecord) {
    SetCatalogue({"ooo"});
    PutFile(kProgressFile, ProgressFile({RESOLVED, OPEN, LOCKED}));
    XML_Manager& manager = XML_Manager::Instance();
    SaveData& first = manager.LoadSavedData();
    EXPECT_TRUE(fake.log.Contains("Loaded levels from path: " + fake.dataDir.Str() +
                                  "/PellmarkSaveData.xml"));

    // With the file gone, a second read could not bring back the same data. The same address and
    // the kept appRated change show that the record in memory is handed out again, and the file's
    // absence at the end shows that such a call does not write either.
    std::filesystem::remove(PathOf(kProgressFile));
    first.appRated = true;
    EXPECT_EQ(&manager.LoadSavedData(), &first);
    EXPECT_TRUE(manager.LoadSavedData().appRated);
    EXPECT_FALSE(HasFile(kProgressFile));
}

TEST_F(ProgressFileTest, AfterARestartWorldZeroComesFromTheFileAndOtherWorldsFromTheFirstRunRules) {
    SetCatalogue({"ooo", "oo"});
    SaveData& data = XML_Manager::Instance().LoadSavedData();
    LevelsLockManager::MarkResolvedLevel(data, 0, 0);
    data.difficultLevels[1].levels[0].state = RESOLVED;  // never written: only world 0 is
    data.lastSongIndex = 2;
    XML_Manager::Instance().SaveData(data);

    fake.Relaunch();
    const SaveData& again = XML_Manager::Instance().LoadSavedData();
    EXPECT_EQ(again.lastSongIndex, 2);
    EXPECT_EQ(again.difficultLevels[0].numberOfResolvedLevels, 1);
    EXPECT_EQ(States(again), (std::vector<LevelSaveDataState>{RESOLVED, OPEN, LOCKED}));
    // World 1 is built from the catalogue again, so the RESOLVED set above is gone and its first
    // level is back to OPEN.
    EXPECT_EQ(States(again, 1), (std::vector<LevelSaveDataState>{OPEN, LOCKED}));
}

TEST_F(ProgressFileTest, TogglingMusicRewritesTheFileWithOnlyThatElementChanged) {
    SetCatalogue({"oo"});
    SaveData& data = XML_Manager::Instance().LoadSavedData();
    std::string expected = FileText(kProgressFile);
    data.isMusicEnabled = false;
    XML_Manager::Instance().SaveData(data);

    const std::string on = "<EnabledMusic>True</EnabledMusic>";
    // Replacing one element in the first-run text keeps the other bytes, so the comparison shows
    // that nothing else moved. If the element were missing, find would return npos and replace
    // would throw.
    expected.replace(expected.find(on), on.size(), "<EnabledMusic>False</EnabledMusic>");
    EXPECT_EQ(FileText(kProgressFile), expected);
}

TEST_F(ProgressFileTest, ADamagedFileIsKeptAsideAndTheGameGoesOnWithAFullRecord) {
    SetCatalogue({"oooo"});
    // Half of this text ends before the first level entry, so none of the damaged texts below has
    // a level to save. That is why they all end in the first-run states and not in RESOLVED ones.
    const std::string valid = ProgressFile({RESOLVED, RESOLVED, OPEN, LOCKED});
    const std::string damaged[] = {
        "",
        valid.substr(0, valid.size() / 2),  // cut off by a crash
        "<dfficultLevels><EnabledSound>maybe</EnabledSound></dfficultLevels>",
        "<other/>",
        std::string(300, '\0'),
    };
    for (const std::string& text : damaged) {
        fake.Relaunch();
        // The copy set aside in the round before must go, or the count of one aside file below
        // would be wrong from the second round on.
        for (const std::string& name : FileNames()) {
            std::filesystem::remove(PathOf(name));
        }
        // The log is emptied so that its last line can only come from this round.
        fake.log.lines.clear();
        PutFile(kProgressFile, text);

        const SaveData& data = XML_Manager::Instance().LoadSavedData();
        EXPECT_EQ(States(data), (std::vector<LevelSaveDataState>{OPEN, LOCKED, LOCKED, LOCKED}));

        const std::vector<std::string> aside = AsideFiles();
        ASSERT_EQ(aside.size(), 1u) << text;
        EXPECT_EQ(FileText(aside[0]), text);
        const std::string& line = fake.log.lines.back();
        EXPECT_THAT(line, HasSubstr('"' + PathOf(kProgressFile) + '"'));
        EXPECT_THAT(line, HasSubstr('"' + PathOf(aside[0]) + '"'));
        // The recovered record is on disk again at once.
        SaveData reread;
        SaveDataFile::Read(FileText(kProgressFile), kProgressFile, reread);
        EXPECT_EQ(reread.WorldAt(0), data.WorldAt(0));
    }
}

TEST_F(ProgressFileTest, WhatWasReadBeforeTheFaultIsKeptAndCompleted) {
    SetCatalogue({"oooo"});
    std::string text = ProgressFile({RESOLVED, RESOLVED, OPEN, LOCKED});
    // 21 is the length of the searched text: 10 for the id element, 7 for the state tag and 4 for
    // OPEN. Only the state's name changes; the tags around it stay whole.
    text.replace(text.find("<id>2</id><state>OPEN"), 21, "<id>2</id><state>OPN");
    PutFile(kProgressFile, text);

    const SaveData& data = XML_Manager::Instance().LoadSavedData();
    EXPECT_FALSE(data.isSoundEnabled);
    EXPECT_EQ(data.lastSongIndex, 3);
    // Levels 0 and 1 come from the file. Entry 2 is the faulty one, so it and entry 3 are filled
    // in: OPEN after a RESOLVED level, then LOCKED. That gives the same states the file was made
    // from.
    EXPECT_EQ(States(data), (std::vector<LevelSaveDataState>{RESOLVED, RESOLVED, OPEN, LOCKED}));
    EXPECT_THAT(fake.log.lines.back(), HasSubstr("holds \"OPN\""));
}

TEST_F(ProgressFileTest, AFileCutShortGoesOnWithEveryWholeLevelEntryBeforeTheCut) {
    SetCatalogue({"oooooooooooo"});
    std::vector<LevelSaveDataState> states(12, LOCKED);
    std::fill_n(states.begin(), 5, RESOLVED);
    states[5] = OPEN;
    const std::string valid = ProgressFile(states);
    // Cut in the middle of the tenth entry, as a crash of an unsafe writer would leave it.
    const size_t tenth = valid.find("<level><id>9</id>");
    // The 12 characters kept of entry 9 are its level and id tags, 7 and 4 long, and the digit 9,
    // so the entry has no state and does not count as whole.
    PutFile(kProgressFile, valid.substr(0, tenth + 12));

    const SaveData& data = XML_Manager::Instance().LoadSavedData();
    std::vector<LevelSaveDataState> expected(states.begin(), states.begin() + 9);
    // Entries 0 to 8 survive. Entry 8 is LOCKED, so filling in positions 9 to 11 opens nothing.
    expected.resize(12, LOCKED);
    EXPECT_EQ(States(data), expected);
    EXPECT_FALSE(data.isSoundEnabled) << "the switches before the cut are read too";
    EXPECT_THAT(fake.log.lines.back(),
                HasSubstr("went on with the progress read before the fault"));
    SaveData reread;
    SaveDataFile::Read(FileText(kProgressFile), kProgressFile, reread);
    EXPECT_EQ(States(reread), expected) << "written whole again at once";
}

TEST_F(ProgressFileTest, EveryDamagedFileIsKeptEvenWithinOneSecond) {
    SetCatalogue({"oo"});
    for (const char* text : {"<broken", "<broken too"}) {
        fake.Relaunch();
        // Overwrites the file recovered in the round before but leaves the copy set aside, so the
        // second load has to find a new name for its copy instead of replacing the first.
        PutFile(kProgressFile, text);
        XML_Manager::Instance().LoadSavedData();
    }
    EXPECT_EQ(AsideFiles().size(), 2u);
}

TEST_F(ProgressFileTest, ARecordShorterThanTheCatalogueIsCompleted) {
    struct Case {
        std::vector<LevelSaveDataState> file;
        std::string catalogue;
        std::vector<LevelSaveDataState> expected;
    };
    // A missing entry is filled in as OPEN when it is the first of all or follows a RESOLVED one,
    // and as LOCKED otherwise: {RESOLVED, RESOLVED} with four levels gains OPEN, LOCKED. A
    // stayLocked position stays LOCKED even after a RESOLVED one, and so do the entries behind it.
    // A record longer than the catalogue is not cut.
    const Case cases[] = {
        {{RESOLVED, RESOLVED}, "oooo", {RESOLVED, RESOLVED, OPEN, LOCKED}},
        {{RESOLVED, OPEN}, "oooo", {RESOLVED, OPEN, LOCKED, LOCKED}},
        {{RESOLVED, RESOLVED}, "oosoo", {RESOLVED, RESOLVED, LOCKED, LOCKED, LOCKED}},
        {{}, "ooo", {OPEN, LOCKED, LOCKED}},
        {{RESOLVED, RESOLVED, OPEN}, "ooo", {RESOLVED, RESOLVED, OPEN}},
        {{RESOLVED, RESOLVED, RESOLVED, OPEN}, "oo", {RESOLVED, RESOLVED, RESOLVED, OPEN}},
    };
    for (const Case& c : cases) {
        fake.Relaunch();
        SetCatalogue({c.catalogue});
        const std::string file = ProgressFile(c.file);
        PutFile(kProgressFile, file);
        EXPECT_EQ(States(XML_Manager::Instance().LoadSavedData()), c.expected) << c.catalogue;
        EXPECT_EQ(FileText(kProgressFile), file);  // completing it is no reason to write
    }
    // A well-formed file that holds no world at all. Both worlds then come from the catalogue, as
    // on a first run.
    PutFile(kProgressFile,
            "<dfficultLevels><EnabledSound>True</EnabledSound>"
            "<EnabledMusic>True</EnabledMusic><lastSongIndex>0</lastSongIndex>"
            "<AppRated>False</AppRated>"
            "<DownloadedAnotherApp>False</DownloadedAnotherApp></dfficultLevels>");
    fake.Relaunch();
    SetCatalogue({"oo", "o"});
    const SaveData& noWorlds = XML_Manager::Instance().LoadSavedData();
    ASSERT_EQ(noWorlds.difficultLevels.size(), 2u);
    EXPECT_EQ(noWorlds.difficultLevels[0].state, OPEN);
    EXPECT_EQ(States(noWorlds), (std::vector<LevelSaveDataState>{OPEN, LOCKED}));
}

TEST_F(ProgressFileTest, AFailedWriteReachesTheCallerAndLeavesTheOldFile) {
    SetCatalogue({"ooo"});
    SaveData& data = XML_Manager::Instance().LoadSavedData();
    const std::string before = FileText(kProgressFile);
    // A directory where the new file would be made makes the write fail.
    std::filesystem::create_directory(
        PathOf(std::string(kProgressFile) + ".tmp-" + std::to_string(::getpid())));
    // Changed before the write, so that the last check can show that the record in memory keeps
    // the change although the file does not.
    data.appRated = true;

    EXPECT_THROW(XML_Manager::Instance().SaveData(data), std::runtime_error);
    EXPECT_EQ(FileText(kProgressFile), before);
    EXPECT_TRUE(XML_Manager::Instance().LoadSavedData().appRated);
}

TEST_F(ProgressFileTest, StateReportsTheRecordOnlyOnceItExists) {
    SetCatalogue({"ooo"});
    nlohmann::json state = nlohmann::json::object();
    // Describing must not bring the manager into being; the null check below confirms it.
    DescribeProgress(state);
    EXPECT_FALSE(state.contains("progress"));
    EXPECT_EQ(XML_Manager::InstanceIfCreated(), nullptr);

    // The manager now exists but has loaded nothing, since creating it does not read the file. The
    // report must not trigger that load either.
    XML_Manager::Instance();
    DescribeProgress(state);
    EXPECT_FALSE(state.contains("progress"));
    EXPECT_EQ(XML_Manager::Instance().SavedDataIfLoaded(), nullptr);

    SaveData& data = XML_Manager::Instance().LoadSavedData();
    data.lastSongIndex = 5;
    data.isSoundEnabled = false;
    LevelsLockManager::MarkResolvedLevel(data, 0, 0);
    DescribeProgress(state);
    // The values come from the record in memory: song 5, sound off and the resolved level were not
    // passed to SaveData.
    EXPECT_EQ(state["progress"], nlohmann::json::parse(R"({"sound": false, "music": true,
        "lastSongIndex": 5, "appRated": false, "unsaved": false,
        "levels": ["RESOLVED", "OPEN", "LOCKED"]})"));
}

}  // namespace
}  // namespace pellmark
