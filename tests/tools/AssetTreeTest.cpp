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

std::set<std::string> FilesInTree() {
    std::set<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(AssetsDir())) {
        if (entry.is_regular_file()) {
            files.insert(fs::relative(entry.path(), AssetsDir()).generic_string());
        }
    }
    return files;
}

TEST(AssetTree, EveryResourceTheGameAsksForIsThere) {
    ASSERT_EQ(ShippedLevels().size(), 20u) << "the shipped catalogue could not be read";
    const auto files = FilesInTree();
    for (const auto& r : GameResources(ShippedLevels())) {
        EXPECT_TRUE(files.count(r.FileName())) << "missing: " << r.FileName();
    }
}

TEST(AssetTree, HoldsNothingTheGameDoesNotLoad) {
    std::set<std::string> expected(std::begin(kCompanionFiles), std::end(kCompanionFiles));
    for (const auto& r : GameResources(ShippedLevels())) {
        expected.insert(r.FileName());
    }
    for (const auto& file : FilesInTree()) {
        EXPECT_TRUE(expected.count(file)) << "not loaded by the game: " << file;
    }
}

TEST(AssetTree, FontIsTheDejaVuFileUnderTheGamesName) {
    EXPECT_EQ(ReadWholeFile(AssetsDir() / "SegoeWP.ttf"), ReadWholeFile(DEJAVU_FONT));
    EXPECT_NE(ReadWholeFile(AssetsDir() / "SegoeWP-LICENSE.txt").find("Bitstream"),
              std::string::npos);
}

}  // namespace
}  // namespace pellmark::test
