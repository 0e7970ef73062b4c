// The generator gives the same bytes on every run: a second run of a part of the tree matches the
// tree the build made, file for file.
#include <gtest/gtest.h>

#include <cstdlib>

#include "support/TempDir.h"
#include "tools/AssetFiles.h"

namespace pellmark::test {
namespace {

namespace fs = std::filesystem;

TEST(Generator, SecondRunWritesTheSameBytes) {
    TempDir out;
    // A painting with its pieces and menu pictures, interface pictures with text, the catalogue,
    // the effects and one song: every kind of writer the generator has. (The font is cut down
    // by the build after the generator, from the same input every time.)
    const std::string only[] = {
        "xml/levels",       "Images/diff_1/lvl8/",   "Menu/LevelsPage/LevelsPictures/lvl8_",
        "promptDialog",     "Menu/MainWindow/play_", "sounds/",
        "songs/high_meadow"};
    std::string command = std::string("\"") + ASSETGEN_BINARY +
                          "\" --threads 2 --sets 1,2.25 --out \"" + out.Str() + "\"";
    for (const auto& prefix : only) {
        command += " --only \"" + prefix + "\"";
    }
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    int compared = 0;
    for (const auto& entry : fs::recursive_directory_iterator(out.Path())) {
        // A denser set's manifest lists only the pictures this run was asked for.
        if (!entry.is_regular_file() || entry.path().filename() == "sizes.json") {
            continue;
        }
        const auto relative = fs::relative(entry.path(), out.Path());
        EXPECT_EQ(ReadWholeFile(entry.path()), ReadWholeFile(AssetsDir() / relative))
            << relative << " differs from the build's copy";
        ++compared;
    }
    EXPECT_GT(compared, 30);
    EXPECT_TRUE(fs::exists(out.Path() / "@2.25x/Images/diff_1/lvl8/k11.jpg"));
}

}  // namespace
}  // namespace pellmark::test
