// The table of the menu's picture paths is the whole truth: the menu loads every path of it and
// no picture outside it, so the asset checks that read the table cover the menu.
#include <gtest/gtest.h>

#include <set>

#include "menu/MenuFixture.h"
#include "menu/MenuTextures.h"
#include "support/PictureTable.h"

namespace pellmark::test {
namespace {

using MenuTexturesTable = MenuFixture;

TEST_F(MenuTexturesTable, HoldsExactlyThePicturesTheMenuLoads) {
    StartMenu(EWindowName::SplashScreen);
    Frames(120, 0.1f);
    std::set<std::string> table(MenuTextures::All.begin(), MenuTextures::All.end());
    table.insert(MenuTextures::OtherGames_Bgd);
    for (int id = 0; id < 20; ++id) {
        table.insert(MenuTextures::LevelPictureUnresolved(id));
        table.insert(MenuTextures::LevelPictureResolved(id));
    }
    ExpectLoadsExactly(fake.resources, table, {"sounds/", "songs/", "xml/levels"});
}

}  // namespace
}  // namespace pellmark::test
