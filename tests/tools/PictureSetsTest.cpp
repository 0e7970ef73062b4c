// The denser picture sets: each manifest names exactly the pictures in its folder, with the size
// each has in the 1× tree, so that the game lays every screen out alike whichever set it draws
// from; the pictures hold density times as many pixels; every level's pieces and solution
// picture are there; every picture the game asks for is there; and a painting is drawn anew at the
// density, not enlarged.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <set>

#include "ImageFile.h"
#include "support/TempDir.h"
#include "tools/AssetFiles.h"
#include "tools/GameResources.h"
#include "tools/PictureMetrics.h"

namespace pellmark::test {
namespace {

namespace fs = std::filesystem;

struct DenserSet {
    const char* folder;
    float density;
};

void PrintTo(const DenserSet& set, std::ostream* os) {
    *os << set.folder;
}

class PictureSets : public ::testing::TestWithParam<DenserSet> {
protected:
    const DenserSet set = GetParam();
    const fs::path root = AssetsDir() / set.folder;

    nlohmann::json Manifest() const {
        return nlohmann::json::parse(ReadWholeFile(root / "sizes.json"));
    }
    std::string Key(const std::string& key) const { return std::string(set.folder) + "/" + key; }
};

TEST_P(PictureSets, ManifestNamesEveryPictureOfTheFolderWithItsOneXSize) {
    const auto manifest = Manifest();
    EXPECT_EQ(manifest["density"].get<float>(), set.density);
    std::set<std::string> files, listed;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_regular_file() && entry.path().filename() != "sizes.json") {
            files.insert(fs::relative(entry.path(), root).generic_string());
        }
    }
    for (const auto& [key, size] : manifest["pictures"].items()) {
        listed.insert(assetgen::PictureFile(root, key).lexically_relative(root).generic_string());
        const auto& oneX = Picture(key);
        const auto& dense = Picture(Key(key));
        EXPECT_EQ(size, nlohmann::json({oneX.Width(), oneX.Height()})) << key;
        // Within a pixel of the density times the 1× size, give or take the 1× rounding of a
        // piece's side.
        for (const auto& [pixels, at1x] :
             {std::pair{dense.Width(), oneX.Width()}, std::pair{dense.Height(), oneX.Height()}}) {
            EXPECT_GE(pixels, std::floor(set.density * static_cast<float>(at1x)) - 1) << key;
            EXPECT_LE(pixels, std::ceil(set.density * static_cast<float>(at1x + 1))) << key;
        }
    }
    EXPECT_EQ(files, listed);
}

TEST_P(PictureSets, HoldEveryPictureTheGameAsksFor) {
    const auto pictures = Manifest()["pictures"];
    for (const auto& r : GameResources(ShippedLevels())) {
        if (r.kind == ResourceKind::Picture) {
            EXPECT_TRUE(pictures.contains(r.key)) << "missing: " << r.key;
        }
    }
}

// Enlarging the 1× piece would give the same picture at a glance but no more detail: drawn anew,
// the dense piece brought down to 1× is close to the 1× piece, and it differs from the 1× piece
// enlarged in its fine detail.
TEST_P(PictureSets, PaintingsAreDrawnAtTheDensityNotEnlarged) {
    const std::string key = PieceKey(0, 0, 0);
    const auto& oneX = Picture(key);
    const auto& dense = Picture(Key(key));
    const auto shrunk = dense.Resized(oneX.Width(), oneX.Height());
    EXPECT_LT(Glance(shrunk).DifferenceTo(Glance(oneX)), 0.02f);
    const auto enlarged = oneX.Resized(dense.Width(), dense.Height());
    float difference = 0.0f;
    for (int y = 0; y < dense.Height(); ++y) {
        for (int x = 0; x < dense.Width(); ++x) {
            const auto a = dense.Get(x, y), b = enlarged.Get(x, y);
            difference += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
        }
    }
    EXPECT_GT(difference / (3.0f * static_cast<float>(dense.Width() * dense.Height())), 0.005f);
}

INSTANTIATE_TEST_SUITE_P(Sets, PictureSets,
                         ::testing::Values(DenserSet{"@1.5x", 1.5f}, DenserSet{"@2.25x", 2.25f},
                                           DenserSet{"@3x", 3.0f}));

}  // namespace
}  // namespace pellmark::test
