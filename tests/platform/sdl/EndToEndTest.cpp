// EndToEndTest: the game's binary run headless and windowed where a scripted regression cannot
// look: screenshot files, the command line's usage errors, a piped script, damaged catalogues and
// the default assets. Runs that are a script and what its state, status and errors must say are
// data files in tests/scripts/.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "platform/sdl/SdlTestSupport.h"
#include "support/TempDir.h"

namespace pellmark::sdl::test {
namespace {

using pellmark::test::ReadWholeFile;
using pellmark::test::TempDir;
using pellmark::test::WriteWholeFile;

// Every test gets temporary folders of its own, so no run sees another test's assets, saves or
// scripts.
class EndToEndTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A couple of pictures, so the run has assets of its own.
        SavePng(*SolidSurface(8, 8, {200, 0, 0, 255}), assets / "gameBackground.png");
        SavePng(*SolidSurface(4, 4, {0, 200, 0, 255}), assets / "btn.png");
        // The game scene builds its level from the catalogue: one level of a single piece.
        std::filesystem::create_directories(assets / "xml");
        // The smallest catalogue the game accepts here. Tests that need a different one overwrite
        // this file.
        WriteWholeFile(assets / "xml" / "levels.xml",
                       "<catalogue><difficultLevel id=\"0\"><levels><level id=\"0\" "
                       "boardSize=\"1\" withRotation=\"false\" withTimer=\"false\" "
                       "prompt=\"\" author=\"A\" paintingName=\"P\" stayLocked=\"false\" />"
                       "</levels></difficultLevel></catalogue>");
    }
    // The valid common options come first and the test's own follow. With nothing added the run is
    // windowed, because only --headless turns that off.
    std::vector<std::string> Args(std::vector<std::string> more) const {
        std::vector<std::string> args = {
            "--assets", assets.Str(), "--data-dir", (data / "saves").string(), "--seed", "7"};
        args.insert(args.end(), more.begin(), more.end());
        return args;
    }
    // Always writes the same file, so a second call in a test replaces the script of the first.
    std::string Script(const std::string& text) const {
        WriteWholeFile(work / "script.txt", text);
        return (work / "script.txt").string();
    }

    TempDir assets, data, work;
};

// What a state line holds is checked by the scripted regressions (tests/scripts/); this is what
// they cannot see: the screenshot file, and the data folder a run makes.
TEST_F(EndToEndTest, ScriptedRunWritesScreenshotsAtTheScreensSize) {
    // The spaces in the name are deliberate: the shot command must take the rest of its line as
    // one path.
    const std::string shot = (work / "after two frames.png").string();
    const auto run =
        RunGame(Args({"--headless", "--scene", "GameScene", "--screen", "240x400", "--script",
                      Script("# a comment\n\nframe 2\nshot " + shot + "\n")}));

    ASSERT_EQ(run.status, 0) << run.errors;
    SdlPtr<SDL_Surface> png(IMG_Load(shot.c_str()));
    ASSERT_NE(png, nullptr) << IMG_GetError();
    EXPECT_EQ(png->w, 240);
    EXPECT_EQ(png->h, 400);
    // The fixture only names this folder and never creates it, so the run must have done so.
    EXPECT_TRUE(std::filesystem::is_directory(data / "saves"));
}

TEST_F(EndToEndTest, BadCommandLinesExitWithStatus2AndTheUsage) {
    // Args puts working options ahead of each of these, so what is added here is the only cause of
    // the failure.
    const std::vector<std::vector<std::string>> cases = {
        {"--headless"},
        {"--bogus"},
        {"--screen", "wide"},
        {"--headless", "--script", (work / "missing.txt").string()},
        // The catalogue has one level.
        {"--level", "1", "--headless", "--script", Script("state\n")},
    };
    for (const auto& args : cases) {
        const auto run = RunGame(Args(args));
        EXPECT_EQ(run.status, 2) << args[0] << ": " << run.errors;
        // Nothing may reach standard output, not even for the last case, whose script asks for a
        // state line.
        EXPECT_TRUE(run.lines.empty());
        EXPECT_FALSE(run.errors.empty());
    }
}

TEST_F(EndToEndTest, PipedScriptAnswersEachStateBeforeTheNextCommand) {
    // A script named "-" is read from standard input, which lets the test wait for an answer
    // before it sends more.
    GameProcess game(Args({"--headless", "--script", "-"}));
    game.Send("state\n");
    // The pipe is still open and no other command follows, so this line arrives only if the game
    // writes its answer out before waiting for input.
    const auto first = game.ReadLine();
    ASSERT_TRUE(first) << game.Errors();
    EXPECT_EQ(nlohmann::json::parse(*first)["frame"], 0);

    // Setting dt runs no frame, so the count reaches exactly 3.
    game.Send("dt 100\nframe 3\nstate\n");
    const auto second = game.ReadLine();
    ASSERT_TRUE(second) << game.Errors();
    EXPECT_EQ(nlohmann::json::parse(*second)["frame"], 3);
    EXPECT_EQ(nlohmann::json::parse(*second)["scene"], "MenuScene");

    game.Send("quit\n");
    // No value means the output has ended: quit prints nothing further.
    EXPECT_EQ(game.ReadLine(), std::nullopt);
    EXPECT_EQ(game.Wait(), 0);
}

// A catalogue on several lines, so that faults have a line to be found on.
std::string CatalogueWith(const std::string& boardSize) {
    return "<?xml version=\"1.0\"?>\n<catalogue>\n<difficultLevel id=\"0\"><levels>\n"
           "<level id=\"0\" boardSize=\"" +
           boardSize +
           "\" withRotation=\"false\" withTimer=\"false\"\n"
           "  prompt=\"\" author=\"A\" paintingName=\"P\" stayLocked=\"false\" />\n"
           "</levels></difficultLevel>\n</catalogue>\n";
}

TEST_F(EndToEndTest, ACatalogueThatCannotBePlayedStopsTheStartSayingWhatIsWrong) {
    const auto catalogue = assets / "xml" / "levels.xml";
    const std::string good = CatalogueWith("2");
    struct Case {
        std::string name;
        std::function<void()> damage;
        std::vector<std::string> mentions;
    };
    // The text is captured by value because the returned function outlives this call's parameter;
    // the catalogue's path is a local of the test and may be captured by reference.
    const auto write = [&](const std::string& text) {
        return [&catalogue, text] { WriteWholeFile(catalogue, text); };
    };
    const Case cases[] = {
        {"missing", [&] { std::filesystem::remove(catalogue); }, {"is missing"}},
        {"a directory",
         [&] {
             std::filesystem::remove(catalogue);
             std::filesystem::create_directory(catalogue);
         },
         {"is a directory"}},
        {"empty", write(""), {"is empty"}},
        {"truncated", write(good.substr(0, good.size() * 6 / 10)), {"line 5", "not well-formed"}},
        {"garbage", write("\x89PNG\r\n\x1a\n\x01\x02"), {"not well-formed"}},
        {"boardSize three",
         write(CatalogueWith("three")),
         {"line 4", "<level>", "boardSize=\"three\""}},
        {"boardSize 0", write(CatalogueWith("0")), {"line 4", "boardSize=\"0\""}},
        {"boardSize -3", write(CatalogueWith("-3")), {"boardSize=\"-3\""}},
        {"boardSize 32767", write(CatalogueWith("32767")), {"boardSize=\"32767\"", "1 to 9"}},
        {"no world", write("<catalogue>\n<levels/>\n</catalogue>\n"), {"no <difficultLevel>"}},
        {"no level",
         write("<catalogue><difficultLevel id=\"0\"><levels/></difficultLevel></catalogue>"),
         {"has no <level>"}},
    };
    const std::string progress = "<SaveData>kept as it is</SaveData>";
    for (const Case& c : cases) {
        // The case before may have left a directory at this path, and a file could not be written
        // over that.
        std::filesystem::remove_all(catalogue);
        WriteWholeFile(catalogue, good);
        c.damage();
        std::filesystem::remove_all(data / "saves");
        std::filesystem::create_directories(data / "saves");
        WriteWholeFile(data / "saves" / "PellmarkSaveData.xml", progress);
        // Headless and windowed alike; the windowed run would otherwise say it has no display.
        for (const bool headless : {true, false}) {
            SCOPED_TRACE(c.name + (headless ? ", headless" : ", windowed"));
            const auto run = headless ? RunGame(Args({"--headless", "--script", Script("state\n")}))
                                      : RunGame(Args({}), {{"SDL_VIDEODRIVER", "offscreen"}});
            // Status 1, where a wrong command line gives 2.
            EXPECT_EQ(run.status, 1) << run.errors;
            EXPECT_TRUE(run.lines.empty());
            EXPECT_NE(run.errors.find(catalogue.string()), std::string::npos) << run.errors;
            for (const std::string& mention : c.mentions) {
                EXPECT_NE(run.errors.find(mention), std::string::npos) << run.errors;
            }
            EXPECT_EQ(run.errors.find("display"), std::string::npos) << run.errors;
        }
        // Checked after both runs: a start that fails must leave the player's saved progress
        // exactly as it was.
        EXPECT_EQ(ReadWholeFile(data / "saves" / "PellmarkSaveData.xml"), progress) << c.name;
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(data / "saves"),
                                std::filesystem::directory_iterator()),
                  1)
            << c.name << ": nothing else is written";
    }
}

TEST_F(EndToEndTest, CatalogueTextThatIsNotUtf8StillGivesJsonStateLines) {
    // The hint in Latin-1, as a catalogue saved in another encoding carries it.
    WriteWholeFile(
        assets / "xml" / "levels.xml",
        "<catalogue><difficultLevel id=\"0\"><levels><level id=\"0\" boardSize=\"1\" "
        "withRotation=\"false\" withTimer=\"false\" prompt=\"Caf\xe9\" author=\"A\" "
        "paintingName=\"P\" stayLocked=\"false\" /></levels></difficultLevel></catalogue>");
    const auto run =
        RunGame(Args({"--headless", "--scene", "GameScene", "--script", Script("frame\nstate\n")}));

    ASSERT_EQ(run.status, 0) << run.errors;
    ASSERT_EQ(run.lines.size(), 1u);
    const auto state = nlohmann::json::parse(run.lines[0]);
    // The single byte that is not valid UTF-8 becomes one replacement character, which takes three
    // bytes in UTF-8.
    EXPECT_EQ(state["hint"]["text"], "Caf\xef\xbf\xbd");
}

TEST_F(EndToEndTest, WithoutAssetsOptionTheGeneratedAssetsAreUsedOrMissedClearly) {
    // Args is not used here because it would add --assets.
    const auto run = RunGame(
        {"--data-dir", (data / "saves").string(), "--headless", "--script", Script("state\n")});
    // Whether this folder exists depends on the machine, so either outcome is checked: a normal
    // run, or an error that names both ways to get assets.
    if (std::filesystem::is_directory(PELLMARK_ASSETS_DIR)) {
        EXPECT_EQ(run.status, 0) << run.errors;
        EXPECT_EQ(run.lines.size(), 1u);
    } else {
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.errors.find("make run"), std::string::npos) << run.errors;
        EXPECT_NE(run.errors.find("--assets"), std::string::npos) << run.errors;
    }
}

TEST_F(EndToEndTest, WindowedRunWithoutADisplaySaysSoAndHowToRunHeadless) {
    // The fixture's catalogue is valid, so the start gets past that check and the offscreen driver
    // is what stops it.
    const auto run = RunGame(Args({}), {{"SDL_VIDEODRIVER", "offscreen"}});

    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.errors.find("display"), std::string::npos) << run.errors;
    EXPECT_NE(run.errors.find("--headless --script"), std::string::npos) << run.errors;
}

}  // namespace
}  // namespace pellmark::sdl::test
