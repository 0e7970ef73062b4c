// CWindowsManager: host of the menu scene. Owns the four windows, shows one at a time, turns the
// pointer into touch events for the visible window, watches the back key and draws the window.
#pragma once

#include <memory>
#include <vector>

#include "foundation/BackKeyLatch.h"
#include "foundation/PointerTracker.h"
#include "foundation/SceneHandOver.h"
#include "menu/CWindow_base.h"
#include "menu/IMenuButton.h"
#include "platform/Platform.h"

namespace pellmark {

class CWindowsManager : public SceneComponent, public IMenuButton {
public:
    explicit CWindowsManager(Platform& platform);
    ~CWindowsManager() override;

    // The window shown when the menu scene starts; kept across scene switches. The splash shows
    // only at the first start of a run, because the way back from a level leads to Levels.
    static inline EWindowName& showWindowOnStart = SceneHandOver::showWindowOnStart;

    // The window manager on the running scene's object "Game"; throws when there is none.
    static CWindowsManager& Find(const Platform& platform);

    // Builds the windows, shows the first one, sets every window up, then starts the analytics
    // set-up.
    void Start() override;
    void InitAnalytics();
    // The pointer's press or release (first the movement the release carries, as a drag step),
    // every visible window's frame, the drag, the back key.
    void Update() override;
    void OnGUI() override;

    void ShowWindow(EWindowName name);
    // "back" hands the back key to every visible window; other names are ignored.
    void OnClick(const std::string& btnName) override;

    // PRESSED with no movement.
    void MouseDown();
    // RELEASED; the hold is over.
    void MouseUp();
    // While held: PRESSED with the horizontal movement for every frame in which the pointer
    // moved; leaving the screen ends the hold.
    void UpdateDrag();
    // The back action fires once, in the first frame the key is no longer held.
    void UpdateBackButton();

    EWindowName CurrentWindow() const { return m_currentVisableWindow; }
    // The window of that name, or null.
    CWindow_base* GetWindow(EWindowName name) const;
    // Every window, in the order they were made.
    const std::vector<std::unique_ptr<CWindow_base>>& Windows() const { return m_windows; }

private:
    // Hands the event to every window that is visible when the loop reaches it.
    void Deliver(MyTouchEventType type, float flickLength);

    std::vector<std::unique_ptr<CWindow_base>> m_windows;
    // The window ShowWindow showed last; the `state` output calls it "window".
    EWindowName m_currentVisableWindow = EWindowName::None;
    bool m_isMouseDown = false;
    PointerTracker m_pointer;
    BackKeyLatch m_backKey{1.0f};
};

}  // namespace pellmark
