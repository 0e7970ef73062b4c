// The carousel's pictures tell the player a level's state at a glance, and pressed buttons look
// different from released ones.
#include <gtest/gtest.h>

#include "foundation/Textures.h"
#include "tools/AssetFiles.h"
#include "tools/PictureMetrics.h"

namespace pellmark::test {
namespace {

// Judges pictures by measured likeness instead of pixel by pixel. Glance differences must reach a
// minimum, from 0.02 for a pressed button to 0.15 for the two locked states, while Palette
// distances have no threshold and are only compared with one another. Picture keeps what it has
// loaded, so the nested loops can ask for the same key many times and read its file once.
const std::string kDir = "Menu/LevelsPage/LevelsPictures/";

// The index counts from 0 and the file names from 1: index 7 with "_resolved" ends in
// "lvl8_resolved".
std::string LevelPicture(size_t index, const char* state) {
    return kDir + "lvl" + std::to_string(index + 1) + state;
}

// A level still to do looks unfinished, yet is painted in its own level's colours rather than in
// any other level's.
TEST(CarouselPictures, UnsolvedPictureIsRecognisablyItsLevel) {
    const size_t n = ShippedLevels().size();
    for (size_t i = 0; i < n; ++i) {
        const auto& unsolved = Picture(LevelPicture(i, "_stucked"));
        const auto& own = Picture(LevelPicture(i, "_resolved"));
        // The lower bound demands a visible change from the solved picture; the palette check
        // below pulls the other way and keeps the colours close to it.
        EXPECT_GE(Glance(unsolved).DifferenceTo(Glance(own)), 0.03f)
            << "level " << i + 1 << " looks solved";
        const float ownDistance = Palette(unsolved).DistanceTo(Palette(own));
        for (size_t j = 0; j < n; ++j) {
            if (j != i) {
                // The comparison is strict, so a tie with another level fails too. With 20 levels
                // each unsolved picture is held against 19 others, and a new painting with similar
                // colours can make an older level fail.
                EXPECT_LT(ownDistance, Palette(unsolved).DistanceTo(
                                           Palette(Picture(LevelPicture(j, "_resolved")))))
                    << "level " << i + 1 << " looks more like level " << j + 1;
            }
        }
    }
}

TEST(CarouselPictures, LockedAndHeldBackLevelsStandApart) {
    const Glance locked(Picture(kDir + "level_locked"));
    const Glance held(Picture(kDir + "level_unactive"));
    // The two shared pictures must differ from each other by nearly twice what is asked between
    // them and a level's picture.
    EXPECT_GE(locked.DifferenceTo(held), 0.15f);
    for (size_t i = 0; i < ShippedLevels().size(); ++i) {
        for (const char* state : {"_stucked", "_resolved"}) {
            const Glance level(Picture(LevelPicture(i, state)));
            EXPECT_GE(locked.DifferenceTo(level), 0.08f) << LevelPicture(i, state);
            EXPECT_GE(held.DifferenceTo(level), 0.08f) << LevelPicture(i, state);
        }
    }
}

TEST(Buttons, PressedPicturesMatchInSizeAndLookPressed) {
    const std::pair<std::string, std::string> pairs[] = {
        {Textures::Block_RotateLeft_Released, Textures::Block_RotateLeft_Pressed},
        {Textures::Block_RotateRight_Released, Textures::Block_RotateRight_Pressed},
        {Textures::NextLevel_BtnNextLevel, Textures::NextLevel_BtnNextLevelPressed},
        {Textures::NextLevel_BtnBack, Textures::NextLevel_BtnBackPressed},
        {Textures::RateTheApp_BtnRate, Textures::RateTheApp_BtnRatePressed},
        {Textures::RateTheApp_BtnDontRate, Textures::RateTheApp_BtnDontRate_Pressed},
        {"Menu/MainWindow/play_puszczony", "Menu/MainWindow/play_wcisniety"},
        {"Menu/MainWindow/checkOther_puszczony", "Menu/MainWindow/checkOther_wcisniety"},
        {"OtherGames/BtnGetNow_puszczony", "OtherGames/BtnGetNow_wcisniety"},
        // The switches' two pictures are their on and off states.
        {"Menu/MainWindow/przycisk_wlaczonego_dzwieku_puszczony",
         "Menu/MainWindow/przycisk_wylaczonego_dzwieku_puszczony"},
        {"Menu/MainWindow/przycisk_wlaczonego_muzyki_puszczony",
         "Menu/MainWindow/przycisk_wylaczonego_muzyki_puszczony"},
    };
    for (const auto& [released, pressed] : pairs) {
        // Equal sizes let one picture replace the other without the button changing its extent on
        // screen.
        EXPECT_EQ(Picture(released).Width(), Picture(pressed).Width()) << pressed;
        EXPECT_EQ(Picture(released).Height(), Picture(pressed).Height()) << pressed;
        EXPECT_GE(Glance(Picture(released)).DifferenceTo(Glance(Picture(pressed))), 0.02f)
            << pressed;
    }
}

TEST(Buttons, LevelButtonStatesDiffer) {
    const std::string dir = "Menu/LevelsPage/LevelsBtns/";
    const Glance plain(Picture(dir + "btn_unresolved")), done(Picture(dir + "btn_resolved")),
        held(Picture(dir + "btn_unactive"));
    EXPECT_GE(plain.DifferenceTo(done), 0.05f);
    EXPECT_GE(plain.DifferenceTo(held), 0.05f);
    // This third pair needs its own check: two pictures that both differ from the plain one could
    // still look like each other.
    EXPECT_GE(done.DifferenceTo(held), 0.05f);
}

}  // namespace
}  // namespace pellmark::test
