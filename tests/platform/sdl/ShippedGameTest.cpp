// ShippedGameTest: the game as it ships, with the generated assets, played from scripts across
// launches: the first-run save, the song sequence and its position across a scene switch.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/sdl/SdlTestSupport.h"
#include "support/TempDir.h"

namespace pellmark::sdl::test {
namespace {

using nlohmann::json;
using pellmark::test::ReadWholeFile;
using pellmark::test::TempDir;
using pellmark::test::WriteWholeFile;

class ShippedGameTest : public ::testing::Test {
protected:
    // One headless launch; returns its state lines.
    std::vector<json> Launch(const std::string& script, const std::string& scene = "GameScene") {
        WriteWholeFile(work / "script.txt", script);
        const auto run =
            RunGame({"--headless", "--assets", PELLMARK_ASSETS_DIR, "--data-dir", data.Str(),
                     "--seed", "3", "--scene", scene, "--script", (work / "script.txt").string()});
        EXPECT_EQ(run.status, 0) << run.errors;
        std::vector<json> states;
        for (const auto& line : run.lines) {
            states.push_back(json::parse(line));
        }
        return states;
    }

    TempDir data, work;
};

TEST_F(ShippedGameTest, FirstRunSavesProgressAndEachLaunchPlaysTheNextSong) {
    auto states = Launch("frame\nstate\n");
    ASSERT_EQ(states.size(), 1u);
    const json& progress = states[0]["progress"];
    ASSERT_EQ(progress["levels"].size(), 20u);
    EXPECT_EQ(progress["levels"][0], "OPEN");
    EXPECT_EQ(progress["levels"][1], "LOCKED");
    EXPECT_EQ(progress["sound"], true);
    EXPECT_EQ(progress["music"], true);
    // A first launch plays the list's second song, and the file says so.
    EXPECT_EQ(states[0]["song"]["index"], 1);
    EXPECT_EQ(states[0]["song"]["playing"], true);
    const std::string saved = ReadWholeFile(data / "PellmarkSaveData.xml");
    EXPECT_NE(saved.find("<lastSongIndex>1</lastSongIndex>"), std::string::npos) << saved;

    states = Launch("frame\nstate\n", "MenuScene");
    EXPECT_EQ(states.at(0)["song"]["index"], 2);
    EXPECT_EQ(states.at(0)["progress"]["lastSongIndex"], 2);
}

TEST_F(ShippedGameTest, BackKeyLeavesForTheMenuAndTheSongGoesOnWhereItWas) {
    // Level 0 opens with its hint, which the first press closes; the back key would close it
    // instead of leaving.
    const auto states = Launch(
        "dt 100\nframe 48\ndown 240 200\nup\nstate\nback down\nback up\nframe 10\nstate\n");
    ASSERT_EQ(states.size(), 2u);
    EXPECT_EQ(states[0]["scene"], "GameScene");
    EXPECT_EQ(states[1]["scene"], "MenuScene");
    const json& before = states[0]["song"];
    const json& after = states[1]["song"];
    EXPECT_EQ(after["index"], before["index"]);
    EXPECT_EQ(after["playing"], true);
    EXPECT_NEAR(after["position"].get<double>(), before["position"].get<double>() + 1.2, 0.25);
}

}  // namespace
}  // namespace pellmark::sdl::test
