// The table of the game scene's picture paths is the whole truth: a level loads every path of it
// and, beside its own pieces and solution picture, no picture outside it, so the asset checks
// that read the table cover the game scene.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "foundation/Textures.h"
#include "support/LevelFixture.h"
#include "support/PictureTable.h"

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
    ExpectLoadsExactly(fake.resources, table,
                       {"sounds/", "songs/", "Images/", "xml/levels", "SegoeWP"});
}

}  // namespace
}  // namespace pellmark::test
