// CWindowsManager: scene start, frame routine, touch delivery and back key of the menu scene.
#include "menu/CWindowsManager.h"

#include <stdexcept>

#include "menu/CLevelsWindow.h"
#include "menu/CMainMenu.h"
#include "menu/COtherGames.h"
#include "menu/CSplashScreen.h"
#include "services/GameAnalytics.h"

namespace pellmark {

// Runs the menu scene by walking one list of windows and passing frames, drawing, touches and the
// back key to those that are visible. Start has to run first, since it fills that list. Update
// turns pointer changes into PRESSED and RELEASED events through Deliver, while m_isMouseDown and
// m_pointer carry a hold from frame to frame. ShowWindow switches the visible window and may be
// called by a window in the middle of a loop, as the splash does.
CWindowsManager::CWindowsManager(Platform& platform) : SceneComponent(platform) {}
CWindowsManager::~CWindowsManager() = default;

CWindowsManager& CWindowsManager::Find(const Platform& platform) {
    SceneObject* game = platform.scenes.FindObject("Game");
    CWindowsManager* manager = game != nullptr ? game->GetComponent<CWindowsManager>() : nullptr;
    // A missing object and a missing component both end here, so callers can use the reference
    // without a check.
    if (manager == nullptr) {
        throw std::runtime_error("the scene \"" + platform.scenes.CurrentSceneName() +
                                 "\" has no object \"Game\" with the window manager");
    }
    return *manager;
}

void CWindowsManager::Start() {
    Platform& platform = GetPlatform();
    m_windows.clear();
    m_windows.push_back(std::make_unique<CMainMenu>(platform));
    m_windows.push_back(std::make_unique<CLevelsWindow>(platform));
    m_windows.push_back(std::make_unique<COtherGames>(platform));
    m_windows.push_back(std::make_unique<CSplashScreen>(platform));
    // The first window is already visible when the Init calls run, and all four exist by then, so
    // an Init may rely on the others being there.
    ShowWindow(showWindowOnStart);
    for (auto& window : m_windows) {
        window->Init();
    }
    InitAnalytics();
}

void CWindowsManager::InitAnalytics() {
    GameAnalytics::InitAnalytics(GetPlatform());
}

void CWindowsManager::Update() {
    const IInput& input = GetPlatform().input;
    if (input.PointerWentDown()) {
        MouseDown();
    } else if (input.PointerWentUp()) {
        // A release can carry the finger's last movement (a touch lifted where it has just
        // moved): it counts towards the flick, and towards the drag after which it taps nothing.
        if (m_isMouseDown && m_pointer.FollowRelease(input)) {
            Deliver(MyTouchEventType::PRESSED, m_pointer.StepX());
        }
        MouseUp();
    }
    // By index: a window may show another one while the loop runs.
    for (size_t i = 0; i < m_windows.size(); ++i) {
        // Visibility is read afresh at each index. When the splash, made last, opens the main
        // menu, made first, the loop has already passed the menu, whose first Update therefore
        // comes in the next frame.
        if (m_windows[i]->IsVisible()) {
            m_windows[i]->Update();
        }
    }
    if (m_isMouseDown) {
        UpdateDrag();
    }
    UpdateBackButton();
}

void CWindowsManager::OnGUI() {
    for (size_t i = 0; i < m_windows.size(); ++i) {
        if (m_windows[i]->IsVisible()) {
            m_windows[i]->DrawGui();
        }
    }
}

void CWindowsManager::ShowWindow(EWindowName name) {
    // Asking for the current window changes nothing. A name that no window bears still hides the
    // current one and is recorded, so nothing is visible afterwards.
    if (name == m_currentVisableWindow) {
        return;
    }
    for (auto& window : m_windows) {
        if (window->GetWindowName() == m_currentVisableWindow) {
            window->SetVisible(false);
        }
    }
    for (auto& window : m_windows) {
        if (window->GetWindowName() == name) {
            window->SetVisible(true);
        }
    }
    m_currentVisableWindow = name;
}

void CWindowsManager::OnClick(const std::string& btnName) {
    if (btnName != "back") {
        return;
    }
    for (size_t i = 0; i < m_windows.size(); ++i) {
        if (m_windows[i]->IsVisible()) {
            m_windows[i]->OnBackKeyPressed();
        }
    }
}

void CWindowsManager::Deliver(MyTouchEventType type, float flickLength) {
    const Vector2 pos = PointerTracker::ScreenPointer(GetPlatform().input);
    for (size_t i = 0; i < m_windows.size(); ++i) {
        if (m_windows[i]->IsVisible()) {
            m_windows[i]->onTouchEvent(type, pos, flickLength);
        }
    }
}

void CWindowsManager::MouseDown() {
    m_isMouseDown = true;
    Deliver(MyTouchEventType::PRESSED, 0.0f);
}

void CWindowsManager::MouseUp() {
    // The hold is cleared before the windows hear of the release, so it is already over when one
    // of them reacts.
    m_isMouseDown = false;
    m_pointer.Forget();
    Deliver(MyTouchEventType::RELEASED, 0.0f);
}

void CWindowsManager::UpdateDrag() {
    switch (m_pointer.Follow(GetPlatform().input)) {
        case PointerTracker::Step::LeftScreen:
            MouseUp();
            break;
        case PointerTracker::Step::Moved:
            Deliver(MyTouchEventType::PRESSED, m_pointer.StepX());
            break;
        case PointerTracker::Step::Recorded:
        case PointerTracker::Step::Stayed:
            break;
    }
}

void CWindowsManager::UpdateBackButton() {
    if (m_backKey.Update(GetPlatform().clock.DeltaTime(), GetPlatform().input.IsBackKeyHeld())) {
        OnClick("back");
    }
}

CWindow_base* CWindowsManager::GetWindow(EWindowName name) const {
    for (const auto& window : m_windows) {
        if (window->GetWindowName() == name) {
            // The list keeps ownership: the pointer is good only until Start rebuilds the windows
            // or the manager is destroyed.
            return window.get();
        }
    }
    return nullptr;
}

}  // namespace pellmark
