// The web page's icons, made by the generator: each at its size; the "any" ones a tile with
// transparent corners; the ones a launcher cuts to its own shape (maskable, and the home-screen
// icon of browsers that read no manifest) opaque to the edges, with nothing but the smooth gold
// ground outside the circle of 80 % of the side that every launcher keeps. The page's manifest and
// its home-screen link name these files at their sizes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>

#include "ImageFile.h"
#include "support/TempDir.h"

namespace pellmark::test {
namespace {

struct WebIcon {
    const char* file;
    int size;
    bool cutByTheLauncher;
};

void PrintTo(const WebIcon& icon, std::ostream* os) {
    *os << icon.file;
}

class WebIcons : public ::testing::TestWithParam<WebIcon> {
protected:
    const WebIcon icon = GetParam();
    const assetgen::Canvas picture =
        assetgen::LoadPicture(std::filesystem::path(PELLMARK_WEB_ICONS_DIR) / icon.file);
};

TEST_P(WebIcons, HaveTheirSizeAndTheirShape) {
    ASSERT_EQ(picture.Width(), icon.size);
    ASSERT_EQ(picture.Height(), icon.size);
    const int last = icon.size - 1;
    const int middle = icon.size / 2;
    EXPECT_EQ(picture.At(middle, middle).a, 1.0f);
    for (const auto& [x, y] : {std::pair{0, 0}, {last, 0}, {0, last}, {last, last}}) {
        if (icon.cutByTheLauncher) {
            EXPECT_EQ(picture.At(x, y).a, 1.0f) << x << "," << y;
        } else {
            // At most the last breath of the lifted piece's shadow.
            EXPECT_LT(picture.At(x, y).a, 0.05f) << x << "," << y;
        }
    }
}

class LauncherCutIcons : public WebIcons {};

TEST_P(LauncherCutIcons, KeepEverythingThatMattersInsideTheSafeCircle) {
    const float centre = static_cast<float>(icon.size) / 2.0f;
    const float safe = 0.4f * static_cast<float>(icon.size);
    int outside = 0;
    for (int y = 0; y < icon.size; ++y) {
        for (int x = 1; x < icon.size; ++x) {
            if (std::hypot(static_cast<float>(x) + 0.5f - centre,
                           static_cast<float>(y) + 0.5f - centre) <= safe) {
                continue;
            }
            ++outside;
            const auto a = picture.At(x - 1, y);
            const auto b = picture.At(x, y);
            ASSERT_EQ(b.a, 1.0f) << x << "," << y;
            // A gradient's step from one pixel to the next, not the edge of a drawn thing.
            const float step =
                std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
            ASSERT_LT(step, 3.5f / 255) << x << "," << y;
        }
    }
    EXPECT_GT(outside, icon.size * icon.size / 3);
}

TEST(WebPage, NamesTheGeneratedIconsAtTheirSizes) {
    const std::filesystem::path icons = PELLMARK_WEB_ICONS_DIR;
    const auto manifest = nlohmann::json::parse(
        ReadWholeFile(std::filesystem::path(PELLMARK_SOURCE_DIR) / "web" / "manifest.webmanifest"));
    EXPECT_TRUE(manifest.contains("id"));
    std::set<std::string> kinds;
    for (const auto& entry : manifest.at("icons")) {
        const auto file = entry.at("src").get<std::string>();
        SCOPED_TRACE(file);
        const auto picture = assetgen::LoadPicture(icons / file);
        const auto size = std::to_string(picture.Width()) + "x" + std::to_string(picture.Height());
        EXPECT_EQ(entry.at("sizes"), size);
        kinds.insert(entry.at("purpose").get<std::string>() + " " + size);
    }
    EXPECT_EQ(kinds, (std::set<std::string>{"any 192x192", "any 512x512", "maskable 512x512"}));
    const auto page = ReadWholeFile(std::filesystem::path(PELLMARK_SOURCE_DIR) / "web/index.html");
    EXPECT_NE(page.find(R"(<link rel="apple-touch-icon" href="apple-touch-icon.png">)"),
              std::string::npos);
}

const WebIcon kTiles[] = {{"icon-192.png", 192, false}, {"icon-512.png", 512, false}};
const WebIcon kCutByTheLauncher[] = {{"icon-maskable-512.png", 512, true},
                                     {"apple-touch-icon.png", 180, true}};
INSTANTIATE_TEST_SUITE_P(Tiles, WebIcons, ::testing::ValuesIn(kTiles));
INSTANTIATE_TEST_SUITE_P(CutByTheLauncher, WebIcons, ::testing::ValuesIn(kCutByTheLauncher));
INSTANTIATE_TEST_SUITE_P(CutByTheLauncher, LauncherCutIcons,
                         ::testing::ValuesIn(kCutByTheLauncher));

}  // namespace
}  // namespace pellmark::test
