// Enums: fixed values and the names the save files use.
#include "foundation/Enums.h"

#include <gtest/gtest.h>

namespace pellmark {
namespace {

TEST(EnumsTest, SharedDrawPriorityValues) {
    // Two names share one value on purpose, so both are drawn on the same layer and a switch
    // cannot have a case for each.
    EXPECT_EQ(EDrawPriority::ADS, EDrawPriority::YES_NO_WINDOW_BTN);
    EXPECT_EQ(DrawLayer(EDrawPriority::BOARD_BORDER), 0);
    EXPECT_EQ(DrawLayer(EDrawPriority::LOGS), 26);
    EXPECT_EQ(DrawLayer(EDrawPriority::NOT_DRAW), 27);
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
