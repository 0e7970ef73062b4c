// ShippedGameTest: the game as it ships, with the generated assets, played from scripts across
// launches: the first-run save, the song sequence and its position across a scene switch, the
// way from the splash through the menu into a level, and level 0 solved by a script that reads
// where pieces and cells are from `state`.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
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

// The progress file's text with the state of level `index` replaced.
std::string WithLevelState(std::string saved, int index, const std::string& state) {
    size_t at = saved.find("<levels>");
    for (int i = 0; i <= index; ++i) {
        at = saved.find("<level>", at + 1);
    }
    const size_t from = saved.find("<state>", at) + 7;
    saved.replace(from, saved.find("</state>", from) - from, state);
    return saved;
}

// A driven run: each command's `state` line is read before the next command is chosen, as a
// player's script would.
class DrivenGame {
public:
    explicit DrivenGame(const std::string& dataDir, const std::vector<std::string>& extra = {})
        : m_game(Arguments(dataDir, extra)) {}
    ~DrivenGame() {
        m_game.Send("quit\n");
        EXPECT_EQ(m_game.Wait(), 0) << m_game.Errors();
    }

    // Runs the commands, then returns the state.
    json After(const std::string& commands) {
        m_game.Send(commands + "\nstate\n");
        const auto line = m_game.ReadLine();
        if (!line) {
            ADD_FAILURE() << "no state line: " << m_game.Errors();
            return json::object();
        }
        json state = json::parse(*line);
        for (const auto& sound : state["sounds"]) {
            heard.push_back(sound.get<std::string>());
        }
        NoteAds(state);
        return state;
    }
    // A tap in the middle of the clickable of that name.
    json Tap(const json& state, const std::string& name) {
        const auto c = Clickable(state, name);
        if (!c) {
            ADD_FAILURE() << "no clickable \"" << name << "\" in " << state.dump();
            return state;
        }
        const double x = (*c)["x"].get<double>() + (*c)["w"].get<double>() / 2;
        const double y = (*c)["y"].get<double>() + (*c)["h"].get<double>() / 2;
        return After("down " + std::to_string(x) + " " + std::to_string(y) + "\nup");
    }
    // Frames, eight at a time, until nothing glides, turns or scrolls.
    json StateWhenStill() {
        json state = After("");
        for (int i = 0; i < 300; ++i) {
            bool moving = state["tray"]["moving"];
            for (const auto& piece : state["pieces"]) {
                moving = moving || piece["gliding"] || piece["turning"];
            }
            if (!moving) {
                break;
            }
            state = After("frame 8");
        }
        return state;
    }
    // A press at `from`, a finger moving 20 pixels a frame to `to`, and the release there.
    void Drag(double fx, double fy, double tx, double ty) { After(DragCommands(fx, fy, tx, ty)); }

    // Every sound effect the state lines reported, in order.
    std::vector<std::string> heard;
    // Whether any state line showed the banner, or the full-screen ad up.
    bool sawBanner = false;
    bool sawFullScreenAd = false;

private:
    // An ad is on the screen only once it has loaded; the full-screen ad's buttons only while
    // it is up.
    void NoteAds(const json& state) {
        const json& banner = state["ads"]["banner"];
        const json& fullScreen = state["ads"]["interstitial"];
        for (const json* ad : {&banner, &fullScreen}) {
            if (!ad->is_null() && (*ad)["shown"] == true && (*ad)["loaded"] != true) {
                ADD_FAILURE() << "an ad shown before it loaded: " << state["ads"];
            }
        }
        const bool fullScreenUp = !fullScreen.is_null() && fullScreen["shown"] == true;
        if (Clickable(state, "close-ad").has_value() != fullScreenUp) {
            ADD_FAILURE() << "the ad's buttons and the ad disagree: " << state.dump();
        }
        sawBanner = sawBanner || (!banner.is_null() && banner["shown"] == true);
        sawFullScreenAd = sawFullScreenAd || fullScreenUp;
    }

    static std::vector<std::string> Arguments(const std::string& dataDir,
                                              const std::vector<std::string>& extra) {
        std::vector<std::string> args{"--headless", "--assets", PELLMARK_ASSETS_DIR,
                                      "--data-dir", dataDir,    "--seed",
                                      "3",          "--script", "-"};
        args.insert(args.end(), extra.begin(), extra.end());
        return args;
    }

    GameProcess m_game;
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

TEST_F(ShippedGameTest, FromTheSplashThroughTheMenuIntoTheChosenLevel) {
    // A player who has solved the first two levels and may play the third.
    Launch("frame\n", "MenuScene");
    std::string saved = ReadWholeFile(data / "PellmarkSaveData.xml");
    for (const auto& [index, state] : {std::pair{0, "RESOLVED"}, {1, "RESOLVED"}, {2, "OPEN"}}) {
        saved = WithLevelState(saved, index, state);
    }
    WriteWholeFile(data / "PellmarkSaveData.xml", saved);

    DrivenGame game(data.Str());
    json state = game.After("frame");
    EXPECT_EQ(state["window"], "SplashScreen");
    state = game.After("dt 100\nframe 16");
    ASSERT_EQ(state["window"], "MainMenu");
    state = game.Tap(state, "play");
    ASSERT_EQ(state["window"], "Levels");
    EXPECT_EQ(state["levels"]["carousel"], 0);
    EXPECT_EQ(state["levels"]["buttons"][1]["state"], "RESOLVED");
    EXPECT_EQ(state["levels"]["buttons"][2]["state"], "OPEN");

    // A flick to the left brings the next picture, a tap on a button the picture of its level.
    state = game.After(
        "down 400 300\nmove 350 300\nmove 300 300\nmove 250 300\nmove 200 300\n"
        "move 150 300\nup\nframe 40");
    EXPECT_EQ(state["levels"]["carousel"], 1);
    EXPECT_EQ(state["levels"]["buttons"][1]["enlarged"], true);
    game.Tap(state, "level-2");
    state = game.After("frame 40");
    EXPECT_EQ(state["levels"]["carousel"], 2);
    EXPECT_EQ(state["levels"]["buttons"][2]["enlarged"], true);
    ASSERT_EQ(state["levels"]["moving"], false);
    state = game.Tap(state, "picture");
    EXPECT_EQ(state["scene"], "GameScene");
    EXPECT_EQ(state["level"], 2);
    EXPECT_EQ(state["resolved"], false);
}

// A tray piece wholly on screen and clear of the solution picture, which takes presses on it.
std::optional<json> TrayPieceInSight(const json& state) {
    const auto preview = Clickable(state, "preview");
    const double leftEdge =
        preview ? (*preview)["x"].get<double>() + (*preview)["w"].get<double>() : 0.0;
    for (const auto& piece : state["pieces"]) {
        const auto rect = Clickable(state, "piece-" + piece["id"].dump());
        if (piece["slot"].is_null() || !rect) {
            continue;
        }
        const double x = (*rect)["x"], w = (*rect)["w"];
        if (leftEdge <= x && x + w <= 480) {
            return piece;
        }
    }
    return std::nullopt;
}

// A piece on the board that is still turned.
std::optional<json> TurnedBoardPiece(const json& state) {
    for (const auto& piece : state["pieces"]) {
        if (!piece["cell"].is_null() && piece["rotation"] != "ROT_0") {
            return piece;
        }
    }
    return std::nullopt;
}

bool Inside(const json& rect, double x, double y) {
    return rect["x"].get<double>() <= x && x <= rect["x"].get<double>() + rect["w"].get<double>() &&
           rect["y"].get<double>() <= y && y <= rect["y"].get<double>() + rect["h"].get<double>();
}

// A point of a piece's rectangle that no rotate button covers: the buttons of the selected piece
// stand over its neighbours' cells and take the press first.
std::pair<double, double> FreeSpot(const json& state, const json& rect) {
    const auto right = Clickable(state, "rotate-right");
    const auto left = Clickable(state, "rotate-left");
    for (const auto& [fx, fy] :
         {std::pair{0.5, 0.5}, {0.5, 0.15}, {0.5, 0.85}, {0.15, 0.5}, {0.85, 0.5}}) {
        const double x = rect["x"].get<double>() + rect["w"].get<double>() * fx;
        const double y = rect["y"].get<double>() + rect["h"].get<double>() * fy;
        if (!(right && Inside(*right, x, y)) && !(left && Inside(*left, x, y))) {
            return {x, y};
        }
    }
    return {rect["x"].get<double>() + rect["w"].get<double>() / 2,
            rect["y"].get<double>() + rect["h"].get<double>() / 2};
}

// Plays the level on screen to its end by touches alone, from what the state lines say: closes
// a full-screen ad and the hint, drags tray pieces into their cells, scrolls the tray for pieces
// out of sight, and taps turned pieces upright.
json SolveLevel(DrivenGame& game) {
    json state = game.StateWhenStill();
    for (int step = 0; step < 600 && !state["resolved"]; ++step) {
        if (Clickable(state, "close-ad")) {
            game.Tap(state, "close-ad");
        } else if (state["hint"]["shown"]) {
            game.Tap(state, "hint");
        } else if (const auto piece = TrayPieceInSight(state)) {
            const double cell = state["board"]["cell"];
            const json rect = *Clickable(state, "piece-" + (*piece)["id"].dump());
            game.Drag(rect["x"].get<double>() + rect["w"].get<double>() / 2,
                      rect["y"].get<double>() + rect["h"].get<double>() / 2,
                      state["board"]["x"].get<double>() +
                          ((*piece)["correct"][0].get<double>() + 0.5) * cell,
                      state["board"]["y"].get<double>() +
                          ((*piece)["correct"][1].get<double>() + 0.5) * cell);
        } else if (const auto turned = TurnedBoardPiece(state)) {
            const auto [x, y] =
                FreeSpot(state, *Clickable(state, "piece-" + (*turned)["id"].dump()));
            game.After("down " + std::to_string(x) + " " + std::to_string(y) + "\nup");
        } else {
            // Brings more of the row into sight: a flick below the slots, in the tray's band.
            const double y =
                state["tray"]["y"].get<double>() + state["tray"]["h"].get<double>() - 6;
            game.Drag(470, y, 330, y);
        }
        state = game.StateWhenStill();
    }
    return state;
}

TEST_F(ShippedGameTest, AScriptSolvesLevelZeroFromWhatStateSays) {
    DrivenGame game(data.Str(), {"--screen", "480x800", "--scene", "GameScene", "--level", "0"});
    ASSERT_TRUE(game.After("")["hint"]["shown"]);
    json state = SolveLevel(game);
    EXPECT_TRUE(state["resolved"]);
    EXPECT_EQ(state["progress"]["levels"][0], "RESOLVED");
    EXPECT_EQ(state["progress"]["levels"][1], "OPEN");
    EXPECT_EQ(std::count(game.heard.begin(), game.heard.end(), "LEVEL_RESOLVED"), 1);
    const std::string saved = ReadWholeFile(data / "PellmarkSaveData.xml");
    EXPECT_NE(saved.find("RESOLVED"), std::string::npos);
}

// A directory where the progress file should be makes every write of it fail, as full storage
// would: the level end goes on all the same, and the solved level reaches the file once writes
// get through again, at the next level's start.
TEST_F(ShippedGameTest, ASolvedLevelThatCannotBeSavedEndsAsUsualAndIsSavedLater) {
    std::filesystem::create_directory(data / "PellmarkSaveData.xml");
    DrivenGame game(data.Str(), {"--screen", "480x800", "--scene", "GameScene", "--level", "0"});
    json state = SolveLevel(game);
    ASSERT_TRUE(state["resolved"]);
    EXPECT_EQ(std::count(game.heard.begin(), game.heard.end(), "LEVEL_RESOLVED"), 1);
    state = game.After("frame 90");
    ASSERT_EQ(state["panel"]["name"], "next-level");
    EXPECT_EQ(state["progress"]["levels"][0], "RESOLVED");
    EXPECT_EQ(state["progress"]["unsaved"], true);

    std::filesystem::remove(data / "PellmarkSaveData.xml");
    state = game.Tap(state, "next-level");
    EXPECT_EQ(state["level"], 1);
    EXPECT_EQ(state["progress"]["unsaved"], false);
    const std::string saved = ReadWholeFile(data / "PellmarkSaveData.xml");
    EXPECT_NE(saved.find("<level><id>0</id><state>RESOLVED</state></level>"), std::string::npos)
        << saved;
}

// The whole game in each mode of the offline ads: the game does not depend on them.
struct AdsCase {
    std::string mode;
    // Whether the banner, the full-screen ad must come, or must not; null where either is fine.
    std::optional<bool> banner, fullScreenAd;
};

void PrintTo(const AdsCase& c, std::ostream* out) {
    *out << "--ads " << c.mode;
}

class WholeGameTest : public ShippedGameTest, public ::testing::WithParamInterface<AdsCase> {};

// Every playable level of the catalogue in a row, through the rating requests and the
// full-screen ads between levels, to the finish panel after the last one, every level saved.
TEST_P(WholeGameTest, TheWholeGamePlaysThroughToTheFinishPanel) {
    const AdsCase& ads = GetParam();
    DrivenGame game(data.Str(), {"--screen", "480x800", "--scene", "GameScene", "--level", "0",
                                 "--ads", ads.mode});
    constexpr int kPlayable = 18;  // the last two levels stay locked
    for (int level = 0; level < kPlayable; ++level) {
        SCOPED_TRACE(level);
        json state = SolveLevel(game);
        ASSERT_TRUE(state["resolved"]);
        ASSERT_EQ(state["level"], level);
        state = game.After("frame 90");
        if (Clickable(state, "later")) {
            EXPECT_EQ((level + 1) % 3, 0) << "the rating request comes after every third level";
            game.Tap(state, "later");
            state = game.After("frame 90");
        }
        if (level == kPlayable - 1) {
            EXPECT_EQ(state["panel"]["name"], "finish");
            EXPECT_FALSE(Clickable(state, "next-level"));
            break;
        }
        ASSERT_EQ(state["panel"]["name"], "next-level");
        game.Tap(state, "next-level");
    }
    json state = game.After("");
    for (int level = 0; level < kPlayable; ++level) {
        EXPECT_EQ(state["progress"]["levels"][static_cast<size_t>(level)], "RESOLVED") << level;
    }
    const std::string saved = ReadWholeFile(data / "PellmarkSaveData.xml");
    size_t resolved = 0;
    for (size_t at = 0; (at = saved.find("<state>RESOLVED</state>", at)) != std::string::npos;
         ++at) {
        ++resolved;
    }
    EXPECT_EQ(resolved, static_cast<size_t>(kPlayable)) << saved;
    if (ads.banner) {
        EXPECT_EQ(game.sawBanner, *ads.banner);
    }
    if (ads.fullScreenAd) {
        EXPECT_EQ(game.sawFullScreenAd, *ads.fullScreenAd);
    }
    state = game.Tap(state, "back");
    EXPECT_EQ(state["scene"], "MenuScene");
    EXPECT_EQ(state["window"], "Levels");
}

// A slow banner comes within the first level; whether a slow full-screen ad is in time depends
// on how long its level takes.
INSTANTIATE_TEST_SUITE_P(AdsModes, WholeGameTest,
                         ::testing::Values(AdsCase{"ok", true, true},
                                           AdsCase{"slow", true, std::nullopt},
                                           AdsCase{"fail", false, false},
                                           AdsCase{"off", false, false}),
                         [](const auto& instance) { return instance.param.mode; });

}  // namespace
}  // namespace pellmark::sdl::test
