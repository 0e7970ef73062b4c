// SdlEventTranslator: turns SDL's window events into the pointer, back key, quit request and
// suspend request of a frame. The left mouse button and the first finger on the screen both drive
// the one pointer.
#pragma once

#include <SDL.h>

#include <optional>
#include <utility>

#include "platform/FrameInput.h"

namespace pellmark::sdl {

class SdlEventTranslator {
public:
    // Touch positions are scaled to the screen's size.
    SdlEventTranslator(FrameInput& input, const IScreen& screen)
        : m_input(input), m_screen(screen) {}

    // Starts a frame and handles every waiting event.
    void Pump();
    // Starts a frame: lets go of a back key that was pressed and released within the last one.
    void BeginFrame();
    void Handle(const SDL_Event& event);
    // The window was closed.
    bool QuitRequested() const { return m_quit; }
    // True once after the app went to the background or the window lost the focus since the
    // last call: the player may not come back.
    bool TakeSuspendRequest() { return std::exchange(m_suspend, false); }

private:
    static bool IsBackKey(SDL_Scancode key) {
        return key == SDL_SCANCODE_ESCAPE || key == SDL_SCANCODE_AC_BACK;
    }
    void HandleFinger(const SDL_TouchFingerEvent& finger, Uint32 type);
    void HandleKey(const SDL_KeyboardEvent& key);

    FrameInput& m_input;
    const IScreen& m_screen;
    std::optional<SDL_FingerID> m_finger;
    bool m_backWentDown = false;
    bool m_backReleasePending = false;
    bool m_quit = false;
    bool m_suspend = false;
};

}  // namespace pellmark::sdl
