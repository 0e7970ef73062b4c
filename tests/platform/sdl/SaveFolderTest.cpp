// SaveFolderTest: the game's binary and its save folder: a half-done board is saved however a
// run ends, a second copy of the game on the same folder is refused, and the temporaries of a
// run that died while saving are cleared away at the next start.
#include <gtest/gtest.h>
#include <signal.h>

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

std::vector<std::string> PipedArgs(const std::string& dataDir, const std::string& scene) {
    return {"--headless", "--assets", PELLMARK_ASSETS_DIR, "--data-dir", dataDir,    "--seed", "3",
            "--scene",    scene,      "--level",           "0",          "--script", "-"};
}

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
    StateAfter(game, "dt 100\nframe 10\ndown 240 200\nup\ndt 16\nframe 60");
    json state = StateAfter(game, "");
    const auto preview = Clickable(state, "preview");
    const double leftEdge =
        preview ? (*preview)["x"].get<double>() + (*preview)["w"].get<double>() : 0.0;
    for (const auto& piece : state["pieces"]) {
        const auto rect = Clickable(state, "piece-" + piece["id"].dump());
        if (piece["slot"].is_null() || !rect || (*rect)["x"].get<double>() < leftEdge ||
            (*rect)["x"].get<double>() + (*rect)["w"].get<double>() > 480) {
            continue;
        }
        const double fx = (*rect)["x"].get<double>() + (*rect)["w"].get<double>() / 2;
        const double fy = (*rect)["y"].get<double>() + (*rect)["h"].get<double>() / 2;
        const double cell = state["board"]["cell"];
        const double tx =
            state["board"]["x"].get<double>() + (piece["correct"][0].get<double>() + 0.5) * cell;
        const double ty =
            state["board"]["y"].get<double>() + (piece["correct"][1].get<double>() + 0.5) * cell;
        return StateAfter(game, DragCommands(fx, fy, tx, ty) + "\nframe 60");
    }
    ADD_FAILURE() << "no tray piece in sight: " << state.dump();
    return state;
}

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
    const char* lastLine;
    int status;
};

class HalfDoneBoardTest : public ::testing::TestWithParam<RunEnd> {};

TEST_P(HalfDoneBoardTest, IsSavedHoweverTheRunEnds) {
    const RunEnd& end = GetParam();
    TempDir data;
    GameProcess game(PipedArgs(data.Str(), "GameScene"));
    ASSERT_TRUE(SomePieceOnTheBoard(PlaceAPiece(game))) << game.Errors();
    ASSERT_FALSE(std::filesystem::exists(data / "blocksPosInWorld0.xml"));

    if (end.signal != 0) {
        game.Signal(end.signal);
    } else {
        game.Send(end.lastLine);
        game.CloseInput();
    }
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
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        contents[entry.path().filename().string()] = ReadWholeFile(entry.path());
    }
    return contents;
}

TEST(SaveFolderTest, ASecondCopyOnTheSameFolderIsRefusedAndWritesNothing) {
    TempDir data, work;
    WriteWholeFile(work / "script.txt", "frame 30\nstate\n");
    const std::vector<std::string> second = {
        "--headless", "--assets", PELLMARK_ASSETS_DIR,           "--data-dir",
        data.Str(),   "--script", (work / "script.txt").string()};
    {
        GameProcess first(PipedArgs(data.Str(), "MenuScene"));
        ASSERT_FALSE(StateAfter(first, "frame").empty());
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
    WriteWholeFile(data / "PellmarkSaveData.xml.tmp-99999", "<dfficultLevels>");
    WriteWholeFile(data / "blocksPosInWorld0.xml.tmp-4242", "<data>");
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

}  // namespace
}  // namespace pellmark::sdl::test
