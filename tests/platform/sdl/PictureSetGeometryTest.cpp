// PictureSetGeometryTest: the shipped game draws every window and a level at the same places and
// sizes whichever picture set its pixels come from, on a 1080 × 1920 screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/sdl/SdlLibraries.h"
#include "platform/sdl/ShippedTour.h"
#include "support/TempDir.h"

namespace pellmark::sdl::test {
namespace {

namespace fs = std::filesystem;

// The shipped assets without their denser sets: the 1× tree alone, linked, not copied.
class OneXOnly {
public:
    OneXOnly() {
        for (const auto& entry : fs::directory_iterator(PELLMARK_ASSETS_DIR)) {
            if (!entry.path().filename().string().starts_with("@")) {
                fs::create_directory_symlink(entry.path(), root.Path() / entry.path().filename());
            }
        }
    }
    pellmark::test::TempDir root;
};

class PictureSetGeometryTest : public ::testing::TestWithParam<const char*> {
protected:
    SdlLibraries libraries;
};

TEST_P(PictureSetGeometryTest, EveryFrameIsDrawnAndHitAtTheSamePlacesFromEitherSet) {
    ASSERT_TRUE(fs::exists(fs::path(PELLMARK_ASSETS_DIR) / "@2.25x/sizes.json"));
    OneXOnly oneX;
    const Tour plain = Play(oneX.root.Str(), GetParam());
    const Tour dense = Play(PELLMARK_ASSETS_DIR, GetParam());
    EXPECT_EQ(plain.set, nlohmann::json({{"density", 1.0}, {"folder", ""}}));
    EXPECT_EQ(dense.set, nlohmann::json({{"density", 2.25}, {"folder", "@2.25x"}}));
    EXPECT_EQ(plain.densePictures, 0);
    ASSERT_EQ(plain.frames.size(), dense.frames.size());
    for (size_t i = 0; i < plain.frames.size(); ++i) {
        EXPECT_EQ(plain.frames[i], dense.frames[i]) << "frame " << i << " looked at";
        EXPECT_EQ(plain.hitBoxes[i], dense.hitBoxes[i]) << "frame " << i << " looked at";
    }
    // Some of what was drawn came from the denser set: buttons and frames in the menu, pieces,
    // the solution picture and the interface in the level.
    EXPECT_GT(dense.densePictures, 0);
}

INSTANTIATE_TEST_SUITE_P(Scenes, PictureSetGeometryTest,
                         ::testing::Values("MenuScene", "GameScene"));

}  // namespace
}  // namespace pellmark::sdl::test
