// ClassLevelState: every class-level field the game keeps between scenes, reset in one place.
#include "support/ClassLevelState.h"

#include "audio/SoundManager.h"
#include "audio/SoundManager_SceneObject.h"
#include "data/LevelsLockManager.h"
#include "data/XML_Manager.h"
#include "game/GamePage.h"
#include "menu/CLevelsWindow.h"
#include "menu/CWindowsManager.h"

namespace pellmark::test {

void ResetClassLevelState() {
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
