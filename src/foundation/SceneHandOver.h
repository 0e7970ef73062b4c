// SceneHandOver: the one place for what a scene leaves to the next one, by the names the game
// gives them: the level chosen in the menu, the window the menu opens with, the levels window's
// last picture, the song's position and the banner's height. Also the scenes' names.
#pragma once

#include "foundation/Enums.h"

namespace pellmark {

inline constexpr const char* kMenuSceneName = "MenuScene";
inline constexpr const char* kGameSceneName = "GameScene";

struct SceneHandOver {
    // Index of the level to play within world 0; set by the menu or by `--level`.
    static inline int selectedLevelId = 0;
    // The banner's height in pixels, taken when the game scene requested it.
    static inline float adsBannerHeight = 0.0f;
    // The window shown when the menu scene starts. The splash shows only at the first start of a
    // run, because the way back from a level leads to Levels.
    static inline EWindowName showWindowOnStart = EWindowName::SplashScreen;
    // The level whose picture was tapped last in the levels window; -1 for none.
    static inline int m_prevLevelIdOnScreen = -1;
    // Where the current song stood when its scene ended, in seconds.
    static inline float currentSongProgress = 0.0f;

    // Every field back to its value at the start of a run.
    static void Reset() {
        selectedLevelId = 0;
        adsBannerHeight = 0.0f;
        showWindowOnStart = EWindowName::SplashScreen;
        m_prevLevelIdOnScreen = -1;
        currentSongProgress = 0.0f;
    }
};

}  // namespace pellmark
