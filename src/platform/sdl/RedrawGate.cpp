// RedrawGate: the comparison with the last presented frame and the events that spoil it.
#include "platform/sdl/RedrawGate.h"

namespace pellmark::sdl {

bool RedrawGate::ShouldPresent(const DrawList& frame) {
    if (!m_stale && frame == m_presented) {
        return false;
    }
    m_presented = frame;
    m_stale = false;
    return true;
}

bool RedrawGate::Spoils(const SDL_Event& event) {
    switch (event.type) {
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_RESIZED:
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                case SDL_WINDOWEVENT_FOCUS_LOST:
                case SDL_WINDOWEVENT_DISPLAY_CHANGED:
                    return true;
                default:
                    return false;
            }
        // The renderer lost its textures' contents or its whole device: nothing shown survives.
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            return true;
        default:
            return false;
    }
}

}  // namespace pellmark::sdl
