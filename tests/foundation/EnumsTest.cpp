// Enums: fixed values and the names the save files use.
#include "foundation/Enums.h"

#include <gtest/gtest.h>

namespace pellmark {
namespace {

TEST(EnumsTest, SharedDrawPriorityValues) {
    EXPECT_EQ(ADS, YES_NO_WINDOW_BTN);
    EXPECT_EQ(LOGS, 26);
    EXPECT_EQ(NOT_DRAW, 27);
}

TEST(EnumsTest, RotationNamesAreCaseSensitive) {
    EXPECT_EQ(BlockRotationFromName("ROT_90"), ROT_90);
    EXPECT_EQ(BlockRotationFromName("rot_90"), std::nullopt);
    EXPECT_EQ(BlockRotationFromName("ROT_45"), std::nullopt);
    EXPECT_STREQ(ToString(ROT_270), "ROT_270");
}

TEST(EnumsTest, StateNamesIgnoreCase) {
    EXPECT_EQ(LevelSaveDataStateFromName("resolved"), RESOLVED);
    EXPECT_EQ(LevelSaveDataStateFromName("Locked_But_With_Information"),
              LOCKED_BUT_WITH_INFORMATION);
    EXPECT_EQ(LevelSaveDataStateFromName("OPENED"), std::nullopt);
    EXPECT_STREQ(ToString(OPEN), "OPEN");
}

}  // namespace
}  // namespace pellmark
