// SaveFolderTest: the game's binary and its save folder: a half-done board is saved however a
// run ends, a second copy of the game on the same folder is refused (also on a folder made anew
// while the first runs), the temporaries of a run that died while saving are cleared away at the
// next start, and links planted in the folder never make the game write outside it.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/types.h>

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>

#include "platform/sdl/SdlTestSupport.h"
#include "support/TempDir.h"

namespace pellmark::sdl::test {
namespace {

using nlohmann::json;
using pellmark::test::ReadWholeFile;
using pellmark::test::TempDir;
using pellmark::test::WriteWholeFile;

// Runs the game binary headless in a child process and checks what it leaves in a save folder made
// for each test. A piped run takes its script from standard input, so a test can send commands,
// read the state line that answers and choose the next commands from it. The other runs play a
// script file to its end and are judged by exit status, output and files. A piped game stays alive
// while its input is open, which lets a second copy meet it on the same folder.
std::vector<std::string> PipedArgs(const std::string& dataDir, const std::string& scene) {
    return {"--headless", "--assets", PELLMARK_ASSETS_DIR, "--data-dir", dataDir,    "--seed", "3",
            "--scene",    scene,      "--level",           "0",          "--script", "-"};
}

// Sends the commands followed by a state request and reads one line, so the commands must print
// nothing themselves: an extra line would answer the next call instead. An empty string only asks
// for the state. ADD_FAILURE marks the test failed without stopping it, so the caller goes on with
// an empty object.
json StateAfter(GameProcess& game, const std::string& commands) {
    game.Send(commands + "\nstate\n");
    const auto line = game.ReadLine();
    if (!line) {
        ADD_FAILURE() << "no state line: " << game.Errors();
        return json::object();
    }
    return json::parse(*line);
}

// Closes level 0's hint and drags a tray piece in sight onto its own cell, a finger step of 20
// pixels a frame; returns the state after it has come to rest.
json PlaceAPiece(GameProcess& game) {
    // The step goes back to 16 after the tap and stays so for the drag below. The state read here
    // is dropped.
    StateAfter(game, "dt 100\nframe 10\ndown 240 200\nup\ndt 16\nframe 60");
    json state = StateAfter(game, "");
    const auto preview = Clickable(state, "preview");
    // Without a preview the limit is 0, which still passes over pieces scrolled off the left edge.
    const double leftEdge =
        preview ? (*preview)["x"].get<double>() + (*preview)["w"].get<double>() : 0.0;
    for (const auto& piece : state["pieces"]) {
        const auto rect = Clickable(state, "piece-" + piece["id"].dump());
        // Takes only a piece that has a tray slot and lies wholly between the preview and x 480. A
        // piece at x 420 with width 70 ends at 490 and is skipped.
        if (piece["slot"].is_null() || !rect || (*rect)["x"].get<double>() < leftEdge ||
            (*rect)["x"].get<double>() + (*rect)["w"].get<double>() > 480) {
            continue;
        }
        const double fx = (*rect)["x"].get<double>() + (*rect)["w"].get<double>() / 2;
        const double fy = (*rect)["y"].get<double>() + (*rect)["h"].get<double>() / 2;
        const double cell = state["board"]["cell"];
        // The half aims at the middle of the cell: with the board at x 40, cells of 50 and column
        // 2, the target is 40 + 2.5 * 50 = 165.
        const double tx =
            state["board"]["x"].get<double>() + (piece["correct"][0].get<double>() + 0.5) * cell;
        const double ty =
            state["board"]["y"].get<double>() + (piece["correct"][1].get<double>() + 0.5) * cell;
        return StateAfter(game, DragCommands(fx, fy, tx, ty) + "\nframe 60");
    }
    ADD_FAILURE() << "no tray piece in sight: " << state.dump();
    return state;
}

// A piece off the board has a null cell. Any cell counts here, not just the correct one.
bool SomePieceOnTheBoard(const json& state) {
    for (const auto& piece : state["pieces"]) {
        if (!piece["cell"].is_null()) {
            return true;
        }
    }
    return false;
}

// The ways a run can end, and the exit status each gives.
struct RunEnd {
    const char* name;
    int signal;  // 0: by the script
    // Sent only when signal is 0. If it is empty too, the closing of the input is what ends the
    // run.
    const char* lastLine;
    // A signal gives 128 plus its number, as shells report it: 143 for SIGTERM, 130 for SIGINT.
    int status;
};

class HalfDoneBoardTest : public ::testing::TestWithParam<RunEnd> {};

TEST_P(HalfDoneBoardTest, IsSavedHoweverTheRunEnds) {
    const RunEnd& end = GetParam();
    TempDir data;
    GameProcess game(PipedArgs(data.Str(), "GameScene"));
    ASSERT_TRUE(SomePieceOnTheBoard(PlaceAPiece(game))) << game.Errors();
    // No board file may exist yet, or the one found below would not prove that the ending wrote
    // it.
    ASSERT_FALSE(std::filesystem::exists(data / "blocksPosInWorld0.xml"));

    if (end.signal != 0) {
        // The input stays open, so it is the signal and not the end of the script that ends the
        // run.
        game.Signal(end.signal);
    } else {
        game.Send(end.lastLine);
        game.CloseInput();
    }
    // The file is looked for only after the process has gone, since it is written on the way out.
    EXPECT_EQ(game.Wait(), end.status) << game.Errors();
    ASSERT_TRUE(std::filesystem::exists(data / "blocksPosInWorld0.xml")) << game.Errors();
    EXPECT_NE(ReadWholeFile(data / "blocksPosInWorld0.xml").find("<isOnBoard>true</isOnBoard>"),
              std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Ends, HalfDoneBoardTest,
                         ::testing::Values(RunEnd{"quit", 0, "quit\n", 0},
                                           RunEnd{"endOfScript", 0, "", 0},
                                           RunEnd{"sigterm", SIGTERM, "", 128 + SIGTERM},
                                           RunEnd{"sigint", SIGINT, "", 128 + SIGINT}),
                         [](const auto& instance) { return std::string(instance.param.name); });

// Every file of the folder with its bytes.
std::map<std::string, std::string> Contents(const std::filesystem::path& folder) {
    std::map<std::string, std::string> contents;
    // Keyed by file name, so comparing two maps shows a file added, removed or rewritten.
    // Subfolders are not walked.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        contents[entry.path().filename().string()] = ReadWholeFile(entry.path());
    }
    return contents;
}

TEST(SaveFolderTest, ASecondCopyOnTheSameFolderIsRefusedAndWritesNothing) {
    TempDir data, work;
    WriteWholeFile(work / "script.txt", "frame 30\nstate\n");
    // Used for both later runs: the same arguments fail beside the first copy and succeed after
    // it, so the first copy must be the cause.
    const std::vector<std::string> second = {
        "--headless", "--assets", PELLMARK_ASSETS_DIR,           "--data-dir",
        data.Str(),   "--script", (work / "script.txt").string()};
    {
        GameProcess first(PipedArgs(data.Str(), "MenuScene"));
        // Waiting for a state makes sure the first copy is up before the second starts; otherwise
        // the two would race.
        ASSERT_FALSE(StateAfter(first, "frame").empty());
        // The first copy now waits for its next command, so a later difference is the second's
        // doing.
        const auto before = Contents(data.Path());
        ASSERT_TRUE(before.contains("PellmarkSaveData.xml"));

        const RunResult run = RunGame(second);
        EXPECT_EQ(run.status, 1);
        EXPECT_TRUE(run.lines.empty());
        EXPECT_NE(run.errors.find("already running"), std::string::npos) << run.errors;
        EXPECT_NE(run.errors.find(data.Str()), std::string::npos) << run.errors;
        EXPECT_EQ(Contents(data.Path()), before);

        first.Send("quit\n");
        EXPECT_EQ(first.Wait(), 0) << first.Errors();
    }
    const RunResult run = RunGame(second);
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.lines.size(), 1u);
}

TEST(SaveFolderTest, TemporariesOfARunThatDiedWhileSavingGoAtTheNextStart) {
    TempDir data, work;
    // A save file's name, then .tmp- and a number, with the XML cut short as by a run that died.
    WriteWholeFile(data / "PellmarkSaveData.xml.tmp-99999", "<dfficultLevels>");
    WriteWholeFile(data / "blocksPosInWorld0.xml.tmp-4242", "<data>");
    // Shares the ending but not a save file's name, so clearing by the ending alone would wrongly
    // take it.
    WriteWholeFile(data / "holiday.jpg.tmp-12", "not the game's");
    WriteWholeFile(work / "script.txt", "frame\n");
    const RunResult run =
        RunGame({"--headless", "--assets", PELLMARK_ASSETS_DIR, "--data-dir", data.Str(), "--log",
                 (work / "log.txt").string(), "--script", (work / "script.txt").string()});
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_FALSE(std::filesystem::exists(data / "PellmarkSaveData.xml.tmp-99999"));
    EXPECT_FALSE(std::filesystem::exists(data / "blocksPosInWorld0.xml.tmp-4242"));
    EXPECT_TRUE(std::filesystem::exists(data / "holiday.jpg.tmp-12"));
    const std::string log = ReadWholeFile(work / "log.txt");
    EXPECT_NE(log.find((data / "PellmarkSaveData.xml.tmp-99999").string()), std::string::npos)
        << log;
}

// The test's folders: the save folder "save" and, beside it, the player's own file that planted
// links point at.
struct PlantedFolder {
    TempDir root;
    std::filesystem::path save = root / "save";
    std::filesystem::path victim = root / "victim.txt";
    std::filesystem::path log = root / "log.txt";
    static constexpr const char* kVictimText = "the player's own notes\n";

    PlantedFolder() { std::filesystem::create_directory(save); }
    void PlantVictim() const { WriteWholeFile(victim, kVictimText); }
    void Link(const std::string& name) const {
        std::filesystem::create_symlink("../victim.txt", save / name);
    }
    std::vector<std::string> Args(const std::string& scene) const {
        std::vector<std::string> args = PipedArgs(save.string(), scene);
        args.insert(args.end() - 2, {"--log", log.string()});
        return args;
    }
    // The victim is as it was: there with its own text, or still not there.
    void ExpectVictimUntouched(bool planted) const {
        if (planted) {
            EXPECT_FALSE(std::filesystem::is_symlink(victim));
            EXPECT_EQ(ReadWholeFile(victim), kVictimText);
        } else {
            EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(victim)));
        }
    }
    std::string Log() const { return ReadWholeFile(log); }
};

// Whether a planted link points at a file that is there, or dangles.
class PlantedLinkTest : public ::testing::TestWithParam<bool> {};

// Past the splash, then a press on the main menu's music switch, which writes the progress file.
json ToggleMusic(GameProcess& game) {
    const json state = StateAfter(game, "dt 16\nframe 150");
    const auto music = Clickable(state, "music");
    if (!music) {
        ADD_FAILURE() << "no music switch: " << state.dump();
        return state;
    }
    const double x = (*music)["x"].get<double>() + (*music)["w"].get<double>() / 2;
    const double y = (*music)["y"].get<double>() + (*music)["h"].get<double>() / 2;
    return StateAfter(
        game, "down " + std::to_string(x) + " " + std::to_string(y) + "\nframe\nup\nframe 5");
}

TEST_P(PlantedLinkTest, ALinkAtTheTemporarysNameMakesNoWriteOutsideTheFolder) {
    const bool victimThere = GetParam();
    PlantedFolder folder;
    if (victimThere) {
        folder.PlantVictim();
    }
    GameProcess game(folder.Args("MenuScene"));
    ASSERT_FALSE(StateAfter(game, "frame").empty()) << game.Errors();
    // Planted under the name the running game gives its temporaries.
    const std::string tmp = "PellmarkSaveData.xml.tmp-" + std::to_string(game.Pid());
    folder.Link(tmp);
    const json state = ToggleMusic(game);
    EXPECT_FALSE(state["progress"]["music"].get<bool>()) << state.dump();
    EXPECT_FALSE(state["progress"]["unsaved"].get<bool>()) << state.dump();
    game.Send("quit\n");
    EXPECT_EQ(game.Wait(), 0) << game.Errors();

    folder.ExpectVictimUntouched(victimThere);
    const auto saved = folder.save / "PellmarkSaveData.xml";
    EXPECT_FALSE(std::filesystem::is_symlink(saved));
    EXPECT_NE(ReadWholeFile(saved).find("<EnabledMusic>False</EnabledMusic>"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(folder.save / tmp)));
}

TEST_P(PlantedLinkTest, ASaveFileThatIsALinkIsKeptAsideAsADamagedFile) {
    const bool victimThere = GetParam();
    for (const std::string name : {"PellmarkSaveData.xml", "blocksPosInWorld0.xml"}) {
        SCOPED_TRACE(name);
        PlantedFolder folder;
        if (victimThere) {
            folder.PlantVictim();
        }
        folder.Link(name);
        GameProcess game(folder.Args("GameScene"));
        const json state = StateAfter(game, "frame");
        EXPECT_EQ(state["progress"]["levels"][0], "OPEN") << state.dump();
        game.Send("quit\n");
        EXPECT_EQ(game.Wait(), 0) << game.Errors();

        folder.ExpectVictimUntouched(victimThere);
        EXPECT_FALSE(std::filesystem::is_symlink(folder.save / name));
        std::vector<std::string> asideLinks;
        for (const auto& entry : std::filesystem::directory_iterator(folder.save)) {
            const std::string entryName = entry.path().filename().string();
            if (entryName.starts_with(name + ".damaged-") && entry.is_symlink()) {
                asideLinks.push_back(entryName);
            }
        }
        EXPECT_EQ(asideLinks.size(), 1u);
        EXPECT_NE(folder.Log().find("is a symbolic link"), std::string::npos) << folder.Log();
    }
}

TEST_P(PlantedLinkTest, ALinkAtTheLockFilesNameIsReplacedByTheGamesOwnLock) {
    const bool victimThere = GetParam();
    PlantedFolder folder;
    if (victimThere) {
        folder.PlantVictim();
    }
    folder.Link("pellmark.lock");
    {
        GameProcess game(folder.Args("MenuScene"));
        ASSERT_FALSE(StateAfter(game, "frame").empty()) << game.Errors();
        // The lock holds: a second copy is refused.
        const RunResult second = RunGame(PipedArgs(folder.save.string(), "MenuScene"));
        EXPECT_EQ(second.status, 1) << second.errors;
        EXPECT_NE(second.errors.find("already running"), std::string::npos) << second.errors;
        game.Send("quit\n");
        EXPECT_EQ(game.Wait(), 0) << game.Errors();
    }
    folder.ExpectVictimUntouched(victimThere);
    const auto lock = folder.save / "pellmark.lock";
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(lock)));
    EXPECT_NE(folder.Log().find("Removed the symbolic link"), std::string::npos) << folder.Log();
}

INSTANTIATE_TEST_SUITE_P(Targets, PlantedLinkTest, ::testing::Values(true, false),
                         [](const auto& instance) {
                             return instance.param ? "toAFile" : "dangling";
                         });

// The back key held on level 0 with a piece on the board: the level is left for the menu, and
// its half-done board is saved then.
json LeaveTheLevel(GameProcess& game) {
    return StateAfter(game, "back down\nback up\nframe 10");
}

void MakeAnew(const std::filesystem::path& folder) {
    std::filesystem::remove_all(folder);
    std::filesystem::create_directory(folder);
}

TEST(SaveFolderTest, AFolderMadeAnewWhileTheGameRunsIsTakenOverWithItsLock) {
    PlantedFolder folder;
    GameProcess first(folder.Args("GameScene"));
    ASSERT_TRUE(SomePieceOnTheBoard(PlaceAPiece(first))) << first.Errors();
    MakeAnew(folder.save);

    const json state = LeaveTheLevel(first);
    EXPECT_EQ(state["scene"], "MenuScene") << state.dump();
    EXPECT_FALSE(state["progress"]["unsaved"].get<bool>()) << state.dump();
    EXPECT_TRUE(std::filesystem::exists(folder.save / "blocksPosInWorld0.xml"));
    EXPECT_NE(folder.Log().find("was removed or replaced while the game ran; the game now holds"),
              std::string::npos)
        << folder.Log();
    // The first copy holds the new folder now: a second one is refused.
    const RunResult second = RunGame(PipedArgs(folder.save.string(), "MenuScene"));
    EXPECT_EQ(second.status, 1) << second.errors;
    EXPECT_NE(second.errors.find("already running"), std::string::npos) << second.errors;
    first.Send("quit\n");
    EXPECT_EQ(first.Wait(), 0) << first.Errors();
}

TEST(SaveFolderTest, AFolderMadeAnewAndHeldByASecondCopyIsNotWrittenInto) {
    PlantedFolder folder;
    GameProcess first(folder.Args("GameScene"));
    ASSERT_TRUE(SomePieceOnTheBoard(PlaceAPiece(first))) << first.Errors();
    MakeAnew(folder.save);
    // A second copy starts on the new folder while the first still runs: it is the one writer
    // there.
    GameProcess second(PipedArgs(folder.save.string(), "MenuScene"));
    ASSERT_FALSE(StateAfter(second, "frame").empty()) << second.Errors();
    const auto secondsFiles = Contents(folder.save);

    json state = LeaveTheLevel(first);
    EXPECT_EQ(state["scene"], "MenuScene") << state.dump();
    EXPECT_TRUE(state["progress"]["unsaved"].get<bool>()) << state.dump();
    EXPECT_EQ(Contents(folder.save), secondsFiles);
    EXPECT_NE(folder.Log().find("another copy of the game holds the new one"), std::string::npos)
        << folder.Log();

    // Once the second copy has gone, the first takes the folder over and saves what it kept.
    second.Send("quit\n");
    EXPECT_EQ(second.Wait(), 0) << second.Errors();
    first.Send("quit\n");
    EXPECT_EQ(first.Wait(), 0) << first.Errors();
    ASSERT_TRUE(std::filesystem::exists(folder.save / "blocksPosInWorld0.xml")) << folder.Log();
    EXPECT_NE(
        ReadWholeFile(folder.save / "blocksPosInWorld0.xml").find("<isOnBoard>true</isOnBoard>"),
        std::string::npos);
}

}  // namespace
}  // namespace pellmark::sdl::test
