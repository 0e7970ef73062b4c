// Crash-safe saving: a process killed at any moment of a progress-file write leaves the old file
// or the new one, whole, and the temporaries such a process leaves are cleared away later.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "data/SaveDataFile.h"
#include "data/XML_Manager.h"
#include "platform/Files.h"
#include "support/DataFixture.h"

namespace pellmark {
namespace {

// Large enough that a write takes a while, so that kills land in the middle of writes.
SaveData LargeRecord(int songIndex, LevelSaveDataState state) {
    SaveData data;
    data.lastSongIndex = songIndex;
    std::vector<LevelSaveData> levels;
    // The two records built from this differ in the song index and in every level's state, so a
    // file mixing parts of both would equal neither.
    for (int id = 0; id < 4000; ++id) {
        levels.emplace_back(id, state);
    }
    data.difficultLevels.emplace_back(0, LevelSaveDataState::OPEN, 0, std::move(levels));
    return data;
}

class CrashSafeWrite : public test::DataFixture {};

TEST_F(CrashSafeWrite, AProcessKilledWhileWritingLeavesTheOldOrTheNewFileWhole) {
    SetCatalogue({"o"});
    XML_Manager& manager = XML_Manager::Instance();
    const SaveData a = LargeRecord(1, LevelSaveDataState::LOCKED);
    const SaveData b = LargeRecord(2, LevelSaveDataState::RESOLVED);
    manager.SaveData(a);

    // Only a kill that lands between the temporary's creation and its rename interrupts a
    // write, and only such a kill leaves the killed writer's temporary behind: rounds whose kill
    // came between two writes prove nothing and are not counted.
    constexpr int kInterruptedRounds = 30;
    constexpr int kMostRounds = 1000;
    int interrupted = 0;
    int round = 0;
    for (; round < kMostRounds && interrupted < kInterruptedRounds; ++round) {
        int started[2];
        ASSERT_EQ(::pipe(started), 0);
        const pid_t child = ::fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            ::close(started[0]);
            for (long i = 0;; ++i) {
                try {
                    manager.SaveData(i % 2 == 0 ? b : a);
                } catch (...) {
                    ::_exit(3);
                }
                if (i == 0) {
                    // The writes run: from now on a kill lands among them, not before them.
                    const char ready = 1;
                    (void)!::write(started[1], &ready, 1);
                    ::close(started[1]);
                }
            }
        }
        ::close(started[1]);
        char ready = 0;
        const bool writing = ::read(started[0], &ready, 1) == 1;
        ::close(started[0]);
        ::usleep(static_cast<useconds_t>((round * 397) % 3000));  // a different moment each round
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(writing && WIFSIGNALED(status))
            << "the writer stopped by itself, status " << status;

        const std::string temporary = "PellmarkSaveData.xml.tmp-" + std::to_string(child);
        if (HasFile(temporary)) {
            ++interrupted;
            std::filesystem::remove(PathOf(temporary));
        }
        SaveData read;
        ASSERT_NO_THROW(SaveDataFile::Read(FileText("PellmarkSaveData.xml"), "progress", read))
            << "round " << round;
        EXPECT_TRUE(read == a || read == b) << "round " << round;
    }
    EXPECT_EQ(interrupted, kInterruptedRounds)
        << "only " << interrupted << " of " << round << " kills landed in the middle of a write";
}

TEST_F(CrashSafeWrite, OnlyTheWritersOwnStaleTemporariesAreRemoved) {
    const std::string ours = std::to_string(::getpid());
    const std::vector<std::string> stale = {"PellmarkSaveData.xml.tmp-123",
                                            "blocksPosInWorld0.xml.tmp-9",
                                            "blocksPosInWorld12.xml.tmp-4000000"};
    std::vector<std::string> expected;
    const std::vector<std::string> kept = {
        "PellmarkSaveData.xml",
        "PellmarkSaveData.xml.tmp-" + ours,  // this process's next write replaces it
        "PellmarkSaveData.xml.tmp-12ab",
        "PellmarkSaveData.xml.tmp-",
        "notes.txt.tmp-77",
        "blocksPosInWorldX.xml.tmp-5",
        "PellmarkSaveData.xml.damaged-20261101-142233",
        ".tmp-5",
    };
    for (const auto& names : {stale, kept}) {
        for (const std::string& name : names) {
            PutFile(name, "x");
        }
    }
    std::filesystem::create_directory(PathOf("blocksPosInWorld1.xml.tmp-8"));
    // Links go as links, dangling or not; what they point to stays.
    const std::filesystem::path outside =
        std::filesystem::path(fake.dataDir.Str()).parent_path() / ("outside-" + ours + ".txt");
    PutFile("target.txt", "kept");
    for (const auto& [name, target] : std::vector<std::pair<std::string, std::string>>{
             {"PellmarkSaveData.xml.tmp-55", "target.txt"},
             {"blocksPosInWorld3.xml.tmp-77", outside.string()}}) {
        std::filesystem::create_symlink(target, PathOf(name));
        expected.push_back(PathOf(name));
    }

    std::vector<std::string> removed =
        files::RemoveStaleTemporaries(fake.dataDir.Str(), XML_Manager::IsSaveFileName);
    std::sort(removed.begin(), removed.end());
    for (const std::string& name : stale) {
        expected.push_back(PathOf(name));
    }
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(removed, expected);
    std::vector<std::string> left = kept;
    left.push_back("blocksPosInWorld1.xml.tmp-8");
    left.push_back("target.txt");
    std::sort(left.begin(), left.end());
    EXPECT_EQ(FileNames(), left);
    EXPECT_EQ(FileText("target.txt"), "kept");
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(outside)));
}

}  // namespace
}  // namespace pellmark
