// RedrawGate: decides whether the window draws a frame. A frame that would show exactly what the
// window shows already is neither rendered nor presented; window events that spoil the shown
// picture (exposed, resized, focus, lost render targets) make the next frame draw again.
#pragma once

#include <SDL.h>

#include "platform/DrawList.h"

namespace pellmark::sdl {

class RedrawGate {
public:
    // True when the frame must be rendered and presented: it differs from the one presented last,
    // or the window's picture was spoiled since. Remembers the frame as presented when true.
    bool ShouldPresent(const DrawList& frame);
    // The window no longer shows the last presented frame; the next one draws whatever it holds.
    void Invalidate() { m_stale = true; }
    // Handles a window event: invalidates when the event spoils the shown picture.
    void Handle(const SDL_Event& event) {
        if (Spoils(event)) {
            Invalidate();
        }
    }
    // Whether the event means the window's picture is gone, damaged or out of date.
    static bool Spoils(const SDL_Event& event);

private:
    DrawList m_presented;
    bool m_stale = true;
};

}  // namespace pellmark::sdl
