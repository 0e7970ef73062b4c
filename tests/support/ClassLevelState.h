// ClassLevelState: puts the game's class-level state (the singletons and the fields kept across
// scene switches) back as a fresh process has it, for tests that start the game more than once.
#pragma once

#include "audio/SoundManager.h"
#include "audio/SoundManager_SceneObject.h"
#include "data/LevelsLockManager.h"
#include "data/XML_Manager.h"
#include "game/GamePage.h"
#include "menu/CLevelsWindow.h"
#include "menu/CWindowsManager.h"

namespace pellmark::test {

inline void ResetClassLevelState() {
    SoundManager::Reset();
    SoundManager_SceneObject::SetCurrentSongProgress(0.0f);
    XML_Manager::Reset();
    LevelsLockManager::Reset();
    GamePage::selectedLevelId = 0;
    GamePage::adsBannerHeight = 0.0f;
    CWindowsManager::showWindowOnStart = EWindowName::SplashScreen;
    CLevelsWindow::m_prevLevelIdOnScreen = -1;
}

}  // namespace pellmark::test
