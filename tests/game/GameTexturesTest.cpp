// The table of the game scene's picture paths is the whole truth: a level loads every path of it
// and, beside its own pieces and solution picture, no picture outside it, so the asset checks
// that read the table cover the game scene.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "foundation/Textures.h"
#include "support/LevelFixture.h"

namespace pellmark::test {
namespace {

// Levels with rotation, so that the selection frame has its turn buttons.
class GameTexturesTable : public LevelFixture {
protected:
    GameTexturesTable() : LevelFixture({TestLevel{3, true}, TestLevel{3, true}}) {}
};

TEST_F(GameTexturesTable, HoldsExactlyThePicturesALevelLoads) {
    StartLevel(0);
    Solve();
    Frames(120, 0.1f);
    const std::set<std::string> table(Textures::All.begin(), Textures::All.end());
    std::set<std::string> pictures;
    for (const std::string& path : fake.resources.Requested()) {
        const bool other = path.rfind("sounds/", 0) == 0 || path.rfind("songs/", 0) == 0 ||
                           path.rfind("Images/", 0) == 0 || path == "xml/levels" ||
                           path == "SegoeWP";
        if (!other) {
            pictures.insert(path);
            EXPECT_TRUE(table.count(path)) << "not in the table: " << path;
        }
    }
    for (const std::string& path : table) {
        EXPECT_TRUE(pictures.count(path)) << "never loaded: " << path;
    }
}

}  // namespace
}  // namespace pellmark::test
