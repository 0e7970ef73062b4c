// CSplashScreen: the splash's timer.
#include "menu/CSplashScreen.h"

#include "menu/CWindowsManager.h"
#include "menu/MenuTextures.h"

namespace pellmark {

// Adds up frame times until they pass 1.5 seconds, then has the window manager show the main menu,
// which hides this window and so ends its updates.
CSplashScreen::CSplashScreen(Platform& platform)
    : CWindow_base(platform, EWindowName::SplashScreen, MenuTextures::SplashScreen) {}

void CSplashScreen::Update() {
    m_timer += m_platform.clock.DeltaTime();
    if (m_timer > m_time) {
        CWindowsManager::Find(m_platform).ShowWindow(EWindowName::MainMenu);
    }
}

}  // namespace pellmark
