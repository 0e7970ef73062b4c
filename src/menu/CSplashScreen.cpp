// CSplashScreen: the splash's timer.
#include "menu/CSplashScreen.h"

#include "foundation/ScreenSize.h"
#include "menu/CWindowsManager.h"
#include "menu/MenuTextures.h"

namespace pellmark {

// Shows one picture while frame time adds up, then asks the window manager for the main menu. The
// constructor works out the picture's rectangle once, and DrawGui uses its left edge to tell
// whether the sides need the backdrop.
CSplashScreen::CSplashScreen(Platform& platform)
    : CWindow_base(platform, EWindowName::SplashScreen, MenuTextures::SplashScreen),
      m_backdrop(platform.resources.LoadTexture(MenuTextures::Backdrop)) {
    m_bgdRect = PictureRectFor(ScreenSize::Width(), ScreenSize::Height());
}

Rect CSplashScreen::PictureRectFor(int width, int height) {
    if (height * 480 >= width * 800) {
        return BackgroundRectFor(width, height);
    }
    // On 1000 × 800, 384000 is below 800000, so the picture is 480 wide and starts at x = 260.
    const int w = height * 480 / 800;
    return {static_cast<float>((width - w) / 2), 0.0f, static_cast<float>(w),
            static_cast<float>(height)};
}

void CSplashScreen::DrawGui() {
    if (m_bgdRect.x > 0.0f && m_backdrop != nullptr) {
        m_platform.gui.DrawTexture(BackgroundRectFor(ScreenSize::Width(), ScreenSize::Height()),
                                   m_backdrop);
    }
    CWindow_base::DrawGui();
}

void CSplashScreen::Update() {
    m_timer += m_platform.clock.DeltaTime();
    // The timer is not reset here; the counting stops because the manager updates visible windows
    // only.
    if (m_timer > m_time) {
        CWindowsManager::Find(m_platform).ShowWindow(EWindowName::MainMenu);
    }
}

}  // namespace pellmark
