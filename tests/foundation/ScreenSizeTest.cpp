// ScreenSize and Const: the one-time screen metrics.
#include "foundation/ScreenSize.h"

#include <gtest/gtest.h>

#include "support/FakePlatform.h"

namespace pellmark {
namespace {

struct MetricsCase {
    int width;
    float scale;
    int margin;
};

class ScreenSizeTest : public ::testing::TestWithParam<MetricsCase> {};

TEST_P(ScreenSizeTest, ScaleAndMarginFollowTheWidth) {
    test::FakePlatform fake(GetParam().width, 1920);
    EXPECT_FLOAT_EQ(ScreenSize::Scale(), GetParam().scale);
    EXPECT_EQ(Const::PlaceOnBlockPanel_BoardWdth(), GetParam().margin);
}

INSTANTIATE_TEST_SUITE_P(Widths, ScreenSizeTest,
                         ::testing::Values(MetricsCase{480, 1.0f, 3}, MetricsCase{720, 1.5f, 4},
                                           MetricsCase{1080, 2.25f, 6}));

TEST(ScreenSizeOnceTest, MetricsAreReadOnceAndNeverUpdated) {
    test::FakePlatform fake(720, 1280);
    // Scale first: it still computes from the screen of that moment.
    EXPECT_FLOAT_EQ(ScreenSize::Scale(), 1.5f);
    fake.engine.ResizeScreen(1080, 1920);
    EXPECT_EQ(ScreenSize::Width(), 720);
    EXPECT_EQ(ScreenSize::Height(), 1280);
}

}  // namespace
}  // namespace pellmark
