// ShippedGameTest: the game as it ships, with the generated assets, played from scripts across
// launches: the first-run save, the song sequence and its position across a scene switch, and
// level 0 solved by a script that reads where pieces and cells are from `state`.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>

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
    const auto states =
        Launch("dt 100\nframe 48\ndown 240 200\nup\nstate\nback down\nback up\nframe 10\nstate\n");
    ASSERT_EQ(states.size(), 2u);
    EXPECT_EQ(states[0]["scene"], "GameScene");
    EXPECT_EQ(states[1]["scene"], "MenuScene");
    const json& before = states[0]["song"];
    const json& after = states[1]["song"];
    EXPECT_EQ(after["index"], before["index"]);
    EXPECT_EQ(after["playing"], true);
    EXPECT_NEAR(after["position"].get<double>(), before["position"].get<double>() + 1.2, 0.25);
}

// Drives the shipped game through a pipe, one command at a time, reading `state` in between as
// a player's script would.
class PipedGame {
public:
    PipedGame(const std::string& dataDir, const std::string& screen)
        : m_game({"--headless", "--assets", PELLMARK_ASSETS_DIR, "--data-dir", dataDir, "--seed",
                  "11", "--screen", screen, "--scene", "GameScene", "--level", "0", "--script",
                  "-"}) {}
    ~PipedGame() {
        m_game.Send("quit\n");
        m_game.Wait();
    }

    json State() {
        m_game.Send("state\n");
        const auto line = m_game.ReadLine();
        if (!line) {
            throw std::runtime_error("no state line: " + m_game.Errors());
        }
        json state = json::parse(*line);
        for (const auto& sound : state["sounds"]) {
            heard.push_back(sound.get<std::string>());
        }
        return state;
    }
    void Send(const std::string& command) { m_game.Send(command + "\n"); }
    // Frames until nothing glides, turns or scrolls.
    json StateWhenStill() {
        for (int i = 0; i < 300; ++i) {
            json state = State();
            bool moving = state["tray"]["moving"];
            for (const auto& piece : state["pieces"]) {
                moving = moving || piece["gliding"] || piece["turning"];
            }
            if (!moving) {
                return state;
            }
            Send("frame");
        }
        return State();
    }
    // A press at `from`, a finger moving 20 pixels a frame to `to`, and the release there.
    void Drag(double fx, double fy, double tx, double ty) {
        std::ostringstream script;
        script << "down " << fx << " " << fy << "\nframe\n";
        const int steps = std::max(1, static_cast<int>(std::hypot(tx - fx, ty - fy) / 20));
        for (int k = 1; k <= steps; ++k) {
            script << "move " << fx + (tx - fx) * k / steps << " " << fy + (ty - fy) * k / steps
                   << "\n";
        }
        script << "up";
        Send(script.str());
    }

    std::vector<std::string> heard;

private:
    GameProcess m_game;
};

std::optional<json> Clickable(const json& state, const std::string& name) {
    for (const auto& c : state["clickables"]) {
        if (c["name"] == name) {
            return c;
        }
    }
    return std::nullopt;
}

TEST_F(ShippedGameTest, AScriptSolvesLevelZeroFromWhatStateSays) {
    PipedGame game(data.Str(), "480x800");
    json state = game.State();
    ASSERT_TRUE(state["hint"]["shown"]);
    const json hint = *Clickable(state, "hint");
    game.Send("down " + hint["x"].dump() + " " + hint["y"].dump() + "\nup");

    for (int step = 0; step < 80 && !state["resolved"]; ++step) {
        state = game.StateWhenStill();
        const double cell = state["board"]["cell"];
        bool dragged = false;
        for (const auto& piece : state["pieces"]) {
            const auto rect = Clickable(state, "piece-" + piece["id"].dump());
            if (piece["cell"] == piece["correct"] || !rect) {
                continue;
            }
            const double x = (*rect)["x"], w = (*rect)["w"];
            if (x < 0 || x + w > 480) {
                continue;  // out of sight in the tray
            }
            game.Drag(x + w / 2, (*rect)["y"].get<double>() + (*rect)["h"].get<double>() / 2,
                      state["board"]["x"].get<double>() +
                          (piece["correct"][0].get<double>() + 0.5) * cell,
                      state["board"]["y"].get<double>() +
                          (piece["correct"][1].get<double>() + 0.5) * cell);
            dragged = true;
            break;
        }
        if (!dragged && !state["resolved"]) {
            // Brings more of the row into sight: a flick below the slots, in the tray's band.
            const double y =
                state["tray"]["y"].get<double>() + state["tray"]["h"].get<double>() - 6;
            game.Drag(470, y, 330, y);
        }
    }
    state = game.StateWhenStill();
    EXPECT_TRUE(state["resolved"]);
    EXPECT_EQ(state["progress"]["levels"][0], "RESOLVED");
    EXPECT_EQ(state["progress"]["levels"][1], "OPEN");
    EXPECT_EQ(std::count(game.heard.begin(), game.heard.end(), "LEVEL_RESOLVED"), 1);
    const std::string saved = ReadWholeFile(data / "PellmarkSaveData.xml");
    EXPECT_NE(saved.find("RESOLVED"), std::string::npos);
}

}  // namespace
}  // namespace pellmark::sdl::test
