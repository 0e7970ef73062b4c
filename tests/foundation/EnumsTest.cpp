// Enums: the order of the draw layers, turning, and the names the save files and `state` use.
#include "foundation/Enums.h"

#include <gtest/gtest.h>

#include <iterator>
#include <utility>

namespace pellmark {
namespace {

// The controller draws its items sorted by layer, so what lies on what is the order of the layers,
// not their numbers: the board under the tray and the pieces, the turn buttons over the pieces
// and the selected piece over them, the dimness over the level, the level-end panels over the
// dimness, the hint dialog and the ads over everything that is drawn. Only the ads share a layer,
// with the dialog's buttons.
TEST(EnumsTest, DrawLayersLieInTheOrderTheSceneIsDrawn) {
    using enum EDrawPriority;
    const EDrawPriority bottomToTop[] = {
        BOARD_BORDER,
        BOARD_BGD,
        SOLUTION_BORDER,
        BLOCK_PANEL_BGD,
        BLOCK_PANEL_PLACE_FOR_BLOCK,
        BOARD_NET,
        BLOCK_BGD,
        BLOCK_BORDER,
        BLOCK_SHADOW,
        PREVIEW_BGD,
        PREVIEW,
        BLOCK_ROTATE_BUTTON,
        ACTUAL_BLOCK_BGD,
        ACTUAL_BLOCK_BORDER,
        BOARD_DIMNESS,
        TOP_PANEL,
        TOP_PANEL_TEXT,
        TOP_PANEL_FLASH,
        NEXT_LEVEL_BGD,
        NEXT_LEVEL_BUTTONS,
        NEXT_LEVEL_PREVIEW,
        RATE_APP_BGD,
        RATE_APP_TEXT,
        RATE_APP_BUTTONS,
        YES_NO_WINDOW_BGD,
        YES_NO_WINDOW_BTN,
        LOGS,
        NOT_DRAW,
    };
    for (size_t i = 1; i < std::size(bottomToTop); ++i) {
        EXPECT_LT(DrawLayer(bottomToTop[i - 1]), DrawLayer(bottomToTop[i])) << "position " << i;
    }
    EXPECT_EQ(DrawLayer(ADS), DrawLayer(YES_NO_WINDOW_BTN));
}

// The piece-positions file stores rotations by their exact names, the progress file stores
// states by name in any letter case, and `state` shows the rotations, the states and the
// menu's window by the same names.
TEST(EnumsTest, TheNamesTheFilesAndTheStateUse) {
    for (const auto& [rotation, name] : {std::pair{BlockRotation::ROT_0, "ROT_0"},
                                         {BlockRotation::ROT_90, "ROT_90"},
                                         {BlockRotation::ROT_180, "ROT_180"},
                                         {BlockRotation::ROT_270, "ROT_270"}}) {
        EXPECT_STREQ(ToString(rotation), name);
        EXPECT_EQ(BlockRotationFromName(name), rotation) << name;
    }
    for (const auto& [state, name] :
         {std::pair{LevelSaveDataState::LOCKED, "LOCKED"},
          {LevelSaveDataState::LOCKED_BUT_WITH_INFORMATION, "LOCKED_BUT_WITH_INFORMATION"},
          {LevelSaveDataState::OPEN, "OPEN"},
          {LevelSaveDataState::RESOLVED, "RESOLVED"}}) {
        EXPECT_STREQ(ToString(state), name);
        EXPECT_EQ(LevelSaveDataStateFromName(name), state) << name;
    }
    for (const auto& [window, name] : {std::pair{EWindowName::None, "None"},
                                       {EWindowName::MainMenu, "MainMenu"},
                                       {EWindowName::OtherGames, "OtherGames"},
                                       {EWindowName::Levels, "Levels"},
                                       {EWindowName::SplashScreen, "SplashScreen"}}) {
        EXPECT_STREQ(ToString(window), name);
    }
}

TEST(EnumsTest, TurningComesRoundInBothDirections) {
    using enum BlockRotation;
    struct Case {
        BlockRotation from;
        int quarterTurns;
        BlockRotation to;
    };
    // Counted in quarter turns from ROT_0, the sum is taken modulo 4: ROT_90 with 6 gives 1 + 6 =
    // 7, so 3, ROT_270. Negative turns need care, as % keeps the sign in C++: ROT_90 with -7 gives
    // -6, whose remainder is -2, and adding 4 makes it 2, ROT_180.
    for (const Case& c :
         {Case{ROT_0, 0, ROT_0}, Case{ROT_0, 3, ROT_270}, Case{ROT_270, 1, ROT_0},
          Case{ROT_90, 6, ROT_270}, Case{ROT_0, -1, ROT_270}, Case{ROT_90, -7, ROT_180}}) {
        EXPECT_EQ(TurnedClockwise(c.from, c.quarterTurns), c.to)
            << ToString(c.from) << " turned " << c.quarterTurns;
    }
}

TEST(EnumsTest, RotationNamesAreCaseSensitive) {
    EXPECT_EQ(BlockRotationFromName("ROT_90"), BlockRotation::ROT_90);
    EXPECT_EQ(BlockRotationFromName("rot_90"), std::nullopt);
    EXPECT_EQ(BlockRotationFromName("ROT_45"), std::nullopt);
    // Compares characters; EXPECT_EQ on two C strings would compare their addresses.
    EXPECT_STREQ(ToString(BlockRotation::ROT_270), "ROT_270");
}

TEST(EnumsTest, StateNamesIgnoreCase) {
    EXPECT_EQ(LevelSaveDataStateFromName("resolved"), LevelSaveDataState::RESOLVED);
    EXPECT_EQ(LevelSaveDataStateFromName("Locked_But_With_Information"),
              LevelSaveDataState::LOCKED_BUT_WITH_INFORMATION);
    // Ignoring case does not mean matching by prefix: "OPENED" starts with a valid name and is
    // still refused.
    EXPECT_EQ(LevelSaveDataStateFromName("OPENED"), std::nullopt);
    EXPECT_STREQ(ToString(LevelSaveDataState::OPEN), "OPEN");
}

}  // namespace
}  // namespace pellmark
