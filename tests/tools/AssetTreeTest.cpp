// The generated tree holds a file for every resource the game can ask for, and nothing else.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "support/TempDir.h"
#include "tools/AssetFiles.h"
#include "tools/GameResources.h"

namespace pellmark::test {
namespace {

namespace fs = std::filesystem;

// Shipped with the font, which its licence requires; the game never loads it.
const char* const kCompanionFiles[] = {"SegoeWP-LICENSE.txt"};

// The 1× tree: everything but the denser picture sets in their "@…x" folders.
std::set<std::string> FilesInTree() {
    std::set<std::string> files;
    for (auto it = fs::recursive_directory_iterator(AssetsDir()); it != fs::end(it); ++it) {
        const auto& entry = *it;
        if (it.depth() == 0 && entry.is_directory() &&
            entry.path().filename().string().starts_with("@")) {
            it.disable_recursion_pending();
        } else if (entry.is_regular_file()) {
            files.insert(fs::relative(entry.path(), AssetsDir()).generic_string());
        }
    }
    return files;
}

TEST(AssetTree, EveryResourceTheGameAsksForIsThere) {
    ASSERT_EQ(ShippedLevels().size(), 20u) << "the shipped catalogue could not be read";
    const auto files = FilesInTree();
    for (const auto& r : GameResources(ShippedLevels())) {
        EXPECT_TRUE(files.count(r.FileName(AssetsDir()))) << "missing: " << r.FileName(AssetsDir());
    }
}

TEST(AssetTree, HoldsNothingTheGameDoesNotLoad) {
    std::set<std::string> expected(std::begin(kCompanionFiles), std::end(kCompanionFiles));
    for (const auto& r : GameResources(ShippedLevels())) {
        expected.insert(r.FileName(AssetsDir()));
    }
    for (const auto& file : FilesInTree()) {
        EXPECT_TRUE(expected.count(file)) << "not loaded by the game: " << file;
    }
}

// Paintings, pieces and backgrounds are opaque and ship as JPEG, a fraction of their PNG; a PNG is
// shipped only where its alpha channel is used.
TEST(AssetTree, EverySetShipsPngOnlyForPicturesWithTransparency) {
    int pngs = 0, jpegs = 0;
    for (const auto& entry : fs::recursive_directory_iterator(AssetsDir())) {
        const auto extension = entry.path().extension();
        if (extension == ".jpg") {
            ++jpegs;
            EXPECT_TRUE(ReadWholeFile(entry.path()).starts_with("\xFF\xD8\xFF")) << entry.path();
        } else if (extension == ".png") {
            ++pngs;
            // The colour type in the header: 6 is RGBA, 2 RGB.
            EXPECT_EQ(ReadWholeFile(entry.path()).at(25), 6) << entry.path();
        }
    }
    // Every set's pieces, previews, carousel pictures and backgrounds, and its other pictures.
    EXPECT_GT(jpegs, 4 * 760);
    EXPECT_GT(pngs, 4 * 30);
}

TEST(AssetTree, FontComesWithItsLicence) {
    EXPECT_NE(ReadWholeFile(AssetsDir() / "SegoeWP-LICENSE.txt").find("Bitstream"),
              std::string::npos);
}

}  // namespace
}  // namespace pellmark::test
