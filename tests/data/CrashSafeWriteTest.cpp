// Crash-safe saving: a process killed at any moment of a progress-file write leaves the old file
// or the new one, whole.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "data/SaveDataFile.h"
#include "data/XML_Manager.h"
#include "support/DataFixture.h"

namespace pellmark {
namespace {

// Large enough that a write takes a while, so that kills land in the middle of writes.
SaveData LargeRecord(int songIndex, LevelSaveDataState state) {
    SaveData data;
    data.lastSongIndex = songIndex;
    std::vector<LevelSaveData> levels;
    for (int id = 0; id < 4000; ++id) {
        levels.emplace_back(id, state);
    }
    data.difficultLevels.emplace_back(0, OPEN, 0, std::move(levels));
    return data;
}

class CrashSafeWrite : public test::DataFixture {};

TEST_F(CrashSafeWrite, AProcessKilledWhileWritingLeavesTheOldOrTheNewFileWhole) {
    SetCatalogue({"o"});
    XML_Manager& manager = XML_Manager::Instance();
    const SaveData a = LargeRecord(1, LOCKED);
    const SaveData b = LargeRecord(2, RESOLVED);
    manager.SaveData(a);

    for (int round = 0; round < 30; ++round) {
        const pid_t child = ::fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            for (long i = 0;; ++i) {
                try {
                    manager.SaveData(i % 2 == 0 ? b : a);
                } catch (...) {
                    ::_exit(3);
                }
            }
        }
        ::usleep(static_cast<useconds_t>(3000 + round * 617));  // a different moment each round
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself, status " << status;

        SaveData read;
        ASSERT_NO_THROW(SaveDataFile::Read(FileText("PellmarkSaveData.xml"), "progress", read))
            << "round " << round;
        EXPECT_TRUE(read == a || read == b) << "round " << round;
    }
}

}  // namespace
}  // namespace pellmark
