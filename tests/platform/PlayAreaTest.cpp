// PlayAreaTest: where on a display of each shape the game plays.
#include "platform/PlayArea.h"

#include <gtest/gtest.h>

namespace pellmark {
namespace {

TEST(PlayAreaTest, UprightPhonesPlayOnTheWholeScreenOtherDisplaysOnAnAreaInTheMiddle) {
    struct Case {
        int width;
        int height;
        SafeInsets insets;
        PlayArea area;
    };
    const Case cases[] = {
        {480, 800, {}, {0, 480, 800, 0}},        // the design's own screen
        {1080, 1920, {}, {0, 1080, 1920, 0}},    // 9:16, the tallest that plays whole
        {1440, 2560, {}, {0, 1440, 2560, 0}},    // as wide as the densest pictures
        {1080, 2340, {}, {0, 1080, 1920, 210}},  // a tall phone: 9:16 in the middle
        {1440, 3200, {}, {0, 1440, 2560, 320}},  // 20:9
        {720, 1600, {}, {0, 720, 1280, 160}},    // 20:9, less dense
        {768, 1024, {}, {0, 768, 1024, 0}},      // a 3:4 tablet: just wide enough
        {1536, 2048, {}, {48, 1440, 2048, 0}},   // wider than the densest pictures
        {1920, 1080, {}, {555, 810, 1080, 0}},   // a landscape window
        {2340, 1080, {}, {765, 810, 1080, 0}},   // a phone turned sideways
        {1024, 768, {}, {224, 576, 768, 0}},     // a tablet turned sideways
        {3, 1, {}, {1, 1, 1, 0}},                // never narrower than a pixel
        // A notch over the top of a tall phone: the area is already clear of it.
        {1080, 2340, {0, 132, 0, 63}, {0, 1080, 1920, 210}},
        // A notch over a 9:16 phone: the area gives up its strip at both ends.
        {1080, 1920, {0, 100, 0, 40}, {0, 1080, 1720, 100}},
        // Rounded corners at the sides: the area narrows, and keeps its 9:16 at most.
        {1080, 2340, {30, 0, 30, 0}, {30, 1020, 1813, 263}},
        // A phone turned sideways with its notch at the left.
        {2340, 1080, {132, 0, 0, 63}, {812, 715, 954, 63}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PlayArea::On(c.width, c.height, c.insets), c.area)
            << c.width << "x" << c.height << " insets " << c.insets.left << "," << c.insets.top
            << "," << c.insets.right << "," << c.insets.bottom;
    }
}

}  // namespace
}  // namespace pellmark
