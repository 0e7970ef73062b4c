// GameSessionBackdropTest: the file the backdrop around the play area is drawn from.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/GameScenes.h"
#include "platform/sdl/GameSession.h"
#include "platform/sdl/SdlTestSupport.h"
#include "support/TempDir.h"

namespace pellmark::sdl {
namespace {

struct BackdropCase {
    const char* name;
    const char* shipped;  // the picture's file under the assets folder, "" for none
    int screenWidth;
    int screenHeight;
    const char* expected;  // the end of BackdropFile(), "" when it is to be empty
};

std::string NameOf(const ::testing::TestParamInfo<BackdropCase>& info) {
    return info.param.name;
}

class GameSessionBackdropTest : public ::testing::TestWithParam<BackdropCase> {};

TEST_P(GameSessionBackdropTest, NamesTheFileThePictureIsIn) {
    const BackdropCase& c = GetParam();
    pellmark::test::TempDir assets, data;
    if (*c.shipped != '\0') {
        const auto file = assets / c.shipped;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << "picture";
    }
    test::LinesLog log;
    LaunchOptions options;
    options.headless = true;
    options.dataDir = data.Str();
    options.screenWidth = c.screenWidth;
    options.screenHeight = c.screenHeight;
    const app::GameScenes scenes;
    GameSession session(options, assets.Str(), log, scenes);

    const std::string file = session.BackdropFile();
    if (*c.expected == '\0') {
        EXPECT_EQ(file, "");
    } else {
        EXPECT_EQ(file, assets.Str() + "/" + c.expected);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GameSessionBackdropTest,
    ::testing::Values(
        // A picture without transparency ships as a JPEG; the page asks the file system for it.
        BackdropCase{"Jpeg", "board/tlo.jpg", 480, 1000, "board/tlo.jpg"},
        BackdropCase{"Png", "board/tlo.png", 480, 1000, "board/tlo.png"},
        // Not there yet (a page fetches it later): the PNG's name, which the page finds missing.
        BackdropCase{"NotThereYet", "", 480, 1000, "board/tlo.png"},
        // The play area fills the display: there is no backdrop to draw.
        BackdropCase{"NoneNeeded", "board/tlo.jpg", 480, 800, ""}),
    NameOf);

}  // namespace
}  // namespace pellmark::sdl
