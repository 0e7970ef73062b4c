// The level start's write of the progress (the song it starts) on storage that writes in the
// background: the start does not wait for it, a failure that comes back later is kept and
// written at the next chance as a failed write at once would be, whatever is still queued is
// written when the app may be stopped, and an outcome that comes back after the game's state
// has gone harms nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "data/SaveDataFile.h"
#include "data/XML_Manager.h"
#include "foundation/AppIdentifier.h"
#include "game/GameScene.h"
#include "support/LevelFixture.h"
#include "support/TempDir.h"

namespace pellmark {
namespace {

constexpr const char* kFull = "No space left on device";

class LevelStartWriteTest : public test::LevelFixture {
protected:
    LevelStartWriteTest() : LevelFixture(std::vector<test::TestLevel>(3, test::TestLevel(2))) {
        for (const std::string& song : AppIdentifier::SongsList()) {
            fake.resources.AddClip(song, 120.0f);
        }
        fake.app.deferWrites = true;
    }

    // The first run's progress file, written at once, before the storage refuses writes.
    void FirstRun() { XML_Manager::Instance().LoadSavedData(); }

    std::string ProgressPath() const { return (fake.dataDir / "PellmarkSaveData.xml").string(); }
    // The song index as the progress file on the storage holds it.
    int SongIndexOnStorage() const {
        SaveData read;
        SaveDataFile::Read(test::ReadWholeFile(ProgressPath()), "progress", read);
        return read.lastSongIndex;
    }
    int SongIndexInMemory() const { return XML_Manager::Instance().LoadSavedData().lastSongIndex; }
    int LogLinesContaining(const std::string& text) const {
        return static_cast<int>(
            std::count_if(fake.log.lines.begin(), fake.log.lines.end(),
                          [&](const std::string& line) { return line.find(text) != line.npos; }));
    }
};

TEST_F(LevelStartWriteTest, TheStartHandsItsWriteOverAndReadsSeeItUntilItIsWritten) {
    StartLevel(0);
    const int started = SongIndexInMemory();
    ASSERT_EQ(fake.app.DeferredWrites(), std::vector<std::string>{ProgressPath()});
    EXPECT_NE(SongIndexOnStorage(), started) << "the start wrote the file itself";

    // A read of the file while its write is queued gets what was handed over.
    SaveData read;
    SaveDataFile::Read(*fake.app.ReadFile(ProgressPath()), "progress", read);
    EXPECT_EQ(read.lastSongIndex, started);

    fake.app.DeliverFinishedWrites();
    EXPECT_EQ(SongIndexOnStorage(), started);
    EXPECT_FALSE(XML_Manager::Instance().HasUnsavedChanges());
}

TEST_F(LevelStartWriteTest, AFailureThatComesBackIsLoggedOnceKeptAndWrittenAtTheNextLevelStart) {
    FirstRun();
    fake.app.writeFault = kFull;
    StartLevel(0);
    EXPECT_EQ(LogLinesContaining(kFull), 0) << "nothing has come back yet";
    EXPECT_EQ(State()["progress"]["unsaved"], false);

    fake.app.DeliverFinishedWrites();
    EXPECT_EQ(LogLinesContaining("could not be saved yet"), 1);
    EXPECT_EQ(LogLinesContaining(kFull), 1);
    EXPECT_EQ(State()["progress"]["unsaved"], true);
    EXPECT_NE(XML_Manager::Instance().LastWriteError().find(kFull), std::string::npos);

    fake.app.writeFault.reset();
    fake.engine.LoadScene(kGameSceneName);
    Frame();
    EXPECT_EQ(SongIndexOnStorage(), SongIndexInMemory());
    EXPECT_FALSE(XML_Manager::Instance().HasUnsavedChanges());
    EXPECT_EQ(LogLinesContaining("Saved at last what an earlier write could not save: the "
                                 "progress"),
              1);
    EXPECT_EQ(LogLinesContaining("could not be saved yet"), 1) << "one line for the one fault";
}

TEST_F(LevelStartWriteTest, TheAppGoingAwayWritesWhatIsQueued) {
    StartLevel(0);
    const int started = SongIndexInMemory();
    ASSERT_FALSE(fake.app.DeferredWrites().empty());
    fake.engine.Suspend();
    EXPECT_TRUE(fake.app.DeferredWrites().empty());
    EXPECT_EQ(SongIndexOnStorage(), started);
}

TEST_F(LevelStartWriteTest, AnOutcomeThatComesBackAfterTheGameStateHasGoneIsDropped) {
    FirstRun();
    fake.app.writeFault = kFull;
    StartLevel(0);
    // The game's process-wide state goes as at the end of a run, its write still queued.
    fake.Relaunch();
    fake.app.FinishWrites();
    EXPECT_EQ(LogLinesContaining(kFull), 0);
    EXPECT_EQ(XML_Manager::InstanceIfCreated(), nullptr);
}

TEST_F(LevelStartWriteTest, AQueuedWriteThatFailsAsTheAppGoesAwayIsRetriedAndReported) {
    StartLevel(0);
    fake.app.writeFault = kFull;
    fake.engine.Suspend();
    EXPECT_EQ(LogLinesContaining("could not be saved yet"), 1);
    EXPECT_EQ(LogLinesContaining("Progress is still unsaved and is lost if the game ends now"), 1);
    EXPECT_TRUE(XML_Manager::Instance().HasUnsavedChanges());

    fake.app.writeFault.reset();
    fake.engine.Suspend();
    EXPECT_EQ(SongIndexOnStorage(), SongIndexInMemory());
    EXPECT_FALSE(XML_Manager::Instance().HasUnsavedChanges());
}

}  // namespace
}  // namespace pellmark
