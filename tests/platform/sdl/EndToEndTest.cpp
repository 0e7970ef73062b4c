// EndToEndTest: the game's binary run headless from scripts, and windowed without a display.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/sdl/SdlTestSupport.h"
#include "support/TempDir.h"

namespace pellmark::sdl::test {
namespace {

using pellmark::test::TempDir;
using pellmark::test::WriteWholeFile;

class EndToEndTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A couple of pictures, so the run has assets of its own.
        SavePng(*SolidSurface(8, 8, {200, 0, 0, 255}), assets / "gameBackground.png");
        SavePng(*SolidSurface(4, 4, {0, 200, 0, 255}), assets / "btn.png");
        // The game scene builds its level from the catalogue: one level of a single piece.
        std::filesystem::create_directories(assets / "xml");
        WriteWholeFile(assets / "xml" / "levels.xml",
                       "<catalogue><difficultLevel id=\"0\"><levels><level id=\"0\" "
                       "boardSize=\"1\" withRotation=\"false\" withTimer=\"false\" "
                       "prompt=\"\" author=\"A\" paintingName=\"P\" stayLocked=\"false\" />"
                       "</levels></difficultLevel></catalogue>");
    }
    std::vector<std::string> Args(std::vector<std::string> more) const {
        std::vector<std::string> args = {
            "--assets", assets.Str(), "--data-dir", (data / "saves").string(), "--seed", "7"};
        args.insert(args.end(), more.begin(), more.end());
        return args;
    }
    std::string Script(const std::string& text) const {
        WriteWholeFile(work / "script.txt", text);
        return (work / "script.txt").string();
    }

    TempDir assets, data, work;
};

TEST_F(EndToEndTest, ScriptedRunPrintsStateLinesAndWritesScreenshots) {
    const std::string shot = (work / "after two frames.png").string();
    const auto run = RunGame(Args(
        {"--headless", "--scene", "GameScene", "--screen", "240x400", "--script",
         Script("# a comment\n\nstate\nframe 2\nshot " + shot + "\ndown 10 20\nup\nstate\n")}));

    ASSERT_EQ(run.status, 0) << run.errors;
    ASSERT_EQ(run.lines.size(), 2u) << run.errors;
    const auto first = nlohmann::json::parse(run.lines[0]);
    const auto second = nlohmann::json::parse(run.lines[1]);
    EXPECT_EQ(first["frame"], 0);
    EXPECT_EQ(first["scene"], "GameScene");
    EXPECT_EQ(second["frame"], 4);
    EXPECT_EQ(second["urls"], nlohmann::json::array());
    SdlPtr<SDL_Surface> png(IMG_Load(shot.c_str()));
    ASSERT_NE(png, nullptr) << IMG_GetError();
    EXPECT_EQ(png->w, 240);
    EXPECT_EQ(png->h, 400);
    EXPECT_TRUE(std::filesystem::is_directory(data / "saves"));
}

TEST_F(EndToEndTest, MalformedLineEndsTheRunWithStatus2NamingTheLine) {
    const auto run =
        RunGame(Args({"--headless", "--script", Script("state\nframe 1\nfly away\nstate\n")}));

    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.lines.size(), 1u);  // the state before the bad line, and none after
    EXPECT_NE(run.errors.find("line 3"), std::string::npos) << run.errors;
    EXPECT_NE(run.errors.find("fly away"), std::string::npos) << run.errors;
}

TEST_F(EndToEndTest, BadCommandLinesExitWithStatus2AndTheUsage) {
    const std::vector<std::vector<std::string>> cases = {
        {"--headless"},
        {"--bogus"},
        {"--screen", "wide"},
        {"--headless", "--script", (work / "missing.txt").string()},
    };
    for (const auto& args : cases) {
        const auto run = RunGame(Args(args));
        EXPECT_EQ(run.status, 2) << args[0] << ": " << run.errors;
        EXPECT_TRUE(run.lines.empty());
        EXPECT_FALSE(run.errors.empty());
    }
}

TEST_F(EndToEndTest, PipedScriptAnswersEachStateBeforeTheNextCommand) {
    GameProcess game(Args({"--headless", "--script", "-"}));
    game.Send("state\n");
    const auto first = game.ReadLine();
    ASSERT_TRUE(first) << game.Errors();
    EXPECT_EQ(nlohmann::json::parse(*first)["frame"], 0);

    game.Send("dt 100\nframe 3\nstate\n");
    const auto second = game.ReadLine();
    ASSERT_TRUE(second) << game.Errors();
    EXPECT_EQ(nlohmann::json::parse(*second)["frame"], 3);
    EXPECT_EQ(nlohmann::json::parse(*second)["scene"], "MenuScene");

    game.Send("quit\n");
    EXPECT_EQ(game.ReadLine(), std::nullopt);
    EXPECT_EQ(game.Wait(), 0);
}

TEST_F(EndToEndTest, StartUpFailuresExitWithStatus1AndSayWhatIsWrong) {
    struct Case {
        std::vector<std::string> args;
        std::string named;
    };
    const std::string missing = (work / "nowhere").string();
    const Case cases[] = {
        {{"--assets", missing, "--headless", "--script", Script("state\n")}, missing},
        {Args({"--log", missing + "/run.log", "--headless", "--script", Script("state\n")}),
         missing + "/run.log"},
    };
    for (const auto& c : cases) {
        const auto run = RunGame(c.args);
        EXPECT_EQ(run.status, 1) << run.errors;
        EXPECT_TRUE(run.lines.empty());
        EXPECT_NE(run.errors.find(c.named), std::string::npos) << run.errors;
    }
}

TEST_F(EndToEndTest, WithoutAssetsOptionTheGeneratedAssetsAreUsedOrMissedClearly) {
    const auto run = RunGame(
        {"--data-dir", (data / "saves").string(), "--headless", "--script", Script("state\n")});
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
    const auto run = RunGame(Args({}), {{"SDL_VIDEODRIVER", "offscreen"}});

    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.errors.find("display"), std::string::npos) << run.errors;
    EXPECT_NE(run.errors.find("--headless --script"), std::string::npos) << run.errors;
}

}  // namespace
}  // namespace pellmark::sdl::test
