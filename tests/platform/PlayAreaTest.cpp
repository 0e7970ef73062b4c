// PlayAreaTest: where on a display of each shape the game plays.
#include "platform/PlayArea.h"

#include <gtest/gtest.h>

namespace pellmark {
namespace {

TEST(PlayAreaTest, UprightPhonesPlayOnTheWholeScreenWiderDisplaysOnAColumnInTheMiddle) {
    struct Case {
        int width;
        int height;
        PlayArea area;
    };
    const Case cases[] = {
        {480, 800, {0, 480, 800}},       // the design's own screen
        {1080, 2340, {0, 1080, 2340}},   // a tall phone
        {768, 1024, {0, 768, 1024}},     // a 3:4 tablet: just wide enough
        {1440, 2560, {0, 1440, 2560}},   // as wide as the densest pictures
        {1536, 2048, {48, 1440, 2048}},  // wider than the densest pictures
        {1920, 1080, {555, 810, 1080}},  // a landscape window
        {2340, 1080, {765, 810, 1080}},  // a phone turned sideways
        {1024, 768, {224, 576, 768}},    // a tablet turned sideways
        {3, 1, {1, 1, 1}},               // never narrower than a pixel
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PlayArea::On(c.width, c.height), c.area) << c.width << "x" << c.height;
    }
}

}  // namespace
}  // namespace pellmark
