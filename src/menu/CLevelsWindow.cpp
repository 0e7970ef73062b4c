// CLevelsWindow: set-up, event order and drawing of the levels window.
#include "menu/CLevelsWindow.h"

#include "menu/CWindowsManager.h"
#include "menu/MenuTextures.h"

namespace pellmark {

// Joins the level buttons and the carousel into one window and passes updates, touches and drawing
// on to them. The carousel receives a pointer to this window and uses it later to reach the
// background's rectangle and the buttons, so both parts live exactly as long as the window.
CLevelsWindow::CLevelsWindow(Platform& platform)
    : CWindow_base(platform, EWindowName::Levels, MenuTextures::Levels_Bgd),
      m_levelsBtns(std::make_unique<CLevelBtns>(platform)),
      m_levelsPanels(std::make_unique<CLevelsPanels>(platform, this)) {}

CLevelsWindow::~CLevelsWindow() = default;

void CLevelsWindow::Init() {
    m_levelsBtns->Init();
    m_levelsPanels->Init();
    // Both parts are set directly, the carousel by a jump, so returning from a level shows no
    // slide. This must follow their Init calls, which create the pictures and select the first
    // button.
    if (m_prevLevelIdOnScreen != -1) {
        m_levelsPanels->TransToId(m_prevLevelIdOnScreen, false);
        m_levelsBtns->SetSelectedBtn(m_prevLevelIdOnScreen, false);
    }
    m_levelsBtns->SetLevelsPanels(m_levelsPanels.get());
}

void CLevelsWindow::Update() {
    m_levelsPanels->Update();
}

void CLevelsWindow::DrawGui() {
    CWindow_base::DrawGui();
    m_levelsBtns->DrawGui();
    m_levelsPanels->DrawGui();
}

void CLevelsWindow::onTouchEvent(MyTouchEventType type, Vector2 pos, float flickLength) {
    m_levelsBtns->onTouchEvent(type, pos);
    m_levelsPanels->onTouchEvent(type, pos, flickLength);
}

void CLevelsWindow::OnBackKeyPressed() {
    CWindowsManager::Find(m_platform).ShowWindow(EWindowName::MainMenu);
}

}  // namespace pellmark
