// MenuTextures: resource paths of the menu scene's pictures (window backgrounds, buttons,
// switches, level buttons, carousel pictures and the promoted apps).
#pragma once

#include <array>
#include <string>

#include "foundation/Textures.h"

namespace pellmark {

struct MenuTextures {
    static constexpr const char* SplashScreen = "SplashScreenImage";

    static constexpr const char* MainMenu_Bgd = "Menu/MainWindow/menu";
    static constexpr const char* MainMenu_Play = "Menu/MainWindow/play_puszczony";
    static constexpr const char* MainMenu_PlayPressed = "Menu/MainWindow/play_wcisniety";
    static constexpr const char* MainMenu_OtherGames = "Menu/MainWindow/checkOther_puszczony";
    static constexpr const char* MainMenu_OtherGamesPressed =
        "Menu/MainWindow/checkOther_wcisniety";
    // The switches' two pictures are their on and off states.
    static constexpr const char* MainMenu_SoundOn =
        "Menu/MainWindow/przycisk_wlaczonego_dzwieku_puszczony";
    static constexpr const char* MainMenu_SoundOff =
        "Menu/MainWindow/przycisk_wylaczonego_dzwieku_puszczony";
    static constexpr const char* MainMenu_MusicOn =
        "Menu/MainWindow/przycisk_wlaczonego_muzyki_puszczony";
    static constexpr const char* MainMenu_MusicOff =
        "Menu/MainWindow/przycisk_wylaczonego_muzyki_puszczony";

    static constexpr const char* Levels_Bgd = "Menu/LevelsPage/bgd";
    static constexpr const char* LevelBtn_Unactive = "Menu/LevelsPage/LevelsBtns/btn_unactive";
    static constexpr const char* LevelBtn_Resolved = "Menu/LevelsPage/LevelsBtns/btn_resolved";
    static constexpr const char* LevelBtn_Unresolved = "Menu/LevelsPage/LevelsBtns/btn_unresolved";

    // A folder prefix, not a picture: the per-level functions append the file name straight to it,
    // so the closing slash must stay.
    static constexpr const char* LevelPictures = "Menu/LevelsPage/LevelsPictures/";
    // The folder is spelled out again in these paths because two `const char*` values cannot be
    // joined with +; moving the folder means changing them together with LevelPictures.
    static constexpr const char* LevelPicture_Locked =
        "Menu/LevelsPage/LevelsPictures/level_locked";
    static constexpr const char* LevelPicture_Unactive =
        "Menu/LevelsPage/LevelsPictures/level_unactive";
    static constexpr const char* LevelPicture_Loading =
        "Menu/LevelsPage/LevelsPictures/mask_loading";
    static constexpr const char* LevelPicture_Frame =
        "Menu/LevelsPage/LevelsPictures/picture_shadow";
    static constexpr const char* LevelPicture_ResolvedShine =
        "Menu/LevelsPage/LevelsPictures/picture_shining_resolved";

    // The carousel pictures of level `id` (from 0): still to do, and resolved.
    static std::string LevelPictureUnresolved(int id) {
        // Levels count from 0 but the pictures from 1, so id 0 gives
        // "Menu/LevelsPage/LevelsPictures/lvl1_stucked". The inner brackets make a std::string
        // first; without them two character pointers would be added, which does not compile.
        return LevelPictures + ("lvl" + std::to_string(id + 1)) + "_stucked";
    }
    // Follows the same numbering: id 4 ends in "lvl5_resolved". The id is not range-checked, so
    // the caller must pass one that has a picture.
    static std::string LevelPictureResolved(int id) {
        return LevelPictures + ("lvl" + std::to_string(id + 1)) + "_resolved";
    }

    static constexpr const char* OtherGames_Bgd = Textures::BoardBgd;
    // What a window lays beside a picture narrower than the screen (the same picture as above).
    static constexpr const char* Backdrop = Textures::BoardBgd;
    static constexpr const char* OtherGames_GetNow = "OtherGames/BtnGetNow_puszczony";
    static constexpr const char* OtherGames_GetNowPressed = "OtherGames/BtnGetNow_wcisniety";
    // The promoted apps' pictures, in their first order on the strip.
    static constexpr std::array<const char*, 8> OtherGames_Pictures = {
        "OtherGames/1", "OtherGames/2", "OtherGames/3", "OtherGames/4",
        "OtherGames/5", "OtherGames/6", "OtherGames/7", "OtherGames/8",
    };

    // Every fixed path above, for the asset checks; the per-level pictures come on top.
    static constexpr std::array<const char*, 29> All = {
        SplashScreen,
        MainMenu_Bgd,
        MainMenu_Play,
        MainMenu_PlayPressed,
        MainMenu_OtherGames,
        MainMenu_OtherGamesPressed,
        MainMenu_SoundOn,
        MainMenu_SoundOff,
        MainMenu_MusicOn,
        MainMenu_MusicOff,
        Levels_Bgd,
        LevelBtn_Unactive,
        LevelBtn_Resolved,
        LevelBtn_Unresolved,
        LevelPicture_Locked,
        LevelPicture_Unactive,
        LevelPicture_Loading,
        LevelPicture_Frame,
        LevelPicture_ResolvedShine,
        OtherGames_Pictures[0],
        OtherGames_Pictures[1],
        OtherGames_Pictures[2],
        OtherGames_Pictures[3],
        OtherGames_Pictures[4],
        OtherGames_Pictures[5],
        OtherGames_Pictures[6],
        OtherGames_Pictures[7],
        OtherGames_GetNow,
        OtherGames_GetNowPressed,
    };
};

}  // namespace pellmark
