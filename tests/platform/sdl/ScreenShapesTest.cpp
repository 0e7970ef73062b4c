// ScreenShapesTest: on 3:4 tablets, tall phones and landscape screens the shipped game draws every
// picture from a set at least as dense as the picture is enlarged, presses every button and
// piece in the square it is drawn in, and keeps its buttons and the level on the screen.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "platform/sdl/SdlLibraries.h"
#include "platform/sdl/ShippedTour.h"

namespace pellmark::sdl::test {
namespace {

using Shape = TourScreen;

// What the player must always be able to reach: the main menu's buttons, the other-games
// window's button, the carousel's picture, and in a level the solution picture. (The tray's band
// runs on past the screen's right edge on every screen, its row scrolling under it.)
const std::set<std::string> kMustShow = {"play",    "other-games", "sound",  "music",
                                         "get-now", "picture",     "preview"};

// Drawn larger than their set on every screen, a phone's included, by design: the centred
// level's button grows, the backgrounds stretch to the screen's height (and on screens
// narrower than 3 : 5 their width with it), and the backdrop around the play area stretches
// over the whole display.
bool EnlargedByDesign(const DrawnPicture& p, int screenWidth, int screenHeight, bool height) {
    const bool fullHeight = p.rect.height >= static_cast<float>(screenHeight) - 1.0f;
    const bool narrow = screenHeight * 3 > screenWidth * 5;
    return p.backdrop || p.path.starts_with("Menu/LevelsPage/LevelsBtns/") ||
           (fullHeight && (height || narrow));
}

bool SameRect(const Rect& a, const nlohmann::json& c) {
    return std::abs(a.x - c["x"].get<float>()) <= 0.5f &&
           std::abs(a.y - c["y"].get<float>()) <= 0.5f &&
           std::abs(a.width - c["w"].get<float>()) <= 0.5f &&
           std::abs(a.height - c["h"].get<float>()) <= 0.5f;
}

class ScreenShapesTest : public ::testing::TestWithParam<Shape> {
protected:
    SdlLibraries libraries;
};

TEST_P(ScreenShapesTest, PicturesAreSharpPressedWhereDrawnAndOnTheScreen) {
    const Shape shape = GetParam();
    const Tour tour = Play(PELLMARK_ASSETS_DIR, shape.scene, shape.width, shape.height);
    const float density = tour.set["density"].get<float>();
    ASSERT_FALSE(tour.pictures.empty());
    for (size_t i = 0; i < tour.pictures.size(); ++i) {
        for (const auto& p : tour.pictures[i]) {
            // A drawn size is the 1× size times the scale, truncated, plus one pixel.
            if (!EnlargedByDesign(p, tour.width, tour.height, false)) {
                EXPECT_LE(p.rect.width, p.width1x * density + 1.0f)
                    << p.path << " enlarged past the " << tour.set.dump() << " set, frame " << i;
            }
            if (!EnlargedByDesign(p, tour.width, tour.height, true)) {
                EXPECT_LE(p.rect.height, p.height1x * density + 1.0f)
                    << p.path << " enlarged past the " << tour.set.dump() << " set, frame " << i;
            }
        }
        for (const auto& c : tour.clickables[i]) {
            const std::string name = c["name"].get<std::string>();
            // The other-games window's side pictures are pressed over a taller band on every
            // screen, by design.
            bool drawn = name.starts_with("promo-");
            for (const auto& p : tour.pictures[i]) {
                drawn = drawn || SameRect(p.covered, c);
            }
            EXPECT_TRUE(drawn) << name << " is pressed at " << c.dump()
                               << ", where no picture is drawn, frame " << i;
            if (kMustShow.contains(name)) {
                EXPECT_TRUE(0.0f <= c["x"].get<float>() && 0.0f <= c["y"].get<float>() &&
                            c["x"].get<float>() + c["w"].get<float>() <=
                                static_cast<float>(tour.width) + 0.5f &&
                            c["y"].get<float>() + c["h"].get<float>() <=
                                static_cast<float>(tour.height) + 0.5f)
                    << name << " at " << c.dump() << " leaves the " << tour.width << "x"
                    << tour.height << " screen, frame " << i;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenShapesTest, ::testing::ValuesIn([] {
                             std::vector<Shape> shapes;
                             for (const auto& [width, height] :
                                  {std::pair{768, 1024}, std::pair{600, 800}, std::pair{1536, 2048},
                                   std::pair{1920, 1080}, std::pair{2340, 1080},
                                   std::pair{1080, 2340}, std::pair{1080, 2400},
                                   std::pair{1440, 3200}, std::pair{720, 1600}}) {
                                 for (const char* scene : {"MenuScene", "GameScene"}) {
                                     shapes.push_back({width, height, scene});
                                 }
                             }
                             return shapes;
                         }()),
                         NameOf);

}  // namespace
}  // namespace pellmark::sdl::test
